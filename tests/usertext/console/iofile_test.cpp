/*
 * Drives the file name dialogue over string streams against real files in a temporary folder, and
 * checks the outcome, the name handed back, the file opened and the exact text written. The
 * dialogue offers the name it is given, reads an answer, completes it with a type and tries to
 * open it; a failed name is offered again, up to four tries. A blank question skips the asking and
 * leaves one try. The name string is input and output at once, so a call that needs a certain
 * default must get a fresh one. The last tests cover the helpers that work without the dialogue.
 */
#include "usertext/console/iofile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "console_fixture.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/console/console.hpp"

namespace kelva::console {
namespace {

namespace fs = std::filesystem;
using testing::StringConsole;

constexpr std::string_view kQuestion = "Give data filename (STOP to stop)";
// A default type is shown in ten columns, so .dat is followed by six blanks before the bracket; a
// default name is shown without padding.
const std::string kTypePrompt = " Give data filename (STOP to stop) [default type: .dat      ] >";

// Names go in and come back padded with blanks to the length of the string passed in, so expected
// names need the same padding as the default.
std::string name80(std::string_view text) { return textio::fixed(text, 80); }

std::string prompt_with_default(std::string_view name) {
  return " Give data filename (STOP to stop) [default: " + std::string(name) + "] >";
}

// The status is set right in four columns, so 2 gets three blanks before it. It may have at most
// four characters: the difference is unsigned and would wrap to a huge count. Callers pass the
// blank that ends a padded name as part of the file, as in "nofile.dat ".
std::string open_error(std::string_view file, int status) {
  std::string code = std::to_string(status);
  return " IOFILE: error opening file; chan =  4; file = " + std::string(file) +
         "; iostat = " + std::string(4 - code.size(), ' ') + code + "\n";
}

// Each test works in a fresh folder of its own, as the program works in the data folder.
class IofileTest : public ::testing::Test {
 protected:
  // The current folder belongs to the whole process, so the old one is saved before it is changed.
  // The name of the test keeps the folders of different tests apart, and clearing the folder first
  // removes what an interrupted run left behind.
  void SetUp() override {
    previous_ = fs::current_path();
    folder_ = fs::temp_directory_path() /
              ("kelva_iofile_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::current_path(folder_);
    // The tests rely on what is here and on what is not: KAP01t has no type and there is no
    // KAP01t.dat or KAP01t.tf, so a type wrongly added or left out shows as a failed open.
    for (const char* file : {"site1.dat", "site1.txt", "site1.edi", "xyzabc.dat", "my.dat",
                             "xyz.dat", "site02t.dat", "KAP01t", "new.tf.dat", "x.transferfn"}) {
      std::ofstream(file) << "line\n";
    }
  }
  // The process leaves the folder before it is removed, since some platforms refuse to delete the
  // current folder.
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  fs::path previous_;
  fs::path folder_;
};

// One string carries the default in and the opened name out, while the file keeps the name without
// padding; both are checked, so a name completed in only one of them fails.
TEST_F(IofileTest, CompletesTheAnswerFromTheDefault) {
  struct Case {
    const char* default_name;
    const char* answer;
    const char* prompt_line;
    const char* opened;
  };
  // The cases keep only the c_str() pointers of these prompts, so the strings must be named and
  // outlive the table; a temporary would leave a dangling pointer.
  const std::string type_prompt = kTypePrompt;
  const std::string edi_prompt = prompt_with_default("site1.edi");
  const std::string abc_prompt = prompt_with_default("abc.dat");
  const std::string tf_prompt = prompt_with_default("site01t.dat");
  const std::string old_prompt = prompt_with_default("old.tf.dat");
  const std::string long_prompt = prompt_with_default("a.transferfn");
  const std::string stop_prompt = prompt_with_default("stop");
  const Case cases[] = {
      {".dat", "site1", type_prompt.c_str(), "site1.dat"},
      {".dat", "site1.txt", type_prompt.c_str(), "site1.txt"},
      {".dat", "   site1", type_prompt.c_str(), "site1.dat"},
      {"   .dat", "site1", type_prompt.c_str(), "site1.dat"},
      // Only the typed name up to its first blank takes the type.
      {".dat", "my file", type_prompt.c_str(), "my.dat"},
      {"site1.edi", "", edi_prompt.c_str(), "site1.edi"},
      {"site1.edi", ".dat", edi_prompt.c_str(), "site1.dat"},
      // A full default name gives its own type, from its first period on, uncut ...
      {"abc.dat", "xyz", abc_prompt.c_str(), "xyz.dat"},
      {"site01t.dat", "site02t", tf_prompt.c_str(), "site02t.dat"},
      {"old.tf.dat", "new", old_prompt.c_str(), "new.tf.dat"},
      {"a.transferfn", "x", long_prompt.c_str(), "x.transferfn"},
      // ... and nothing when it has none, so the answer is opened as typed.
      {"stop", "KAP01t", stop_prompt.c_str(), "KAP01t"},
      {"", "KAP01t", " Give data filename (STOP to stop) >", "KAP01t"},
  };
  for (const Case& c : cases) {
    StringConsole s(std::string(c.answer) + "\n");
    textio::InputFile file;
    std::string name = name80(c.default_name);
    EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::opened)
        << c.default_name << "|" << c.answer;
    EXPECT_EQ(name, name80(c.opened));
    EXPECT_TRUE(file.is_open());
    EXPECT_EQ(file.name(), c.opened);
    // The output ends with the prompt: at print level 0 a successful open adds no line of its own.
    EXPECT_EQ(s.out.str(), c.prompt_line);
    EXPECT_EQ(s.err.str(), "");
  }
}

// A name of blanks counts as no default at all, so the prompt has no brackets, and the answer
// brings its own period and is opened as typed.
TEST_F(IofileTest, BlankDefaultShowsTheBareQuestion) {
  StringConsole s("site1.dat\n");
  textio::InputFile file;
  std::string name(80, ' ');
  EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::opened);
  EXPECT_EQ(s.out.str(), " Give data filename (STOP to stop) >");
  EXPECT_EQ(name, name80("site1.dat"));
}

// The TF data file question: an answer without a period gets the type given when the name
// offered has none, and the type of the name offered when it has one.
TEST_F(IofileTest, ATypeForAnswersWhenTheDefaultHasNone) {
  // Default and answer meet in two ways. A typed stem takes only the type, not the folder: site02t
  // against run.2/site01t.tf gives site02t.tf. A typed type keeps folder and stem: .tf against
  // ./data/site01t.dat gives ./data/site01t.tf.
  const struct {
    const char* default_name;
    const char* answer;
    const char* opened;
  } cases[] = {
      {"stop", "site02t", "site02t.dat"},
      {"", "site02t", "site02t.dat"},
      {"site01t.dat", "site02t", "site02t.dat"},
      {"KAP01t.tf", "KAP01t", "KAP01t.tf"},  // its own type: no such file, asked again
      {"stop", "KAP01t.", "KAP01t."},        // a period: taken as typed
      // A new type for the name offered, which has no stem before a period.
      {"stop", ".dat", ".dat"},
      // The type of the base name: a period of a folder is no type.
      {"./data/site01t.dat", "site02t", "site02t.dat"},
      {"run.2/site01t.tf", "site02t", "site02t.tf"},
      {"./data/site01t.dat", ".tf", "./data/site01t.tf"},
      {"./data/site01t", "site02t", "site02t.dat"},
  };
  for (const auto& c : cases) {
    StringConsole s(std::string(c.answer) + "\n");
    textio::InputFile file;
    std::string name = name80(c.default_name);
    // Some of the expected names have no file here. For those the single answer is used up by the
    // first try, the second question meets the end of input, and the error line already written
    // shows which name was tried.
    try {
      EXPECT_EQ(iofile(s.con, "Give tf data filename (STOP to stop)", file, name, ".dat"),
                OpenEnd::opened);
      EXPECT_EQ(file.name(), c.opened) << c.default_name << " " << c.answer;
    } catch (const IoFailure&) {  // not there: the first try names it, then the answers end
      // The blank after the name is part of the search, so a longer name that merely begins with
      // the expected one does not match.
      EXPECT_NE(s.out.str().find(std::string("file = ") + c.opened + " "), std::string::npos)
          << c.default_name << " " << c.answer << ": " << s.out.str();
    }
  }
  // Without a type for the purpose, as the dialogue has it: an answer is taken as typed.
  StringConsole s("KAP01t\n");
  textio::InputFile file;
  std::string name = name80("stop");
  // The same default with .dat as the last argument would give KAP01t.dat, which does not exist;
  // without it the file KAP01t is found.
  EXPECT_EQ(iofile(s.con, "Give tf data filename (STOP to stop)", file, name), OpenEnd::opened);
  EXPECT_EQ(file.name(), "KAP01t");
}

// A name offered that begins with a period but holds a folder is a name, not a type.
TEST_F(IofileTest, ANameWithAFolderIsOfferedAsAName) {
  // The empty answer accepts the name offered, so the bracket must read "default:" and the folder
  // must survive up to the open.
  StringConsole s("\n");
  textio::InputFile file;
  std::string name = name80("./site02t.dat");
  EXPECT_EQ(iofile(s.con, "Give tf data filename (STOP to stop)", file, name, ".dat"),
            OpenEnd::opened);
  EXPECT_EQ(s.out.str(), " Give tf data filename (STOP to stop) [default: ./site02t.dat] >");
  EXPECT_EQ(file.name(), "./site02t.dat");
}

// Blanks around the word do not matter, and the name comes back as "stop" in small letters however
// it was typed.
TEST_F(IofileTest, StopEndsTheDialogueOnlyWhenWrittenExactly) {
  for (const char* answer : {"STOP", "stop", "  STOP  "}) {
    StringConsole s(std::string(answer) + "\n");
    textio::InputFile file;
    std::string name = name80(".dat");
    EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::stopped) << answer;
    EXPECT_EQ(name, name80("stop"));
    EXPECT_FALSE(file.is_open());
  }

  // In mixed case the word is a file name like any other: it becomes Stop.dat, fails with status 2
  // and is offered as the next default, until STOP ends the dialogue.
  StringConsole s("Stop\nSTOP\n");
  textio::InputFile file;
  std::string name = name80(".dat");
  EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::stopped);
  EXPECT_EQ(s.out.str(),
            kTypePrompt + open_error("Stop.dat ", 2) + prompt_with_default("Stop.dat"));
  EXPECT_EQ(s.err.str(), "No such file or directory\n");
  EXPECT_EQ(name, name80("stop"));
}

// A type alone is no name to fall back on, so the empty answer ends the dialogue. The name comes
// back blank and not as "stop", which lets a caller tell the two ends apart.
TEST_F(IofileTest, EmptyAnswerToADefaultTypeStopsWithABlankName) {
  StringConsole s("\n");
  textio::InputFile file;
  std::string name = name80(".dat");
  EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::stopped);
  EXPECT_EQ(name, std::string(80, ' '));
  EXPECT_EQ(s.out.str(), kTypePrompt);
}

// With nothing offered, an empty answer has nothing to accept; it ends the dialogue and is not
// taken for a file with an empty name.
TEST_F(IofileTest, EmptyAnswerToABlankDefaultStops) {
  StringConsole s("\n");
  textio::InputFile file;
  std::string name(80, ' ');
  EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::stopped);
  EXPECT_EQ(name, std::string(80, ' '));
}

// The three empty answers accept nofile.dat, which the failed try put up as default, so four
// questions bring four error lines. After the last one the outcome is stopped, but the name is
// still that of the missing file.
TEST_F(IofileTest, AMissingFileIsAskedForFourTimes) {
  StringConsole s("nofile\n\n\n\nnever read\n");
  textio::InputFile file;
  std::string name = name80(".dat");
  EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::stopped);
  const std::string error = open_error("nofile.dat ", 2);
  const std::string again = prompt_with_default("nofile.dat");
  EXPECT_EQ(s.out.str(), kTypePrompt + error + again + error + again + error + again + error);
  EXPECT_EQ(s.err.str(),
            "No such file or directory\nNo such file or directory\n"
            "No such file or directory\nNo such file or directory\n");
  EXPECT_EQ(name, name80("nofile.dat"));
  EXPECT_FALSE(file.is_open());
  // The rest is read from the same stream, to show that the dialogue takes one line for each
  // question and none after the fourth failure.
  std::string rest;
  std::getline(s.in, rest);
  EXPECT_EQ(rest, "never read");
}

// The default of the second question is nofile.dat, yet the short answer site1 still becomes
// site1.dat; the success after a failure adds nothing to the output.
TEST_F(IofileTest, ARetryMayNameAnotherFile) {
  StringConsole s("nofile\nsite1\n");
  textio::InputFile file;
  std::string name = name80(".dat");
  EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::opened);
  EXPECT_EQ(name, name80("site1.dat"));
  EXPECT_EQ(s.out.str(),
            kTypePrompt + open_error("nofile.dat ", 2) + prompt_with_default("nofile.dat"));
}

// The type is fixed by the default the call began with. With site01t.dat, the failed nofile.tf is
// offered next, but site02t still becomes site02t.dat; a type taken from the failed name would
// give site02t.tf, which does not exist.
TEST_F(IofileTest, RetriesCompleteWithTheTypeOfTheFirstDefault) {
  struct Case {
    const char* default_name;
    const char* answers;
    const char* failed;
    const char* opened;
  };
  const Case cases[] = {
      // A failed full name offered as the default of the retry does not change the type.
      {".dat", "site1.txtx\nsite1\n", "site1.txtx", "site1.dat"},
      {"site01t.dat", "nofile.tf\nsite02t\n", "nofile.tf", "site02t.dat"},
      // No type at all: KAP01t is opened as typed, and asked for again when it is missing.
      {"stop", "KAP01\nKAP01t\n", "KAP01", "KAP01t"},
  };
  for (const Case& c : cases) {
    StringConsole s(c.answers);
    textio::InputFile file;
    std::string name = name80(c.default_name);
    EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::opened) << c.default_name;
    EXPECT_EQ(name, name80(c.opened));
    EXPECT_EQ(file.name(), c.opened);
    // The first character is enough to choose the prompt here because no default in this table
    // holds a folder; one such as ./site02t.dat begins with a period but is offered as a name.
    const std::string first =
        c.default_name[0] == '.' ? kTypePrompt : prompt_with_default(c.default_name);
    EXPECT_EQ(s.out.str(),
              first + open_error(std::string(c.failed) + " ", 2) + prompt_with_default(c.failed));
  }
}

// The exception to the fixed type: a failed answer that is itself only a type replaces .dat, so
// site1 is completed to site1.txt on the second question.
TEST_F(IofileTest, AFailedTypeBecomesTheDefaultTypeOfTheRetry) {
  // ".txt" typed against ".dat" is a name of its own; when it fails it is the type offered next.
  StringConsole s(".txt\nsite1\n");
  textio::InputFile file;
  std::string name = name80(".dat");
  EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::opened);
  EXPECT_EQ(name, name80("site1.txt"));
  EXPECT_EQ(file.name(), "site1.txt");
  EXPECT_EQ(s.out.str(), kTypePrompt + open_error(".txt ", 2) +
                             " Give data filename (STOP to stop) [default type: .txt      ] >");
}

TEST_F(IofileTest, BlankQuestionOpensANameThatBeginsWithAPeriodAsItStands) {
  // A data file named ./site1.dat is opened again by that name, not taken for a default type.
  for (const char* known : {"./site1.dat", ".dat"}) {
    // The folder has no file named just .dat, so it is made here; without it the second name could
    // not open and would not show that the type is taken as a name.
    std::ofstream(".dat") << "line\n";
    StringConsole s("never read\n");
    textio::InputFile file;
    std::string name = name80(known);
    EXPECT_EQ(iofile(s.con, " ", file, name), OpenEnd::opened) << known;
    EXPECT_EQ(name, name80(known));
    EXPECT_EQ(file.name(), known);
    EXPECT_EQ(s.out.str(), "") << known;
    std::string rest;
    std::getline(s.in, rest);
    EXPECT_EQ(rest, "never read");
  }

  // No question and no name leave nothing to try: the outcome is stopped, without an error line
  // and without touching the input.
  StringConsole s("never read\n");
  textio::InputFile file;
  std::string blank(80, ' ');
  EXPECT_EQ(iofile(s.con, "", file, blank), OpenEnd::stopped);
  EXPECT_EQ(s.out.str(), "");
  EXPECT_FALSE(file.is_open());
}

// Blanks before the name are dropped and it is padded anew. A missing file is reported once and
// not tried again, since there is no question whose answer could change the name.
TEST_F(IofileTest, BlankQuestionOpensTheNameWithoutAsking) {
  StringConsole s("");
  textio::InputFile file;
  std::string name = name80("  site1.dat");
  EXPECT_EQ(iofile(s.con, "", file, name), OpenEnd::opened);
  EXPECT_EQ(name, name80("site1.dat"));
  EXPECT_TRUE(file.is_open());
  EXPECT_EQ(s.out.str(), "");

  std::string missing = name80("missing.dat");
  EXPECT_EQ(iofile(s.con, "   ", file, missing), OpenEnd::stopped);
  EXPECT_EQ(s.out.str(), open_error("missing.dat ", 2));
  EXPECT_EQ(s.err.str(), "No such file or directory\n");
}

// A folder exists, so the failure has to differ from that of a missing file: status 21 with its
// own message, the number Linux gives this error, in place of 2.
TEST_F(IofileTest, AFolderCannotBeOpened) {
  fs::create_directory("folder.dat");
  StringConsole s("");
  textio::InputFile file;
  std::string name = name80("folder.dat");
  EXPECT_EQ(iofile(s.con, "", file, name), OpenEnd::stopped);
  EXPECT_EQ(s.out.str(), open_error("folder.dat ", 21));
  EXPECT_EQ(s.err.str(), "Is a directory\n");
}

// The shown name runs up to and including its first blank: "a b.dat" appears as "a " before the
// semicolon. Eighty letters fill the string and leave no blank, so there the semicolon follows
// directly.
TEST_F(IofileTest, ErrorLineShowsTheNameAsFarAsItsFirstBlank) {
  StringConsole s("");
  textio::InputFile file;
  std::string spaced = name80("a b.dat");
  EXPECT_EQ(iofile(s.con, "", file, spaced), OpenEnd::stopped);
  std::string full(80, 'n');
  EXPECT_EQ(iofile(s.con, "", file, full), OpenEnd::stopped);
  EXPECT_EQ(s.out.str(),
            " IOFILE: error opening file; chan =  4; file = a ; iostat =    2\n"
            " IOFILE: error opening file; chan =  4; file = " +
                std::string(80, 'n') + "; iostat =    2\n");
}

// The word in capitals or small letters is a choice of its own, told apart from stopped, whether
// it is typed, accepted as default by an empty answer or passed with a blank question. No open is
// tried, so the error stream stays empty.
TEST_F(IofileTest, NullNamesOpenNothing) {
  struct Case {
    const char* default_name;
    const char* question;
    const char* answer;
  };
  const Case cases[] = {
      {"", "Q", "NULL"},
      {"", "Q", "null"},
      {"NULL", "Q", ""},
      {"null", "", ""},
  };
  for (const Case& c : cases) {
    StringConsole s(std::string(c.answer) + "\n");
    textio::InputFile file;
    std::string name = name80(c.default_name);
    EXPECT_EQ(iofile(s.con, c.question, file, name), OpenEnd::no_file)
        << c.default_name << "|" << c.answer;
    EXPECT_FALSE(file.is_open());
    EXPECT_EQ(s.err.str(), "");
  }

  // Typed against a default type, NULL is an ordinary name.
  StringConsole s("NULL\nSTOP\n");
  // The default type is added before the word could count, so NULL.dat is looked for and fails
  // like any missing file.
  textio::InputFile file;
  std::string name = name80(".dat");
  EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::stopped);
  EXPECT_EQ(s.out.str(),
            kTypePrompt + open_error("NULL.dat ", 2) + prompt_with_default("NULL.dat"));
}

TEST_F(IofileTest, NameKeepsItsLength) {
  StringConsole s("xyzabc.dat\n");
  textio::InputFile file;
  // The padding follows the length of the string passed in, not a fixed 80: the ten characters of
  // xyzabc.dat come back with two blanks to fill the twelve.
  std::string name = textio::fixed(".dat", 12);
  EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::opened);
  EXPECT_EQ(name, "xyzabc.dat  ");

  // A name longer than the text is kept whole, its type with it.
  StringConsole longer("xyzabc\n");
  // Eight characters cannot hold the completed name, so the string grows to ten; a cut there would
  // hand back xyzabc.d, a name that was never opened.
  std::string shorter = textio::fixed(".dat", 8);
  EXPECT_EQ(iofile(longer.con, kQuestion, file, shorter), OpenEnd::opened);
  EXPECT_EQ(longer.out.str(), kTypePrompt);
  EXPECT_EQ(shorter, "xyzabc.dat");
}

// No length of a name is cut: a typed name, one completed with the default type, a new type for
// a long default name, and a long name in the retry's default and failure line.
TEST_F(IofileTest, TypedNamesOfAnyLengthAreKeptWhole) {
  // A stem of 150 is longer than the 80 of a padded name and the 132 of a default type question,
  // yet with its type it stays below the 255 bytes that common file systems allow for a file name.
  const std::string stem = std::string(150, 'a');
  std::ofstream(stem + ".dat") << "line\n";
  std::ofstream(stem + ".tf") << "line\n";
  // All three answers must lead to the same file: typed in full, completed with the type, and with
  // blanks before it and a second word after it that is ignored.
  for (const std::string& answer : {stem + ".dat", stem, "  " + stem + " more"}) {
    StringConsole s(answer + "\n");
    textio::InputFile file;
    std::string name = name80(".dat");
    EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::opened) << answer;
    EXPECT_EQ(name, stem + ".dat");
    EXPECT_EQ(file.name(), stem + ".dat");
  }
  StringConsole s(".tf\n");
  textio::InputFile file;
  // The name is passed without padding, longer than 80 already; the typed .tf replaces its .dat
  // and leaves the stem whole.
  std::string name = stem + ".dat";
  EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::opened);
  EXPECT_EQ(file.name(), stem + ".tf");

  // This name has no padding after it, so the error line is expected without the blank that
  // shorter names carry before the semicolon. The second search shows that the whole name is also
  // offered as the next default.
  const std::string missing = stem + "b.dat";
  StringConsole retry(missing + "\nSTOP\n");
  std::string again = name80(".dat");
  EXPECT_EQ(iofile(retry.con, kQuestion, file, again), OpenEnd::stopped);
  EXPECT_EQ(retry.out.str().substr(0, kTypePrompt.size() + open_error(missing, 2).size()),
            kTypePrompt + open_error(missing, 2));
  EXPECT_NE(retry.out.str().find(prompt_with_default(missing)), std::string::npos);
}

// The 132 characters count neither the blank in front nor the " >" behind: 128 letters leave room
// for four characters of the bracket. The cut touches only what is shown, and the type still
// completes site1.
TEST_F(IofileTest, DefaultTypeQuestionIsCutTo132Characters) {
  const std::string question(128, 'q');
  StringConsole s("site1\n");
  textio::InputFile file;
  std::string name = name80(".dat");
  EXPECT_EQ(iofile(s.con, question, file, name), OpenEnd::opened);
  // The cut leaves " [de" after the question; trailing blanks of the cut line are dropped.
  EXPECT_EQ(s.out.str(), " " + question + " [de >");

  StringConsole blanks("site1\n");
  // The question alone fills the 132 characters, 120 letters and 12 blanks, so nothing of the
  // bracket is left and its own trailing blanks go too.
  const std::string spaced = std::string(120, 'q') + std::string(12, ' ');
  // The first call left site1.dat in the name, so it is set back to the type inside the call;
  // otherwise a default name would be offered and the text would differ.
  EXPECT_EQ(iofile(blanks.con, spaced, file, name = name80(".dat")), OpenEnd::opened);
  EXPECT_EQ(blanks.out.str(), " " + spaced.substr(0, 120) + " >");
}

// Hiding the prompt must not skip the question: the answer is still read and completed, which lets
// a prepared input run silently.
TEST_F(IofileTest, PrintLevelBelowZeroHidesThePromptButReads) {
  StringConsole s("site1\n", -1);
  textio::InputFile file;
  std::string name = name80(".dat");
  EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::opened);
  EXPECT_EQ(name, name80("site1.dat"));
  EXPECT_EQ(s.out.str(), "");
}

// An input that has ended is not an empty answer: an empty line against .dat would return stopped,
// while here the failure leaves the call as an exception.
TEST_F(IofileTest, EndOfInputWhileAskingIsAFailure) {
  StringConsole s("");
  textio::InputFile file;
  std::string name = name80(".dat");
  EXPECT_THROW(iofile(s.con, kQuestion, file, name), IoFailure);
}

TEST_F(IofileTest, TracesAtLevelsTwoAndThree) {
  // The line on entry comes before the prompt, at levels 2 and 3 alike.
  const std::string entered = " iofile: entered with key =     2\n";
  // These lines follow the answer and show both stages of the name: site1 as typed, then site1.dat
  // as completed, each padded to 80.
  const std::string details = " iofile: key, filein =>     2" + name80("site1") + "\n" +
                              " iofile: opening file =>" + name80("site1.dat") + "\n" +
                              " iofile: file opened successfully\n";
  // Level 3 repeats the entry line and adds the arguments, so this text stands in place of the one
  // above and not after it. The file is shown as passed in, still the bare type.
  const std::string arguments =
      " iofile: entered with key =     2\n"
      "         text=" +
      std::string(kQuestion) + "\n" + "         chan=     4\n" + "         file=" + name80(".dat") +
      "\n";
  struct Case {
    int level;
    std::string expected;
  };
  const Case cases[] = {
      {1, kTypePrompt},
      {2, entered + kTypePrompt},
      {3, arguments + kTypePrompt + details},
  };
  for (const Case& c : cases) {
    StringConsole s("site1\n", c.level);
    textio::InputFile file;
    std::string name = name80(".dat");
    EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::opened);
    EXPECT_EQ(s.out.str(), c.expected) << "level " << c.level;
  }

  // The line about the stop word belongs to level 2 already, and it follows the prompt because the
  // word is known only after the answer is read.
  StringConsole s("stop\n", 2);
  textio::InputFile file;
  std::string name = name80(".dat");
  EXPECT_EQ(iofile(s.con, kQuestion, file, name), OpenEnd::stopped);
  EXPECT_EQ(s.out.str(), entered + kTypePrompt + " iofile: return 1 with stop as filename\n");
}

// Completion alone, without console or file, so the special answers mean nothing here: STOP
// becomes STOP.dat, and an empty answer returns the default .dat, where the dialogue would stop in
// both cases.
TEST(CompletedName, IsWhatTheDialogueOpensForTheAnswer) {
  struct Case {
    const char* answer;
    const char* default_name;
    const char* name;
  };
  const Case cases[] = {
      {"site01", ".dat", "site01.dat"},   {"site02.dat", ".dat", "site02.dat"},
      {"  site03", ".dat", "site03.dat"}, {"data/s1", ".dat", "data/s1.dat"},
      {"./s1", ".dat", "./s1"},  // it holds a period already
      {".txt", ".dat", ".txt"},           {"STOP", ".dat", "STOP.dat"},
      {"my file", ".dat", "my.dat"},      {"", ".dat", ".dat"},
      {".dat", "site1.edi", "site1.dat"}, {"site02t", "site01t.dat", "site02t.dat"},
      {"KAP01t", "stop", "KAP01t"},       {"KAP01t", "  ", "KAP01t"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(completed_name(c.answer, c.default_name), c.name)
        << c.answer << "|" << c.default_name;
  }
  // Unlike a typed answer, a name is not cut at 80 characters.
  const std::string deep = std::string(90, 'd') + "/s1";
  EXPECT_EQ(completed_name(deep, ".dat"), deep + ".dat");
}

// The number is set right in three columns after a blank: 2 gets two more blanks, while 1234 is
// wider and is written in full. The name is shown as passed, trailing blanks included, and the
// stop line ends with a bell.
TEST(IoError, ReportsTheFailedOpenWithItsStopLine) {
  StringConsole s("");
  io_error(s.con, "site1.dat", 2);
  EXPECT_EQ(s.out.str(), " IO_error number:   2 for file: site1.dat\n Stop\a\n");

  StringConsole padded("");
  io_error(padded.con, "a.dat  ", 1234);
  EXPECT_EQ(padded.out.str(), " IO_error number: 1234 for file: a.dat  \n Stop\a\n");
}

// The bell comes after the text and before the line end, and an empty message still gives a line
// with the leading blank and the bell.
TEST(Error, WritesTheMessageWithABell) {
  StringConsole s("");
  error(s.con, "Warning: check the azimuth");
  error(s.con, "");
  EXPECT_EQ(s.out.str(), " Warning: check the azimuth\a\n \a\n");
}

// The text must match the level 3 trace of a call with a blank question, so a change to the trace
// has to be made in both places. The name after filein is 80 blanks because nothing was answered,
// and the success line appears although no file is there, since nothing is opened.
TEST(KnownOpen, ShowsTheLinesOfOpeningANameWithoutAQuestionAndOpensNothing) {
  // What iofile shows when it opens a file by its name, here one that does not exist.
  StringConsole s("");
  s.con.print_level = messages::PrintLevel::details;
  show_known_open(s.con, textio::fixed("nofile.dat", 80));
  EXPECT_EQ(s.out.str(),
            " iofile: entered with key =     2\n"
            "         text= \n"
            "         chan=     4\n"
            "         file=" +
                textio::fixed("nofile.dat", 80) +
                "\n"
                " iofile: key, filein =>     2" +
                std::string(80, ' ') +
                "\n"
                " iofile: opening file =>" +
                textio::fixed("nofile.dat", 80) +
                "\n"
                " iofile: file opened successfully\n");
}

}  // namespace
}  // namespace kelva::console
