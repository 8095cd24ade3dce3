// Whole runs that need more set-up than a case folder gives: standard output on a full device
// or a broken pipe, a file-size limit, files that are not regular files, a memory limit,
// interrupts, and files changed while the run waits for an answer. Each runs the real program
// on the example survey (three sites with TF data files) in a fresh folder.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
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
const std::string kAnswers = "0\nsite01\nsite02\nsite03\nSTOP\nsite01t.dat\nsite02t.dat\nsite03t.dat\n";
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
// next question, and the line names the EDI files it leaves incomplete.
TEST_F(Ending, AReaderThatLeavesInPassThreeEndsTheRunAndTheIncompleteFilesAreNamed) {
  // The TF answers follow only once the reader is gone, so the run cannot complete before.
  Child child(options());
  child.send("0\nsite01\nsite02\nsite03\nSTOP\n");
  ASSERT_TRUE(child.wait_for_output(kTfQuestion));
  child.close_output();
  child.send("site01t.dat\nsite02t.dat\nsite03t.dat\n");
  const ChildResult r = child.finish();
  EXPECT_EQ(2, r.status);
  EXPECT_EQ("kelva: cannot write to standard output: Broken pipe\n"
            "kelva: failed: 2 of 3 EDI files are incomplete (site02.edi site03.edi): delete them "
            "before running again\n",
            r.err);
  EXPECT_TRUE(complete("site01.edi"));
  EXPECT_FALSE(complete("site02.edi"));
}

// STOP at the TF question leaves the MT section of site01 in the file's buffer; with the file
// at its size limit, the close on the way out fails, and the run fails instead of stopping.
TEST_F(Ending, AStopOnAFullDiskIsAFailure) {
  const std::string stop = "0\nsite01\nSTOP\nSTOP\n";
  const ChildResult unlimited = run(stop);
  ASSERT_EQ(1, unlimited.status) << unlimited.err;
  const std::size_t passes_one_and_two = file("site01.edi").find(">=MTSECT");
  ASSERT_NE(std::string::npos, passes_one_and_two);
  fs::remove(work_ / "site01.edi");

  ChildOptions o = options();
  o.file_size_limit = passes_one_and_two + 10;
  const ChildResult r = run(stop, o);
  EXPECT_EQ(2, r.status);
  EXPECT_EQ("kelva: cannot write to file site01.edi: File too large\n"
            "kelva: failed: 1 of 1 EDI file is incomplete (site01.edi): delete it before running "
            "again\n",
            r.err);
  EXPECT_EQ(unlimited.out, r.out);
  EXPECT_EQ(passes_one_and_two + 10, file("site01.edi").size());
}

// Files that are not regular files are turned down at the open, which never waits.
struct Refusal {
  const char* what;
  const char* name;       // made in the working folder
  bool fifo;              // a named pipe, else a link to /dev/zero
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
  EXPECT_EQ("kelva: interrupted: no EDI file was created\n", r.err);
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

// Each interrupt during pass 3 (at the TF question of site02) names the incomplete files and
// ends the program by its signal.
TEST_F(Ending, AnInterruptDuringThePassesNamesTheIncompleteFiles) {
  for (const int s : {SIGINT, SIGTERM, SIGHUP}) {
    for (const char* edi : {"site01.edi", "site02.edi", "site03.edi"}) fs::remove(work_ / edi);
    Child child(options());
    child.send(kAnswers.substr(0, kAnswers.find("site02t")));
    ASSERT_TRUE(child.wait_for_output(kTfQuestion));
    ASSERT_TRUE(child.wait_for_output(kTfQuestion));
    child.signal(s);
    const ChildResult r = child.finish();
    EXPECT_EQ(128 + s, r.status) << s;
    EXPECT_EQ("kelva: interrupted: 2 of 3 EDI files are incomplete (site02.edi site03.edi): "
              "delete them before running again\n",
              r.err);
    EXPECT_TRUE(complete("site01.edi"));
  }
}

// What is done to an EDI file of the run while it waits at the TF question of site01.
struct Meddling {
  const char* what;
  const char* file;
  bool replace;  // by another file, else deleted
  const char* err;
};

class EdiFileChanged : public Ending, public testing::WithParamInterface<Meddling> {};

TEST_P(EdiFileChanged, IsAFailureAndTheFileFoundIsLeftAsItIs) {
  const Meddling& c = GetParam();
  Child child(options());
  child.send(kAnswers.substr(0, kAnswers.find("site01t")));
  ASSERT_TRUE(child.wait_for_output(kTfQuestion));
  const fs::path edi = work_ / c.file;
  if (c.replace) {
    std::ofstream(work_ / "stranger") << "a file of someone else\n";
    fs::rename(work_ / "stranger", edi);
  } else {
    fs::remove(edi);
  }
  child.send(kAnswers.substr(kAnswers.find("site01t")));
  const ChildResult r = child.finish();
  EXPECT_EQ(2, r.status);
  EXPECT_EQ(c.err, r.err);
  if (c.replace) {
    EXPECT_EQ("a file of someone else\n", file(c.file));
  } else {
    EXPECT_FALSE(exists(c.file));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Meddlings, EdiFileChanged,
    testing::Values(
        Meddling{"NextSiteReplaced", "site02.edi", true,
                 "kelva: EDI file site02.edi is not the file this run created: it was replaced "
                 "meanwhile, and nothing was appended to it\n"
                 "kelva: failed: 1 of 2 EDI files is incomplete (site03.edi): delete it before "
                 "running again\n"},
        Meddling{"NextSiteDeleted", "site02.edi", false,
                 "kelva: EDI file site02.edi is gone: it was deleted or renamed meanwhile\n"
                 "kelva: failed: 1 of 2 EDI files is incomplete (site03.edi): delete it before "
                 "running again\n"},
        Meddling{"OpenFileReplaced", "site01.edi", true,
                 "kelva: EDI file site01.edi was replaced or removed while this run wrote it: "
                 "what was written is lost\n"
                 "kelva: failed: 2 of 2 EDI files are incomplete (site02.edi site03.edi): delete "
                 "them before running again\n"}),
    [](const testing::TestParamInfo<Meddling>& param) { return std::string(param.param.what); });

// A data file that is gone when pass 3 reopens it: the dialogue's lines and a stop.
TEST_F(Ending, ADataFileDeletedWhileTheRunWaitsIsAStop) {
  Child child(options());
  child.send(kAnswers.substr(0, kAnswers.find("site01t")));
  ASSERT_TRUE(child.wait_for_output(kTfQuestion));
  fs::remove(work_ / "site02.dat");
  child.send(kAnswers.substr(kAnswers.find("site01t")));
  const ChildResult r = child.finish();
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("No such file or directory\n"
            "kelva: stopped: 2 of 3 EDI files are incomplete (site02.edi site03.edi): delete "
            "them before running again\n",
            r.err);
  EXPECT_NE(std::string::npos,
            r.out.find(" IOFILE: error opening file; chan =  4; file = site02.dat ; iostat ="));
}

}  // namespace
}  // namespace kelva::e2e
