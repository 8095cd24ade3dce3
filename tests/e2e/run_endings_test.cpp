// Whole runs that need more set-up than a case folder gives: standard output on a full device
// or a broken pipe, a file-size limit, files that are not regular files, a memory limit,
// interrupts, and files that appear while the run waits for an answer. Each runs the real program
// on the example survey (three sites with TF data files) in a fresh folder.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "case_compare.hpp"
#include "case_run.hpp"
#include "child_process.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KELVA_SOURCE_DIR) / "examples";

// The answers of the example run: print level, the three data files, STOP, the TF data files.
const std::string kAnswers =
    "0\nsite01\nsite02\nsite03\nSTOP\nsite01t.dat\nsite02t.dat\nsite03t.dat\n";
const std::string kTfQuestion = "Give tf data filename (STOP to stop)";

class Ending : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kelva-ending-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    work_ = pattern;
    for (const auto& item : fs::directory_iterator(kExample)) {
      if (item.path().filename() != "answers.txt") fs::copy(item.path(), work_);
    }
  }
  void TearDown() override {
    if (HasFailure()) {
      std::cerr << "the run is kept in " << work_.string() << "\n";
    } else {
      fs::remove_all(work_);
    }
  }

  ChildOptions options() const {
    ChildOptions o;
    o.work = work_;
    return o;
  }
  ChildResult run(const std::string& answers, ChildOptions o) {
    Child child(o);
    child.send(answers);
    return child.finish();
  }
  ChildResult run(const std::string& answers) { return run(answers, options()); }

  std::string file(const std::string& name) const { return read_file(work_ / name); }
  bool exists(const std::string& name) const {
    std::error_code ignored;
    return fs::symlink_status(work_ / name, ignored).type() != fs::file_type::not_found;
  }
  bool complete(const std::string& name) const { return ends_with(file(name), ">END\n"); }
  // The names in the working folder that the example does not bring.
  std::vector<std::string> new_files() const {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(work_)) {
      if (!fs::exists(kExample / item.path().filename())) {
        names.push_back(item.path().filename().string());
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path work_;
};

using Names = std::vector<std::string>;

// The first write of standard output fails (the first question), whatever the run would have
// done: a complete run and a run that stops both fail, having created nothing.
TEST_F(Ending, StandardOutputOnAFullDeviceIsAFailure) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  for (const std::string& answers : {kAnswers, std::string("0\nsite01\nSTOP\nSTOP\n")}) {
    ChildOptions o = options();
    o.stdout_file = "/dev/full";
    const ChildResult r = run(answers, o);
    EXPECT_EQ(2, r.status) << answers;
    EXPECT_EQ("kelva: cannot write to standard output: No space left on device\n", r.err);
    EXPECT_EQ(Names{}, new_files());
  }
}

TEST_F(Ending, StandardOutputWithoutAReaderIsAFailure) {
  ChildOptions o = options();
  o.stdout_unread = true;
  const ChildResult r = run(kAnswers, o);
  EXPECT_EQ(2, r.status);
  EXPECT_EQ("kelva: cannot write to standard output: Broken pipe\n", r.err);
  EXPECT_EQ(Names{}, new_files());
}

// The reader of standard output goes away while the run waits in pass 3: the run fails at its
// next question, and the line names the EDI files it did not write.
TEST_F(Ending, AReaderThatLeavesInPassThreeEndsTheRunAndTheFilesNotWrittenAreNamed) {
  // The TF answers follow only once the reader is gone, so the run cannot complete before.
  Child child(options());
  child.send("0\nsite01\nsite02\nsite03\nSTOP\n");
  ASSERT_TRUE(child.wait_for_output(kTfQuestion));
  child.close_output();
  child.send("site01t.dat\nsite02t.dat\nsite03t.dat\n");
  const ChildResult r = child.finish();
  EXPECT_EQ(2, r.status);
  EXPECT_EQ(
      "kelva: cannot write to standard output: Broken pipe\n"
      "kelva: failed: 2 of 3 EDI files were not written (site02.edi site03.edi)\n",
      r.err);
  EXPECT_TRUE(complete("site01.edi"));
  EXPECT_EQ(Names{"site01.edi"}, new_files());
}

// An EDI file is written whole once its site is converted: under a file-size limit smaller than
// the file the write fails, the run fails, and neither the cut file nor its temporary one is left.
// A run that stops before the file is written writes nothing at all.
TEST_F(Ending, AnEdiFileLargerThanTheFileSizeLimitIsAFailureThatLeavesNothing) {
  const std::string one_site = "0\nsite01\nSTOP\nsite01t.dat\n";
  const ChildResult unlimited = run(one_site);
  ASSERT_EQ(0, unlimited.status) << unlimited.err;
  const std::size_t size = file("site01.edi").size();
  fs::remove(work_ / "site01.edi");

  ChildOptions o = options();
  o.file_size_limit = size - 10;
  const ChildResult r = run(one_site, o);
  EXPECT_EQ(2, r.status);
  EXPECT_EQ(
      "kelva: cannot write EDI file site01.edi: File too large\n"
      "kelva: failed: 1 of 1 EDI file was not written (site01.edi)\n",
      r.err);
  EXPECT_EQ(Names{}, new_files());

  const ChildResult stopped = run("0\nsite01\nSTOP\nSTOP\n", o);
  EXPECT_EQ(1, stopped.status);
  EXPECT_EQ(
      "kelva: stopped: 1 of 1 EDI file was not written (site01.edi): the TF data file "
      "question for site01.dat was answered STOP\n",
      stopped.err);
  EXPECT_EQ(Names{}, new_files());
}

// Files that are not regular files are turned down at the open, which never waits.
struct Refusal {
  const char* what;
  const char* name;  // made in the working folder
  bool fifo;         // a named pipe, else a link to /dev/zero
  const char* answers;
  int status;
  const char* err;
};

class NotARegularFile : public Ending, public testing::WithParamInterface<Refusal> {};

TEST_P(NotARegularFile, IsTurnedDownAtTheOpen) {
  const Refusal& c = GetParam();
  const fs::path path = work_ / c.name;
  fs::remove(path);
  if (c.fifo) {
    ASSERT_EQ(0, ::mkfifo(path.c_str(), 0600));
  } else {
    fs::create_symlink("/dev/zero", path);
  }
  const ChildResult r = run(c.answers);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(c.status, r.status);
  EXPECT_EQ(c.err, r.err);
  if (c.status == 0) {
    EXPECT_NE(std::string::npos,
              r.out.find(std::string("IOFILE: error opening file; chan =  4; file = ") + c.name +
                         " ; iostat = 1000\n"));
  }
  EXPECT_TRUE(exists(c.name));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, NotARegularFile,
    testing::Values(
        // The dialogue's error lines, then the next answer is taken.
        Refusal{"DataFileLinkedToDevZero", "zero.dat", false,
                "0\nzero\nsite01\nSTOP\nsite01t.dat\n", 0, "Not a regular file\n"},
        Refusal{"DataFileNamedPipe", "pipe.dat", true, "0\npipe\nsite01\nSTOP\nsite01t.dat\n", 0,
                "Not a regular file\n"},
        Refusal{"TfDataFileNamedPipe", "pipe.dat", true, "0\nsite01\nSTOP\npipe.dat\nsite01t.dat\n",
                0, "Not a regular file\n"},
        Refusal{"ConfigurationNamedPipe", "kelva.cfg", true, kAnswers.c_str(), 2,
                "kelva: cannot open kelva.cfg: Not a regular file\n"},
        Refusal{"ConfigurationLinkedToDevZero", "kelva.cfg", false, kAnswers.c_str(), 2,
                "kelva: cannot open kelva.cfg: Not a regular file\n"}),
    [](const testing::TestParamInfo<Refusal>& param) { return std::string(param.param.what); });

// A data file larger than the memory the run may have: the buffer for it cannot be had. A
// build with AddressSanitizer needs more address space than any such limit allows.
TEST_F(Ending, ADataFileTooLargeForTheMemoryIsAFailureNamingIt) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
  const fs::path huge = work_ / "huge.dat";
  std::ofstream(huge) << ">LATITUDE  =     48.5000\n";
  fs::resize_file(huge, 1ull << 30);  // sparse: no disk space taken
  ChildOptions o = options();
  o.memory_limit = 256ull << 20;
  const ChildResult r = run("0\nhuge\nSTOP\n", o);
  EXPECT_EQ(2, r.status);
  EXPECT_EQ("kelva: not enough memory to read huge.dat\n", r.err);
  EXPECT_EQ(Names{"huge.dat"}, new_files());
}

// A data file of `periods` periods for station `station`: the four impedance blocks and the two
// transfer-function blocks.
std::string long_data_file(const std::string& station, int periods) {
  std::string text =
      "# a long station\n>AZIMUTH   =         0.0\n>LATITUDE  =     48.5000\n"
      ">LONGITUDE =    -81.5000\n>ELEVATION =       300.0\n" +
      station + "\n";
  for (const char* type : {"ZXX", "ZXY", "ZYX", "ZYY", "TZX", "TZY"}) {
    text += std::string(type) + "\n" + std::to_string(periods) + "\n";
    for (int i = 0; i < periods; ++i) {
      text += std::to_string(0.001 * (i + 1)) + " 0.0125 0.0075 0.0004 1.0\n";
    }
  }
  return text;
}

// Memory that runs out anywhere in a run, with --plot too: a failure of the run that says so,
// never an internal error. The limits step through the range in which the run begins to fit,
// over three sites of 200 periods whose pictures need far more than the program's start.
TEST_F(Ending, MemoryThatRunsOutIsAFailureNeverAnInternalError) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
  std::string cfg = file("kelva.cfg");
  cfg.replace(cfg.find("TFINMT   =F"), 11, "TFINMT   =T");
  std::ofstream(work_ / "kelva.cfg") << cfg;
  for (const char* site : {"site01", "site02", "site03"}) {
    std::ofstream(work_ / (std::string(site) + ".dat")) << long_data_file(site, 200);
  }
  const std::string answers = "0\nsite01\nsite02\nsite03\nSTOP\n";
  // Below the least memory in which the program shows its version the C++ run-time itself
  // cannot start (its exceptions need memory too); the scan begins there.
  rlim_t least = 2u << 20;
  for (;; least += 256u << 10) {
    ASSERT_LT(least, 64u << 20) << "the program never starts";
    ChildOptions o = options();
    o.memory_limit = least;
    o.arguments = {"--version"};
    if (run("", o).status == 0) break;
  }
  int failures = 0, completions = 0;
  for (rlim_t limit = least; limit <= least + (24u << 20) && completions < 3; limit += 128u << 10) {
    for (const char* edi : {"site01.edi", "site02.edi", "site03.edi"}) fs::remove(work_ / edi);
    for (const char* svg : {"site01.svg", "site02.svg", "site03.svg"}) fs::remove(work_ / svg);
    ChildOptions o = options();
    o.memory_limit = limit;
    o.arguments = {"--plot"};
    const ChildResult r = run(answers, o);
    EXPECT_TRUE(r.status == 0 || r.status == 2) << limit << ": " << r.status << " " << r.err;
    EXPECT_EQ(std::string::npos, r.err.find("internal error")) << limit << ": " << r.err;
    if (r.status == 2) {
      ++failures;
      EXPECT_EQ(0u, r.err.find("kelva: not enough memory")) << limit << ": " << r.err;
    } else {
      ++completions;
    }
  }
  EXPECT_GT(completions, 0);
  EXPECT_GT(failures, 0) << "no limit was tight enough to fail the run";
}

// SIGTERM while kelva.cfg is being asked for: its lines are kept in memory until the last
// answer, so there is no file to leave behind.
TEST_F(Ending, AnInterruptDuringTheConfigurationQuestionsLeavesNoFileBehind) {
  fs::remove(work_ / "kelva.cfg");
  Child child(options());
  child.send("0\nF\nF\n");
  ASSERT_TRUE(child.wait_for_output("Are negative rhos to be discarded"));
  EXPECT_EQ(Names{}, new_files());
  child.signal(SIGTERM);
  const ChildResult r = child.finish();
  EXPECT_EQ(128 + SIGTERM, r.status);
  EXPECT_EQ("kelva: interrupted: no EDI file was written\n", r.err);
  EXPECT_EQ(Names{}, new_files());
}

// The answers of the configuration questions: the defaults of the logical lines, then the texts
// and dates.
const std::string kConfigAnswers = "\n\n\n\n\n\n\nACQ\n01/15/98\nME\n02/20/98\nCANADA\nON\nAREA\n";

// kelva.cfg is written whole after the last answer; a write that fails there leaves neither it
// nor its temporary file, and the run fails before any data file is asked for.
TEST_F(Ending, AConfigurationFileThatCannotBeWrittenLeavesNoFileBehind) {
  fs::remove(work_ / "kelva.cfg");
  ChildOptions o = options();
  o.file_size_limit = 100;  // kelva.cfg has 17 lines of up to 26 characters
  const ChildResult r = run("0\n" + kConfigAnswers + "site01\nSTOP\n", o);
  EXPECT_EQ(2, r.status);
  EXPECT_EQ("kelva: cannot write kelva.cfg: File too large\n", r.err);
  EXPECT_EQ(std::string::npos, r.out.find("Give data filename"));
  EXPECT_EQ(Names{}, new_files());
}

// A working folder where no file can be created: the questions are not asked at all.
TEST_F(Ending, AFolderWhereNoConfigurationFileCanBeCreatedAsksNoQuestion) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may create files in any folder";
  fs::remove(work_ / "kelva.cfg");
  fs::permissions(work_, fs::perms::owner_write, fs::perm_options::remove);
  const ChildResult r = run("0\n" + kConfigAnswers);
  fs::permissions(work_, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(2, r.status);
  EXPECT_EQ("kelva: cannot create kelva.cfg: Permission denied\n", r.err);
  EXPECT_EQ(std::string::npos, r.out.find("Are longitudes in degrees EAST"));
  EXPECT_EQ(Names{}, new_files());
}

// Each interrupt during pass 3 (at the TF question of site02) names the files not written,
// leaves no temporary file, and ends the program by its signal.
TEST_F(Ending, AnInterruptDuringThePassesNamesTheFilesNotWritten) {
  for (const int s : {SIGINT, SIGTERM, SIGHUP}) {
    for (const char* edi : {"site01.edi", "site02.edi", "site03.edi"}) fs::remove(work_ / edi);
    Child child(options());
    child.send(kAnswers.substr(0, kAnswers.find("site02t")));
    ASSERT_TRUE(child.wait_for_output(kTfQuestion));
    ASSERT_TRUE(child.wait_for_output(kTfQuestion));
    child.signal(s);
    const ChildResult r = child.finish();
    EXPECT_EQ(128 + s, r.status) << s;
    EXPECT_EQ("kelva: interrupted: 2 of 3 EDI files were not written (site02.edi site03.edi)\n",
              r.err);
    EXPECT_TRUE(complete("site01.edi"));
    EXPECT_EQ(Names{"site01.edi"}, new_files());
  }
}

// A rerun with --replace interrupted at the TF question of site02: site01 has its new EDI file,
// and the EDI files of the earlier run for site02 and site03 stand as they were, byte for byte.
TEST_F(Ending, AnInterruptedReplaceLeavesTheOldFilesOfTheSitesNotYetWritten) {
  for (const char* edi : {"site01.edi", "site02.edi", "site03.edi"}) {
    std::ofstream(work_ / edi) << "the EDI file " << edi << " of an earlier run\n";
  }
  ChildOptions o = options();
  o.arguments = {"--replace", "site01", "site02", "site03"};
  Child child(o);
  child.send("0\nsite01t.dat\n");
  ASSERT_TRUE(child.wait_for_output(kTfQuestion));
  ASSERT_TRUE(child.wait_for_output(kTfQuestion));
  child.signal(SIGTERM);
  const ChildResult r = child.finish();
  EXPECT_EQ(128 + SIGTERM, r.status);
  EXPECT_EQ("kelva: interrupted: 2 of 3 EDI files were not written (site02.edi site03.edi)\n",
            r.err);
  EXPECT_TRUE(complete("site01.edi"));
  EXPECT_EQ("the EDI file site02.edi of an earlier run\n", file("site02.edi"));
  EXPECT_EQ("the EDI file site03.edi of an earlier run\n", file("site03.edi"));
  EXPECT_EQ((Names{"site01.edi", "site02.edi", "site03.edi"}), new_files());
}

// A file put under the name of one of the run's EDI files while the run waits at a TF question:
// the run fails at that site, and the file found is left as it is.
struct Meddling {
  const char* what;
  const char* answers_before;  // up to the TF question at which the file appears
  const char* file;
  const char* err;
};

class EdiFileAppeared : public Ending, public testing::WithParamInterface<Meddling> {};

TEST_P(EdiFileAppeared, IsAFailureAndTheFileFoundIsLeftAsItIs) {
  const Meddling& c = GetParam();
  Child child(options());
  child.send(c.answers_before);
  ASSERT_TRUE(child.wait_for_output(kTfQuestion));
  if (std::string(c.file) == "site02.edi") {
    ASSERT_TRUE(child.wait_for_output(kTfQuestion));  // the question of the second site
  }
  std::ofstream(work_ / c.file) << "a file of someone else\n";
  child.send(kAnswers.substr(kAnswers.find(std::string(c.file).substr(0, 6) + "t")));
  const ChildResult r = child.finish();
  EXPECT_EQ(2, r.status);
  EXPECT_EQ(c.err, r.err);
  EXPECT_EQ("a file of someone else\n", file(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    Meddlings, EdiFileAppeared,
    testing::Values(
        Meddling{"AtTheSiteInHand", "0\nsite01\nsite02\nsite03\nSTOP\n", "site01.edi",
                 "kelva: EDI file site01.edi exists already; it is left as it is\n"
                 "kelva: failed: 3 of 3 EDI files were not written (site01.edi site02.edi "
                 "site03.edi)\n"},
        Meddling{"AtALaterSite", "0\nsite01\nsite02\nsite03\nSTOP\nsite01t.dat\n", "site02.edi",
                 "kelva: EDI file site02.edi exists already; it is left as it is\n"
                 "kelva: failed: 2 of 3 EDI files were not written (site02.edi site03.edi)\n"}),
    [](const testing::TestParamInfo<Meddling>& param) { return std::string(param.param.what); });

// With --replace the files replaced are those that stood when the run began: a file that
// appears under an EDI file's name meanwhile, or that takes the place of the one that stood, is
// a failure that names it, and it is left as it is.
TEST_F(Ending, AReplaceRunReplacesOnlyTheFilesThatStoodAtItsStart) {
  const std::string answers = "0\nsite01t.dat\nsite02t.dat\nsite03t.dat\n";
  for (const bool stood : {false, true}) {
    for (const char* edi : {"site01.edi", "site02.edi", "site03.edi"}) fs::remove(work_ / edi);
    if (stood) std::ofstream(work_ / "site02.edi") << "the EDI file of an earlier run\n";
    ChildOptions o = options();
    o.arguments = {"--replace", "site01", "site02", "site03"};
    Child child(o);
    child.send(answers.substr(0, answers.find("site02t")));
    ASSERT_TRUE(child.wait_for_output(kTfQuestion));
    ASSERT_TRUE(child.wait_for_output(kTfQuestion));  // site02's: site01 is in place
    fs::remove(work_ / "site02.edi");
    std::ofstream(work_ / "site02.edi") << "a file of someone else\n";
    child.send(answers.substr(answers.find("site02t")));
    const ChildResult r = child.finish();
    EXPECT_EQ(2, r.status) << stood;
    EXPECT_EQ(stood ? "kelva: EDI file site02.edi is another file than the one that stood there "
                      "when the run began; it is left as it is\n"
                      "kelva: failed: 2 of 3 EDI files were not written (site02.edi site03.edi)\n"
                    : "kelva: EDI file site02.edi exists already; it is left as it is\n"
                      "kelva: failed: 2 of 3 EDI files were not written (site02.edi site03.edi)\n",
              r.err);
    EXPECT_EQ("a file of someone else\n", file("site02.edi"));
    EXPECT_TRUE(complete("site01.edi"));
  }
}

// A file replaced keeps its permission bits: one made read-only stays read-only.
TEST_F(Ending, AReplacedEdiFileKeepsItsPermissions) {
  ASSERT_EQ(0, run(kAnswers).status);
  struct stat before {};
  ASSERT_EQ(0, ::stat((work_ / "site01.edi").c_str(), &before));
  fs::permissions(work_ / "site01.edi", fs::perms::owner_read, fs::perm_options::replace);
  fs::permissions(work_ / "site02.edi",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                      fs::perms::others_read,
                  fs::perm_options::replace);
  ChildOptions o = options();
  o.arguments = {"--replace"};
  const ChildResult r = run(kAnswers, o);
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(fs::perms::owner_read, fs::status(work_ / "site01.edi").permissions());
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read,
            fs::status(work_ / "site02.edi").permissions());
  EXPECT_TRUE(complete("site01.edi"));
  struct stat after {};
  ASSERT_EQ(0, ::stat((work_ / "site01.edi").c_str(), &after));
  EXPECT_NE(before.st_ino, after.st_ino);  // a new file in its place
}

// A question that the print level hides is still shown to a person at a terminal, on standard
// error, so that no run waits without a word; standard output has no question.
TEST_F(Ending, AQuestionHiddenByThePrintLevelIsShownOnStandardErrorAtATerminal) {
  ChildOptions o = options();
  o.stdin_terminal = true;
  o.arguments = {"-q", "site01"};
  Child child(o);
  ASSERT_TRUE(child.wait_for_error(" Give tf data filename (STOP to stop) [default: stop] >"));
  child.send("site01t.dat\n");
  ASSERT_TRUE(child.wait_for_output(" Wrote site01.edi"));
  const ChildResult r = child.finish();
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(" Give tf data filename (STOP to stop) [default: stop] >", r.err);
  EXPECT_EQ(std::string::npos, r.out.find("Give tf data filename"));
}

// The temporary files that a killed run left are removed by the next run in that folder, with
// one warning; one that another program holds, and a file of another name, stay.
TEST_F(Ending, TheTemporaryFilesOfAKilledRunAreRemovedByTheNextRun) {
  const timeval old[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
  for (const char* name : {".kelva-4242-0", ".kelva-4242-1", ".kelva-4243-0", ".kelva-notes"}) {
    std::ofstream(work_ / name) << "part of an EDI file\n";
    ::utimes((work_ / name).c_str(), old);
  }
  const int holder = ::open((work_ / ".kelva-4243-0").c_str(), O_WRONLY);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  ASSERT_EQ(0, ::fcntl(holder, F_OFD_SETLK, &lock));
  const ChildResult r = run(kAnswers);
  ::close(holder);
  EXPECT_EQ(0, r.status);
  EXPECT_TRUE(r.err ==
                  "kelva: warning: removed 2 temporary files that a run which was killed "
                  "left behind (.kelva-4242-0 .kelva-4242-1)\n" ||
              r.err ==
                  "kelva: warning: removed 2 temporary files that a run which was killed "
                  "left behind (.kelva-4242-1 .kelva-4242-0)\n")
      << r.err;
  EXPECT_EQ((Names{".kelva-4243-0", ".kelva-notes", "site01.edi", "site02.edi", "site03.edi"}),
            new_files());
}

// A survey folder that takes no file (no user may create one in /proc) is found before the
// first site: nothing is written.
TEST_F(Ending, ASurveyFolderThatTakesNoFileFailsBeforeTheFirstSite) {
  if (!fs::is_directory("/proc")) GTEST_SKIP() << "no /proc here";
  ChildOptions o = options();
  o.arguments = {"-q", "--survey=/proc", "--tf-name=%t.dat", "site01", "site02", "site03"};
  const ChildResult r = run("", o);
  EXPECT_EQ(2, r.status);
  EXPECT_EQ(0u, r.err.find("kelva: cannot write into the survey folder /proc: ")) << r.err;
  EXPECT_EQ(Names{}, new_files());
}

// More data files through the dialogue than a run takes: the first 1000 are converted, and the
// others are named on standard error with status 1.
TEST_F(Ending, DataFilesBeyondTheThousandthAreNamedAndTheStatusIsOne) {
  std::string cfg = file("kelva.cfg");
  cfg.replace(cfg.find("TFDATA   =T"), 11, "TFDATA   =F");
  std::ofstream(work_ / "kelva.cfg") << cfg;
  const std::string site = file("site01.dat");
  std::string answers = "-1\n";
  for (int i = 1; i <= 1005; ++i) {
    const std::string station = "s" + std::to_string(10000 + i);
    std::string text = site;
    text.replace(text.find("\nsite01\n"), 8, "\n" + station + "\n");
    std::ofstream(work_ / (station + ".dat")) << text;
    answers += station + "\n";
  }
  const ChildResult r = run(answers + "STOP\n");
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(
      "kelva: 5 data files were not converted: a run takes at most 1000 (s11001.dat "
      "s11002.dat s11003.dat s11004.dat s11005.dat)\n",
      r.err);
  EXPECT_TRUE(complete("s11000.edi"));
  EXPECT_FALSE(exists("s11001.edi"));
}

// A data file that is gone when pass 3 reopens it: the dialogue's lines and a stop.
TEST_F(Ending, ADataFileDeletedWhileTheRunWaitsIsAStop) {
  Child child(options());
  child.send(kAnswers.substr(0, kAnswers.find("site01t")));
  ASSERT_TRUE(child.wait_for_output(kTfQuestion));
  fs::remove(work_ / "site02.dat");
  child.send(kAnswers.substr(kAnswers.find("site01t")));
  const ChildResult r = child.finish();
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(
      "No such file or directory\n"
      "kelva: stopped: 2 of 3 EDI files were not written (site02.edi site03.edi): cannot open "
      "data file site02.dat again: No such file or directory\n",
      r.err);
  EXPECT_NE(std::string::npos,
            r.out.find(" IOFILE: error opening file; chan =  4; file = site02.dat ; iostat ="));
}

}  // namespace
}  // namespace kelva::e2e
