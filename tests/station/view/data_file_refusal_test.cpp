/*
 * Checks that data_file_refusal turns away a folder and an EDI file with a hint on what to run,
 * and lets other names pass.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "station/view/readview.hpp"

namespace kelva::readview {
namespace {

namespace fs = std::filesystem;

TEST(DataFileRefusal, NamesAFolderAndAnEdiFile) {
  // The process id keeps test runs that go on at the same time in separate folders.
  const std::string d = testing::TempDir() + "kelva_read_kinds_" + std::to_string(::getpid());
  fs::create_directories(d + "/raw");
  std::ofstream(d + "/s1.dat") << "# station\ns1\nRXY\n0\n";
  std::ofstream(d + "/s1.edi") << ">HEAD\n";
  const struct {
    std::string data_file;
    std::string reason;
  } cases[] = {
      {d + "/s1", ""},
      {d + "/missing", ""},
      {d + "/raw", d +
                       "/raw is a folder, not a data file; give one of its data files: "
                       "kelva-read " +
                       d + "/raw/NAME.dat"},
      {d + "/s1.edi", d +
                          "/s1.edi is an EDI file, not a data file; kelva-plot draws EDI files: "
                          "kelva-plot " +
                          d + "/s1.edi"},
  };
  // An empty reason stands for no refusal. Neither "/s1" nor "/missing" exists under that exact
  // name, so absence alone is not refused.
  for (const auto& c : cases) {
    EXPECT_EQ(c.reason, data_file_refusal(c.data_file).value_or("")) << c.data_file;
  }
  fs::remove_all(d);
}

}  // namespace
}  // namespace kelva::readview
