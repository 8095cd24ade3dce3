/*
 * Plots lists of EDI files with a pool of workers and checks what is reported about each file. The
 * tests write their files to a temporary folder, hand them to plot_files and collect the outcomes
 * in a vector, which they compare between runs or with fixed messages. The order of the outcomes
 * must be that of the files, whatever the number of workers or threads. A second file that leads
 * to the same picture must fail and name the first.
 */
#include "plot/run_pictures.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "plot_fixture.hpp"

namespace kelva::plot {
namespace {

// Draws the pictures of `files` in `folder` with `jobs` workers started through `start`.
void plot_files(const std::vector<std::string>& files, const std::string& folder, int jobs,
                const std::function<void(const FileOutcome&)>& report,
                textio::ThreadStart start = textio::start_thread) {
  textio::WorkerPool pool(jobs, start);
  // The reports of the tests push to plain vectors without a lock, so their calls must not
  // overlap, and must all be over when draw_files returns.
  RunPictures(files, folder).draw_files(pool, report);
}

TEST(RunPictures, OutcomesComeInTheOrderOfTheFilesWhateverTheWorkers) {
  TempFolder folder;
  std::vector<std::string> files;
  for (int i = 0; i < 12; ++i) {
    const std::string name = "s" + std::to_string(i) + ".edi";
    // Files 1, 5 and 9 are a bare >HEAD and fail; 3, 7 and 11 are sites without a tipper, and the
    // even ones have one.
    files.push_back(
        folder.write(name, i % 4 == 1 ? std::string(">HEAD\n") : small_edi(i % 2 == 0)));
  }
  files.push_back(folder.file("missing.edi"));
  files.push_back(files[0]);  // the same picture again
  std::vector<std::vector<std::string>> runs;
  // One worker, a few, and more than there are files.
  for (const int jobs : {1, 4, 64}) {
    std::filesystem::create_directory(folder.path() + "/plots-" + std::to_string(jobs));
    std::vector<std::string> seen;
    plot_files(
        files, folder.path() + "/plots-" + std::to_string(jobs), jobs,
        [&](const FileOutcome& o) { seen.push_back(std::to_string(o.result) + " " + o.message); });
    runs.push_back(seen);
  }
  // The folder of the pictures differs from run to run; what is said about each file does not.
  ASSERT_EQ(runs[0].size(), files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    // The first two characters are the digit of the result and a space: "0 " for a plotted file,
    // "1 " for a failed one.
    EXPECT_EQ(runs[1][i].substr(0, 2), runs[0][i].substr(0, 2)) << i;
    EXPECT_EQ(runs[2][i].substr(0, 2), runs[0][i].substr(0, 2)) << i;
  }
  EXPECT_EQ(runs[1][1], "1 " + files[1] + ": line 1: no MT section (>=MTSECT)");
  EXPECT_EQ(runs[1][0], "0 ");
  // Only the start of the message is compared; the text after the path is left open.
  EXPECT_EQ(runs[1][12].rfind("1 cannot open " + files[12], 0), 0u) << runs[1][12];
  // Index 13 is files[0] once more. The earlier place in the list owns the picture, even if a
  // worker gets to the later one first.
  EXPECT_EQ(runs[1][13], "1 " + files[0] + ": not plotted: " + folder.path() +
                             "/plots-4/s0.svg is the picture of " + files[0]);
  for (int i = 0; i < 12; i += 2) {
    expect_well_formed(folder.path() + "/plots-4/s" + std::to_string(i) + ".svg");
  }
}

TEST(RunPictures, TheSamePictureIsFoundHoweverItsFolderIsSpelt) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() + "/a/b");
  // The target is relative to the link's own folder, so link leads to the a beside it.
  std::filesystem::create_directory_symlink("a", folder.path() + "/link");
  const std::string site = folder.write("a/x.edi", small_edi());
  folder.write("a/b/x.edi", small_edi());
  const std::string base = folder.path() + "/";
  // Five spellings of a/x.edi, and at index 4 another file of the same name. The last one enters
  // a/b through the link, climbs two folders and comes down into a again.
  const std::vector<std::string> files = {site,
                                          base + "link/x.edi",
                                          base + "a/../a/x.edi",
                                          base + "a/b/../x.edi",
                                          base + "a/b/x.edi",
                                          base + "link/b/../../a/x.edi"};
  std::vector<FileOutcome> outcomes;
  plot_files(files, "", 2, [&](const FileOutcome& o) { outcomes.push_back(o); });
  ASSERT_EQ(outcomes.size(), files.size());
  EXPECT_EQ(outcomes[0].result, FileOutcome::plotted);
  EXPECT_EQ(outcomes[0].site.name, "S01");
  EXPECT_EQ(outcomes[0].svg, base + "a/x.svg");
  for (const std::size_t i : {1, 2, 3, 5}) {
    EXPECT_EQ(outcomes[i].result, FileOutcome::failed) << files[i];
    // The picture's path is spelt as in the file turned down, its owner as in the first file:
    // paths are compared resolved but reported as given.
    EXPECT_EQ(outcomes[i].message,
              files[i] + ": not plotted: " + svg_path_for(files[i]) + " is the picture of " + site);
  }
  EXPECT_EQ(outcomes[4].result, FileOutcome::plotted);  // another folder, another picture
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"a", "link"}));
}

// A system that gives no thread, or fewer than asked: every file is still plotted, on the
// calling thread or by the workers there are, into pictures of the same bytes, with the same
// outcomes in the same order.
int threads_granted = 0;
// Fails as std::thread does when the system has no thread to give. The count is a plain int, so
// threads must be started one at a time.
std::thread start_granted(const std::function<void()>& work) {
  if (threads_granted == 0) throw std::system_error(EAGAIN, std::generic_category());
  --threads_granted;
  return std::thread(work);
}

TEST(RunPictures, WithoutThreadsEveryFileIsPlottedTheSame) {
  TempFolder folder;
  std::vector<std::string> files;
  for (int i = 0; i < 6; ++i) {
    const std::string name = "s" + std::to_string(i) + ".edi";
    files.push_back(folder.write(name, i == 3 ? std::string(">HEAD\n") : small_edi(i % 2 == 0)));
  }
  std::vector<std::vector<std::string>> runs;
  for (const int granted : {64, 0, 1}) {
    // Set anew for each run, as the run before may leave some of its grant unused. With 1, the
    // first start succeeds and the next one throws.
    threads_granted = granted;
    const std::string plots = folder.path() + "/plots-" + std::to_string(granted);
    std::filesystem::create_directory(plots);
    std::vector<std::string> seen;
    plot_files(
        files, plots, 4,
        [&](const FileOutcome& o) {
          // Whole messages can be compared here, as the one failure, a bare >HEAD, does not name
          // the folder of the pictures.
          seen.push_back(o.edi + " " + std::to_string(o.result) + " " + o.message);
          // Reading the picture inside the report also requires it to be complete on disk by the
          // time its outcome is reported.
          if (o.result == FileOutcome::plotted) seen.push_back(TempFolder::read(o.svg));
        },
        start_granted);
    runs.push_back(seen);
  }
  ASSERT_EQ(runs[0].size(), files.size() + 5);  // each plotted file followed by its picture
  EXPECT_EQ(runs[1], runs[0]);
  EXPECT_EQ(runs[2], runs[0]);
}

}  // namespace
}  // namespace kelva::plot
