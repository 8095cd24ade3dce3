// A site's files written on the run's workers: with no thread to be had, each site's files are
// written by the one who gives the work, at once, and they are the files the workers write.
#include "driver/site_files.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <system_error>
#include <thread>

#include "driver/edi_file_write.hpp"
#include "plot/svg_file.hpp"
#include "temp_folder.hpp"
#include "textio/worker_pool.hpp"

namespace kelva::driver {
namespace {

using test_support::TempFolder;

std::thread no_thread(const std::function<void()>&) {
  throw std::system_error(EAGAIN, std::generic_category());
}

TEST(SiteFiles, WithoutThreadsTheCallerWritesTheFiles) {
  TempFolder folder;
  const std::string edi = folder.file("s01.edi");
  const std::string text =
      ">HEAD\nDATAID=\"S01\"\n>=MTSECT\nNFREQ=1\n>FREQ //1\n1\n>ZXYR //1\n4\n>ZXYI //1\n3\n>END\n";
  const plot::RunPictures pictures({edi}, "");
  textio::WorkerPool pool(4, no_thread);
  EXPECT_EQ(pool.threads(), 0);
  EXPECT_EQ(pool.jobs_at_once(), 1);
  std::future<StagedSite> staged =
      pool.run([&] { return stage_site_files(text, edi, &pictures, 0); });
  ASSERT_EQ(staged.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  StagedSite site = staged.get();
  EXPECT_FALSE(site.edi_failure);
  EXPECT_FALSE(site.picture.failure);
  place_edi_file(site.edi, text, std::nullopt);
  EXPECT_EQ(TempFolder::read(edi), text);
  plot::place_picture(site.picture.file);
  EXPECT_NE(TempFolder::read(folder.file("s01.svg")).find("</svg>"), std::string::npos);
  EXPECT_EQ(site.picture.site.name, "S01");
}

// A picture that cannot be drawn leaves the EDI file to be put in place, and says why.
TEST(SiteFiles, APictureThatCannotBeDrawnSaysWhy) {
  TempFolder folder;
  const std::string edi = folder.file("s02.edi");
  const plot::RunPictures pictures({edi}, "");
  StagedSite site = stage_site_files(">HEAD\n>END\n", edi, &pictures, 0);
  EXPECT_FALSE(site.edi_failure);
  ASSERT_TRUE(site.picture.failure);
  EXPECT_EQ("cannot draw " + edi + ": line 2: no MT section (>=MTSECT)",
            std::string(site.picture.failure->what()));
  place_edi_file(site.edi, ">HEAD\n>END\n", std::nullopt);
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"s02.edi"}));
}

}  // namespace
}  // namespace kelva::driver
