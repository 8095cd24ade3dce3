// A site's files made and written on the run's workers: its EDI file from the values of the run
// and the site, its picture from those bytes; with no thread to be had, by the one who gives
// the work, at once, and they are the files the workers write.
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
#include "textio/files/worker_pool.hpp"
#include "textio/text/fixed_text.hpp"

namespace kelva::driver {
namespace {

using test_support::TempFolder;

std::thread no_thread(const std::function<void()>&) {
  throw std::system_error(EAGAIN, std::generic_category());
}

// A run of one site, S01, in `folder`.
RunState one_site(const TempFolder& folder) {
  RunState run;
  run.start_time = "Fri Dec 25 06:00:00 2026";
  Site site;
  site.fin = folder.file("s01.dat");
  site.fedi = folder.file("s01.edi");
  site.station = "S01   ";
  site.info_lines = {" a station"};
  run.sites.push_back(site);
  return run;
}

ediblocks::MtSection one_period() {
  ediblocks::MtSection s;
  s.periods = {1.0f};
  s.station = "S01   ";
  s.responses.push_back({ediblocks::Response::Kind::impedance, 1, {4.0f}, {3.0f}, {0.5f}});
  return s;
}

TEST(SiteFiles, WithoutThreadsTheCallerMakesAndWritesTheFiles) {
  TempFolder folder;
  const RunState run = one_site(folder);
  const plot::RunPictures pictures({folder.file("s01.edi")}, "");
  const ediblocks::MtSection section = one_period();
  textio::WorkerPool pool(4, no_thread);
  EXPECT_EQ(pool.threads(), 0);
  EXPECT_EQ(pool.jobs_at_once(), 1);
  std::future<StagedSite> staged =
      pool.run([&] { return write_site_files(run, 0, &section, &pictures, pool); });
  ASSERT_EQ(staged.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  StagedSite site = staged.get();
  EXPECT_FALSE(site.edi_failure);
  ASSERT_EQ(site.picture.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  plot::StagedPicture picture = site.picture.get();
  EXPECT_FALSE(picture.failure);
  EXPECT_EQ(*site.text, edi_text_of(run, 0, &section));
  EXPECT_NE(std::string::npos, site.text->find("\n>ZXYR  //    1\n"));
  place_edi_file(site.edi, *site.text, std::nullopt);
  EXPECT_EQ(TempFolder::read(folder.file("s01.edi")), *site.text);
  ASSERT_EQ(picture.files.size(), 1u);
  plot::place_picture(picture.files[0]);
  EXPECT_NE(TempFolder::read(folder.file("s01.svg")).find("</svg>"), std::string::npos);
  EXPECT_EQ(picture.site.name, "S01");
}

// A picture that cannot be drawn leaves the EDI file to be put in place, and says why.
TEST(SiteFiles, APictureThatCannotBeDrawnSaysWhy) {
  TempFolder folder;
  const RunState run = one_site(folder);
  const std::string edi = folder.file("s01.edi");
  const plot::RunPictures pictures({edi}, "");
  textio::WorkerPool pool(1);
  StagedSite site = write_site_files(run, 0, nullptr, &pictures, pool);
  EXPECT_FALSE(site.edi_failure);
  const plot::StagedPicture picture = site.picture.get();
  ASSERT_TRUE(picture.failure);
  EXPECT_EQ(0u, std::string(picture.failure->what()).find("cannot draw " + edi + ": line "));
  place_edi_file(site.edi, *site.text, std::nullopt);
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"s01.edi"}));
}

}  // namespace
}  // namespace kelva::driver
