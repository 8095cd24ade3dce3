#include "driver/site_file_workers.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "driver/edi_file_write.hpp"
#include "temp_folder.hpp"

namespace kelva::driver {
namespace {

using test_support::TempFolder;

std::thread no_thread(const std::function<void()>&) {
  throw std::system_error(EAGAIN, std::generic_category());
}

// With no thread to be had, each site's files are written by the caller of stage(): the result
// is there at once, and the files are those the workers write.
TEST(SiteFileWorkers, WithoutThreadsTheCallerWritesTheFiles) {
  TempFolder folder;
  const std::string edi = folder.file("s01.edi");
  const auto text = std::make_shared<const std::string>(
      ">HEAD\nDATAID=\"S01\"\n>=MTSECT\nNFREQ=1\n>FREQ //1\n1\n>ZXYR //1\n4\n>ZXYI //1\n3\n>END\n");
  SiteFileWorkers workers(4, no_thread);
  EXPECT_EQ(workers.workers(), 1);
  std::future<StagedSite> staged = workers.stage(text, edi, folder.file("s01.svg"));
  ASSERT_EQ(staged.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  StagedSite site = staged.get();
  EXPECT_EQ(site.edi_failure, "");
  EXPECT_EQ(site.picture_failure, "");
  place_edi_file(site.edi, *text, std::nullopt);
  EXPECT_EQ(TempFolder::read(edi), *text);
  EXPECT_TRUE(site.picture.place_replacing().ok());
  EXPECT_NE(TempFolder::read(folder.file("s01.svg")).find("</svg>"), std::string::npos);
  EXPECT_EQ(site.site.name, "S01");
}

}  // namespace
}  // namespace kelva::driver
