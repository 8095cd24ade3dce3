#include "driver/edi_record.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/console.hpp"
#include "textio/outcome.hpp"

namespace kelva::driver {
namespace {

namespace fs = std::filesystem;

class Record : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_);
    fs::current_path(dir_);  // short names in the messages
  }
  void TearDown() override {
    fs::current_path(start_);
    fs::remove_all(dir_);
  }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  static std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Creates the EDI files `names` in order, each written and closed as in pass 1.
  void create(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      record_.create(name).write_line(">HEAD");
      record_.close();
    }
  }
  void complete(std::size_t index) {
    record_.reopen(con_, index).write_line(">END");
    record_.close_complete();
  }
  std::string failure_of_reopen(std::size_t index) {
    try {
      record_.reopen(con_, index).write_line("appended");
      record_.close();
    } catch (const IoFailure& e) {
      return e.what();
    }
    return "(no failure)";
  }

  const fs::path start_ = fs::current_path();
  std::string dir_ = testing::TempDir() + "kelva_record_" + std::to_string(::getpid());
  EdiRecord record_;
  std::istringstream in_;
  std::ostringstream out_, err_;
  console::Console con_{in_, out_, err_};
};

// What is left is told by the files still incomplete among those created, in their order.
TEST_F(Record, TellsWhatTheRunLeavesBehind) {
  EXPECT_EQ("no EDI file was created", record_.left_behind());
  EXPECT_FALSE(record_.any_created());
  create({"s1.edi"});
  EXPECT_TRUE(record_.any_created());
  EXPECT_EQ("1 of 1 EDI file is incomplete (s1.edi): delete it before running again",
            record_.left_behind());
  complete(0);
  EXPECT_EQ("the EDI file it created is complete", record_.left_behind());
  create({"s2.edi", "s3.edi"});
  EXPECT_EQ("2 of 3 EDI files are incomplete (s2.edi s3.edi): delete them before running again",
            record_.left_behind());
  complete(1);
  EXPECT_EQ("1 of 3 EDI files is incomplete (s3.edi): delete it before running again",
            record_.left_behind());
  complete(2);
  EXPECT_EQ("all 3 EDI files it created are complete", record_.left_behind());
  EXPECT_EQ(">HEAD\n>END\n", contents("s2.edi"));
}

TEST_F(Record, NamesTheFirstTenIncompleteFilesAndCountsTheRest) {
  for (int i = 1; i <= 13; ++i) {
    record_.create("s" + std::to_string(i) + ".edi");
    record_.close();
  }
  complete(0);
  EXPECT_EQ("12 of 13 EDI files are incomplete (s2.edi s3.edi s4.edi s5.edi s6.edi s7.edi "
            "s8.edi s9.edi s10.edi s11.edi and 2 more): delete them before running again",
            record_.left_behind());
}

// Whatever now stands under the name of an EDI file of the run is left as it is, and is no
// longer counted among the run's files.
TEST_F(Record, AReopenFindsOnlyTheFileTheRunCreated) {
  create({path("s1.edi").c_str(), path("s2.edi").c_str(), path("s3.edi").c_str()});

  std::ofstream(path("stranger")) << "stranger\n";
  fs::rename(path("stranger"), path("s1.edi"));
  fs::remove(path("s2.edi"));
  fs::remove(path("s3.edi"));
  ASSERT_EQ(::mkfifo(path("s3.edi").c_str(), 0600), 0);  // no reader: the open does not wait

  const std::string replaced = " is not the file this run created: it was replaced meanwhile, "
                               "and nothing was appended to it";
  EXPECT_EQ("EDI file " + path("s1.edi") + replaced, failure_of_reopen(0));
  EXPECT_EQ("EDI file " + path("s2.edi") + " is gone: it was deleted or renamed meanwhile",
            failure_of_reopen(1));
  EXPECT_EQ("EDI file " + path("s3.edi") + replaced, failure_of_reopen(2));
  EXPECT_EQ("stranger\n", contents(path("s1.edi")));
  EXPECT_FALSE(fs::exists(path("s2.edi")));
  EXPECT_EQ("no EDI file of this run is left", record_.left_behind());
  EXPECT_EQ("", out_.str());
}

// A deleted file's device and inode may be given to the next file made under its name; such a
// newcomer has another length than the run left its file at, so it is taken for a stranger. A
// file cut in place stands for it here, as the reuse cannot be made to happen at will.
TEST_F(Record, AReopenFindsAFileOfAnotherLengthUnderTheSameIdentity) {
  create({path("s1.edi").c_str()});
  fs::resize_file(path("s1.edi"), 2);
  EXPECT_EQ("EDI file " + path("s1.edi") +
                " is not the file this run created: it was replaced meanwhile, and nothing was "
                "appended to it",
            failure_of_reopen(0));
  EXPECT_EQ(">H", contents(path("s1.edi")));
}

// A file replaced while it is open is found at its close: what was written went elsewhere.
TEST_F(Record, ACloseFindsAFileReplacedWhileItWasWritten) {
  record_.create(path("s1.edi")).write_line(">HEAD");
  record_.close();
  record_.reopen(con_, 0).write_line(">END");
  std::ofstream(path("stranger")) << "stranger\n";
  fs::rename(path("stranger"), path("s1.edi"));
  try {
    record_.close_complete();
    ADD_FAILURE() << "no failure";
  } catch (const IoFailure& e) {
    EXPECT_EQ("EDI file " + path("s1.edi") +
                  " was replaced or removed while this run wrote it: what was written is lost",
              std::string(e.what()));
  }
  EXPECT_EQ("stranger\n", contents(path("s1.edi")));
  EXPECT_EQ("no EDI file of this run is left", record_.left_behind());
  record_.close();  // nothing open any more
}

}  // namespace
}  // namespace kelva::driver
