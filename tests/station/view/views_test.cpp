// kelva-read's two ways of showing a station: from a data file with its types, and through the
// readers' own dialogue.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "station/view/readview.hpp"
#include "temp_folder.hpp"
#include "textio/files/outcome.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readview {
namespace {

// The RXY rows put period 1 before 0.1, and the first has 0 as its upper resistivity bound, so the
// tables below show both the sorting and the blank left for a zero bound.
const std::string kStation =
    "# a station of two blocks\n"
    "sit1\n"
    "ZXY\n1\n0.01 0.5 0.25 0.01 1\n"
    "RXY\n2\n1 150 50 0 140 52 48 1 1\n0.1 100 45 110 90 47 43 1 1\n";

struct Shown {
  ViewOutcome outcome;
  std::string out, lines;
};

// Tests name the data file without its folder; the request is taken by value so that the path can
// be put in front here, leaving the caller's copy alone.
Shown show(const test_support::TempFolder& folder, StationRequest request, int level = 0) {
  request.data_file = folder.file(request.data_file);
  std::ostringstream out;
  messages::TextSink lines(messages::print_level_of(level));
  Shown shown;
  shown.outcome = show_station(request, out, lines);
  shown.out = out.str();
  shown.lines = lines.text();
  return shown;
}

// With neither station nor types in the request, the station comes from the file name, and ZXY
// precedes RXY because its block stands first in the file.
TEST(ShowStation, TheDefaultTypesInFileOrderAsTheReadersDeliverThem) {
  const test_support::TempFolder folder;
  folder.write("sit1.dat", kStation);
  const Shown s = show(folder, {"sit1", "", {}, Layout::csv});  // ".dat" is added
  EXPECT_EQ(s.outcome.end, ViewEnd::all_read);
  // Both kinds of block share twelve columns, and those a type lacks stay empty: ZXY has six empty
  // cells between period 0.01 and real part 0.5, RXY four at its row's end.
  EXPECT_EQ(s.out,
            "type,period,rho,phase,rho_max,rho_min,phase_max,phase_min,real,imag,error,weight\n"
            "ZXY,0.01,,,,,,,0.5,0.25,0.01,1\n"
            "RXY,0.1,100,45,110,90,47,43,,,,\n"  // checked: increasing periods, bound 0 missing
            "RXY,1,150,50,,140,52,48,,,,\n");
  EXPECT_EQ(s.lines, "");
}

// RAV needs RXY and RYX, and the file has just RXY. That type is reported in capitals and passed
// over, ZXY is still shown, and the outcome is not_all_read rather than failed.
TEST(ShowStation, ATypeNotReadIsNamedAndTheOthersAreShown) {
  const test_support::TempFolder folder;
  const std::string file = folder.write("sit1.dat", kStation);
  const Shown s = show(folder, {"sit1.dat", "", {"rav", "ZXY"}, Layout::text});
  EXPECT_EQ(s.outcome.end, ViewEnd::not_all_read);
  EXPECT_EQ(s.out,
            "ZXY of station SIT1: impedance (ohm), 1 period\n"
            "period (s)  real  imaginary  error  weight\n"
            "      0.01   0.5       0.25   0.01       1\n");
  EXPECT_EQ(s.lines, "kelva-read: RAV not read: " + file +
                         " holds no RYX block for station SIT1 (RAV is formed from RXY and "
                         "RYX)\n");
}

// The same content under a file name unlike the station: asking for sit1 finds it, while an empty
// station falls back on the file name, SITE01, and leaves even the CSV header unwritten.
TEST(ShowStation, AnotherStationThanTheFileName) {
  const test_support::TempFolder folder;
  const std::string file = folder.write("site01.dat", kStation);
  const Shown found = show(folder, {"site01.dat", "sit1", {"ZXY"}, Layout::csv});
  EXPECT_EQ(found.outcome.end, ViewEnd::all_read);
  const Shown missed = show(folder, {"site01.dat", "", {}, Layout::csv});
  EXPECT_EQ(missed.outcome.end, ViewEnd::not_all_read);
  EXPECT_EQ(missed.out, "");
  EXPECT_EQ(missed.lines, "kelva-read: station SITE01 is not in " + file + "\n");
}

// The station is there, but its one block, SXY, is not among the default types, so the message
// tells of missing blocks, not of a missing station.
TEST(ShowStation, AStationWithoutBlocksToShowByDefault) {
  const test_support::TempFolder folder;
  const std::string file = folder.write("sit1.dat", "sit1\nSXY\n0\n");
  const Shown s = show(folder, {"sit1.dat", "", {}, Layout::text});
  EXPECT_EQ(s.outcome.end, ViewEnd::not_all_read);
  EXPECT_EQ(s.lines, "kelva-read: " + file +
                         " holds no impedance, resistivity/phase or vertical-field block for "
                         "station SIT1\n");
}

// Unlike an absent type or station, a file that cannot be opened or a count line that cannot be
// read gives ViewEnd::failed, with the reason in outcome.failure.
TEST(ShowStation, InputFailures) {
  const test_support::TempFolder folder;
  const std::string file = folder.write("count.dat", "count\nRXY\nnone\n");
  const Shown missing = show(folder, {"none.dat", "", {}, Layout::text});
  EXPECT_EQ(missing.outcome.end, ViewEnd::failed);
  EXPECT_EQ(missing.outcome.failure,
            "cannot open data file " + folder.file("none.dat") + ": No such file or directory");
  const Shown count = show(folder, {"count.dat", "", {"RXY"}, Layout::text});
  EXPECT_EQ(count.outcome.end, ViewEnd::failed);
  EXPECT_EQ(count.outcome.failure, "MTREAD: the count line of type RXY of station COUNT in file " +
                                       file + " holds no 4-byte integer");
}

// A stream whose every write fails as standard output on a full device does, by throwing.
class FailingBuffer : public std::streambuf {
 protected:
  // No buffer area is set, so the first character written already lands here.
  int_type overflow(int_type) override {
    throw IoFailure("cannot write to standard output: No space left on device");
  }
};

TEST(ShowStation, AFailedWriteOfATableEndsIt) {
  const test_support::TempFolder folder;
  folder.write("sit1.dat", kStation);
  FailingBuffer failing;
  std::ostream out(&failing);
  // An ostream catches what its buffer throws and sets badbit; with badbit in the mask it rethrows
  // that same exception, so the text of the IoFailure can reach show_station.
  out.exceptions(std::ios::badbit);
  messages::TextSink lines;
  const ViewOutcome outcome =
      show_station({folder.file("sit1.dat"), "", {"ZXY", "RXY"}, Layout::text}, out, lines);
  EXPECT_EQ(outcome.end, ViewEnd::failed);
  EXPECT_EQ(outcome.failure, "cannot write to standard output: No space left on device");
}

struct Dialogue {
  ViewOutcome outcome;
  std::string out, err;
};

// One line of answers replies to one question, and an empty line takes the default offered.
// Questions and table are collected in out, notices in err.
Dialogue talk(const std::string& answers, int level = 0, Layout layout = Layout::text,
              const std::string& station = "") {
  std::istringstream in(answers);
  std::ostringstream out, err;
  Dialogue d;
  d.outcome = show_dialogue(in, out, err, messages::print_level_of(level), station, layout);
  d.out = out.str();
  d.err = err.str();
  return d;
}

// Both questions break off where the default begins; a test adds the default it expects and the
// closing bracket.
const std::string kFileQuestion = "Give mt datafile (\"stop\"=stop; \"0\"=no file)  [default: ";
const std::string kStationQuestion = "Give station (\"XXXXXX\" to stop)  [default: ";

// The answers run file, station, type; a type such as tzx leads to a second round of the same
// three. In name, empty, tzx, empty, empty, zxy the second round keeps the file and station and
// reads ZXY.
TEST(ShowDialogue, EachWayOfEnding) {
  const test_support::TempFolder folder;
  const std::string file = folder.write("sit1.dat", kStation);
  const std::string name = folder.file("sit1");  // ".dat" is added
  const struct {
    std::string answers;
    ViewEnd end;
    std::string err;  // the last line on the error stream
  } cases[] = {
      {name + "\n\n\n", ViewEnd::all_read, ""},  // RXY by default
      {"0\n", ViewEnd::all_read, ""},            // no file
      {"stop\n", ViewEnd::not_all_read, "kelva-read: stopped: nothing was read\n"},
      {name + "\nxxxxxx\n", ViewEnd::not_all_read, "kelva-read: stopped: nothing was read\n"},
      {name + "\n\nxxx\n", ViewEnd::not_all_read, "kelva-read: stopped: nothing was read\n"},
      {name + "\n\nrde\n", ViewEnd::not_all_read,
       "kelva-read: RDE not read: " + file +
           " holds no RXX block for station SIT1 (RDE is "
           "formed from RXX, RXY, RYX and RYY)\n"},
      {name + "\nsit2\n", ViewEnd::not_all_read,
       "kelva-read: station SIT2 is not in " + file + "\n"},
      {name + "\n\ntzx\n\n\nzxy\n", ViewEnd::all_read, ""},  // on to the TF dialogue
      {name + "\n\ntzx\nSTOP\n", ViewEnd::not_all_read, "kelva-read: stopped: nothing was read\n"},
      {name + "\n\ntzx\n0\n", ViewEnd::all_read, ""},
      // TZX is missed, asked again after the rewind, and missed again
      {name + "\n\nTZX\n\n\n\n\n", ViewEnd::not_all_read,
       "kelva-read: TZX not read: " + file + " holds no TZX block for station SIT1\n"},
  };
  for (const auto& c : cases) {
    const Dialogue d = talk(c.answers);
    EXPECT_EQ(d.outcome.end, c.end) << c.answers;
    // The search starts at the last character but one to pass over the closing newline: for
    // "a\nb\n" it starts at 2, finds the newline at 1 and leaves "b\n". Under two characters, the
    // unsigned subtraction would wrap.
    const std::size_t last = d.err.rfind('\n', d.err.size() < 2 ? 0 : d.err.size() - 2);
    const std::string last_line = last == std::string::npos ? d.err : d.err.substr(last + 1);
    // After all_read an empty err means unchecked, since a notice such as the one on going to
    // TFREAD may stand there.
    if (!c.err.empty() || d.outcome.end != ViewEnd::all_read) {
      EXPECT_EQ(last_line, c.err) << c.answers << "\n" << d.err;
    }
    // Messages belong on the error stream. The test folder's name begins with kelva-test, so a
    // path shown in a question does not match.
    EXPECT_EQ(d.out.find("kelva-read"), std::string::npos) << c.answers;
  }
}

TEST(ShowDialogue, TheQuestionsThenTheTable) {
  const test_support::TempFolder folder;
  folder.write("sit1.dat", kStation);
  // Six answers for two rounds; the station passed in, "other", gives way to SIT1 once a file name
  // is typed.
  const Dialogue d = talk(folder.file("sit1") + "\n\ntzx\n\n\nzxy\n", 0, Layout::text, "other");
  EXPECT_EQ(d.outcome.end, ViewEnd::all_read);
  // The station given is the first default; a name typed without its type gives another.
  EXPECT_EQ(d.out, kFileQuestion + ".dat ] >" + kStationQuestion + "SIT1 ] >" +
                       "SIT1   located; type (\"XXX\"=stop) >  [default: RXY ] >"
                       "Give TF datafile (\"STOP\"=stop; \"0\"=no file) >  [default: " +
                       folder.file("sit1.dat") +
                       " ] >"
                       "Give station (\"XXXXXX\" to stop) >  [default: SIT1 ] >"
                       "SIT1   located; give type (\"XXX\" to stop) >  [default: TZX ] >"
                       "ZXY of station SIT1: impedance (ohm), 1 period\n"
                       "period (s)  real  imaginary  error  weight\n"
                       "      0.01   0.5       0.25   0.01       1\n");
  EXPECT_EQ(d.err, "  You are trying to read a transfer function in --- going to TFREAD\n");
}

// At level -1 the questions are not printed but their answers are still read, so the input needs
// its three lines all the same.
TEST(ShowDialogue, QuietWithTheCsvTableAlone) {
  const test_support::TempFolder folder;
  folder.write("sit1.dat", kStation);
  const Dialogue d = talk(folder.file("sit1") + "\n\n\n", -1, Layout::csv);
  EXPECT_EQ(d.outcome.end, ViewEnd::all_read);
  EXPECT_EQ(d.out,
            "type,period,rho,phase,rho_max,rho_min,phase_max,phase_min,real,imag,error,weight\n"
            "RXY,0.1,100,45,110,90,47,43,,,,\n"
            "RXY,1,150,50,,140,52,48,,,,\n");
  EXPECT_EQ(d.err, "");
}

TEST(ShowDialogue, InputFailures) {
  const test_support::TempFolder folder;
  const Dialogue open = talk(folder.file("none") + "\n");
  EXPECT_EQ(open.outcome.end, ViewEnd::failed);
  EXPECT_EQ(open.outcome.failure,
            "cannot open data file " + folder.file("none.dat") + ": No such file or directory");
  // No input differs from an empty line: there is no answer to take a default for, so the first
  // question fails.
  const Dialogue ended = talk("");
  EXPECT_EQ(ended.outcome.end, ViewEnd::failed);
  EXPECT_EQ(ended.outcome.failure,
            "end of input while waiting for an answer to \"Give mt datafile (\"stop\"=stop; "
            "\"0\"=no file)\"");
}

}  // namespace
}  // namespace kelva::readview
