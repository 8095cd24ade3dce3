/*
 * Checks how information lines, those that begin with "#" or ">", pass from a data file into an
 * EDI file. The parameterized cases give single records to information_line, where an empty
 * optional means that the copy ends at that record. The fixture tests run copy_information_lines
 * on real files in a directory of their own and compare the bytes it wrote. One of them also
 * passes a console and checks the trace printed there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "console/console.hpp"
#include "edi/info_lines.hpp"
#include "textio/outcome.hpp"

namespace kelva::edi {
namespace {

struct InfoCase {
  std::string record;
  // An empty string and nullopt differ: "#" gives "", which is copied as an empty line, while
  // nullopt stops the copy.
  std::optional<std::string> copied;
};

class InformationLineTest : public testing::TestWithParam<InfoCase> {};

TEST_P(InformationLineTest, CopiesOrEnds) {
  const InfoCase& c = GetParam();
  EXPECT_EQ(c.copied, information_line(c.record, nullptr));
}

// The first character is dropped after the line is cut: "#" and 89 x are 90 characters, cut to 80,
// which leaves 79 x. Blanks at the end go, blanks after the "#" stay.
INSTANTIATE_TEST_SUITE_P(
    Rules, InformationLineTest,
    testing::Values(
        InfoCase{">AZIMUTH   =        10.0", "AZIMUTH   =        10.0"},
        // The length is taken before the ">" is blanked, so its blank stays at the end.
        InfoCase{"#abc>", "abc "}, InfoCase{"#abc >", "abc  "},
        // Only the first ">" of the line is blanked.
        InfoCase{"# a > b > c", " a   b > c"}, InfoCase{"#", ""}, InfoCase{">", ""},
        InfoCase{"#>", " "}, InfoCase{"#   trailing   ", "   trailing"},
        // A line is taken as 80 characters.
        InfoCase{"#" + std::string(89, 'x'), std::string(79, 'x')},
        // Neither "#" nor ">" first: the copy ends there.
        InfoCase{"ABC001", std::nullopt}, InfoCase{" # indented", std::nullopt},
        InfoCase{"", std::nullopt}, InfoCase{"\t# tab", std::nullopt}));

class CopyInformationLinesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time in separate processes
    // out of each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("kelva-info-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string path(const char* name) const { return (dir_ / name).string(); }
  void write(const char* name, const std::string& text) const {
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before a test opens it.
    std::ofstream(path(name), std::ios::binary) << text;
  }
  std::string read(const char* name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir_;
};

TEST_F(CopyInformationLinesTest, StopsAtTheStationLine) {
  // The line "s" ends the copy, and the "#" line after it shows that copying does not start again.
  // In the first line the ">" becomes a blank between two others, hence three blanks in the
  // result.
  write("s.dat", "# one > two\n>LATITUDE  =     45.5000\n#\ns\nRXY\n# not copied\n");
  textio::InputFile data;
  ASSERT_EQ(0, data.open(path("s.dat")));
  textio::OutputFile edi;
  ASSERT_EQ(0, edi.create_new(path("s.edi")));
  copy_information_lines(data, edi, nullptr);
  edi.close();
  EXPECT_EQ(" one   two\nLATITUDE  =     45.5000\n\n", read("s.edi"));
}

TEST_F(CopyInformationLinesTest, EndOfFileDuringTheCopyFailsAndKeepsTheLinesWritten) {
  // Both lines are information lines, so the file ends before any line can end the copy.
  write("s.dat", "# only comments\n>AZIMUTH = 0\n");
  textio::InputFile data;
  ASSERT_EQ(0, data.open(path("s.dat")));
  textio::OutputFile edi;
  ASSERT_EQ(0, edi.create_new(path("s.edi")));
  try {
    copy_information_lines(data, edi, nullptr);
    FAIL() << "no failure at the end of the data file";
  } catch (const IoFailure& e) {
    EXPECT_EQ("data file " + path("s.dat") + " ended while its information lines were copied into " +
                  path("s.edi"),
              e.what());
  }
  edi.close();
  EXPECT_EQ(" only comments\nAZIMUTH = 0\n", read("s.edi"));
}

TEST_F(CopyInformationLinesTest, ShowsTheLengthTracesAtPrintLevel20) {
  write("s.dat", "#ab\nx\n");
  textio::InputFile data;
  ASSERT_EQ(0, data.open(path("s.dat")));
  textio::OutputFile edi;
  ASSERT_EQ(0, edi.create_new(path("s.edi")));
  std::istringstream in;
  std::ostringstream out, err;
  console::Console con(in, out, err);
  con.print_level = 20;
  copy_information_lines(data, edi, &con);
  edi.close();
  EXPECT_EQ("ab\n", read("s.edi"));
  // "#ab" has 3 characters and is filled up with 77 blanks to 80, the two numbers of the trace.
  // The line "x" ends the copy and adds no trace.
  EXPECT_EQ(" TRUNC: entered with line=#ab" + std::string(77, ' ') +
                "\n  input length & last non-blank=    80     3\n",
            out.str());
}

}  // namespace
}  // namespace kelva::edi
