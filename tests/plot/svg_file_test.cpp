#include "plot/svg_file.hpp"

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plot_fixture.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/signals.hpp"

namespace kelva::plot {
namespace {

TEST(SvgFile, WritesANewFileAndReplacesAnOldOneLeavingNothingElse) {
  TempFolder folder;
  const std::string path = folder.file("site.svg");
  write_file_replacing(path, "<svg/>\n");
  EXPECT_EQ(TempFolder::read(path), "<svg/>\n");
  folder.write("site.svg", "an older and much longer picture\n");
  write_file_replacing(path, "new");
  EXPECT_EQ(TempFolder::read(path), "new");
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"site.svg"}));
}

TEST(SvgFile, AFailureNamesTheFileAndLeavesNoTemporaryFile) {
  TempFolder folder;
  try {
    write_file_replacing(folder.file("missing/site.svg"), "x");
    FAIL() << "written into a folder that does not exist";
  } catch (const IoFailure& e) {
    EXPECT_NE(std::string(e.what()).find("missing/site.svg"), std::string::npos) << e.what();
  }
  // A folder in the picture's place cannot be replaced: it stays, with what it holds.
  std::filesystem::create_directory(folder.file("site.svg"));
  folder.write("site.svg/inside", "kept");
  try {
    write_file_replacing(folder.file("site.svg"), "x");
    FAIL() << "a folder was replaced";
  } catch (const IoFailure& e) {
    EXPECT_NE(std::string(e.what()).find("cannot replace"), std::string::npos) << e.what();
  }
  EXPECT_EQ(TempFolder::read(folder.file("site.svg/inside")), "kept");
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"site.svg"}));
}

// A write that fails (here at a file-size limit, as on a full disk) is told apart from a
// placing that fails: "cannot write", not "cannot replace", and nothing is left.
TEST(SvgFile, AFailedWriteIsReportedAsSuch) {
  TempFolder folder;
  textio::ignore_write_signals();
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limit = saved;
  limit.rlim_cur = 10;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::string message;
  try {
    write_file_replacing(folder.file("site01.svg"), std::string(100, 'x'));
  } catch (const IoFailure& e) {
    message = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(message, "cannot write " + folder.file("site01.svg") + ": File too large");
  EXPECT_EQ(folder.names(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelva::plot
