#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "driver/edi_record.hpp"
#include "driver/run_passes.hpp"
#include "edi/site_names.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"

namespace kelva::driver {
namespace {

namespace fs = std::filesystem;

class Passes : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_);
    Site site;
    site.fin = textio::fixed(dir_ + "/site01.dat", 80);
    site.fedi = edi::edi_name(site.fin);
    site.station = "site01";
    site.lat = 48.5f;
    site.lon = -81.5f;
    run_.sites.push_back(site);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::string edi_path() const { return dir_ + "/site01.edi"; }
  void write_data_file() const {
    std::ofstream(dir_ + "/site01.dat") << ">LATITUDE  =     48.5000\nsite01\n";
  }

  std::string dir_ = testing::TempDir() + "kelva_passes_" + std::to_string(::getpid());
  RunState run_;
  EdiRecord edi_files_;
  std::istringstream in_;
  std::ostringstream out_, err_;
  console::Console con_{in_, out_, err_};
};

// A file that appears after the names were checked is still never overwritten.
TEST_F(Passes, AnExistingEdiFileIsAFailureAndStaysUntouched) {
  std::ofstream(dir_ + "/site01.dat") << ">LATITUDE  =     48.5000\n";
  std::ofstream(edi_path()) << "precious\n";
  try {
    pass_head(con_, run_, edi_files_);
    ADD_FAILURE() << "no failure";
  } catch (const IoFailure& e) {
    EXPECT_EQ("EDI file " + edi_path() + " exists already; it is left as it is",
              std::string(e.what()));
  }
  EXPECT_EQ("precious\n", contents(edi_path()));
  EXPECT_EQ("no EDI file was created", edi_files_.left_behind());
}

TEST_F(Passes, ADataFileThatDoesNotReopenStops) {
  // No data file: the EDI file is created first, then the reopen fails without a question.
  EXPECT_THROW(pass_head(con_, run_, edi_files_), StopRun);
  EXPECT_TRUE(fs::exists(edi_path()));
  EXPECT_EQ(0, out_.str().find(" IOFILE: error opening file; chan =  4; file = " + dir_ +
                               "/site01.dat "));
  EXPECT_EQ("1 of 1 EDI file is incomplete (" + edi_path() + "): delete it before running again",
            edi_files_.left_behind());
}

// Every descriptor below a low limit in use, for as long as it lives.
class NoDescriptorLeft {
 public:
  NoDescriptorLeft() {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit low = saved_;
    low.rlim_cur = 64;
    ::setrlimit(RLIMIT_NOFILE, &low);
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) taken_.push_back(fd);
  }
  ~NoDescriptorLeft() {
    for (const int fd : taken_) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved_);
  }

 private:
  rlimit saved_{};
  std::vector<int> taken_;
};

// The EDI file is the one pass 1 created, but it does not open: a stop with a line that names it.
TEST_F(Passes, AnEdiFileThatDoesNotOpenForAppendingStopsWithItsName) {
  write_data_file();
  pass_head(con_, run_, edi_files_);
  const std::string head = contents(edi_path());
  out_.str("");
  {
    NoDescriptorLeft none;
    EXPECT_THROW(pass_definemeas(con_, run_, edi_files_), StopRun);
    EXPECT_THROW(pass_sections(con_, run_, edi_files_), StopRun);
  }
  const std::string line = " Unable to open EDI file >" + edi_path() +
                           "< for appending: Too many open files\n";
  EXPECT_EQ(line + line, out_.str());
  EXPECT_EQ(head, contents(edi_path()));
}

// A file put in the place of the EDI file while the run waited is left as it is.
TEST_F(Passes, AnEdiFileReplacedAfterPassOneIsAFailureAndTheNewFileStaysUntouched) {
  write_data_file();
  pass_head(con_, run_, edi_files_);
  std::ofstream(dir_ + "/stranger") << "stranger\n";
  fs::rename(dir_ + "/stranger", edi_path());
  try {
    pass_definemeas(con_, run_, edi_files_);
    ADD_FAILURE() << "no failure";
  } catch (const IoFailure& e) {
    EXPECT_EQ("EDI file " + edi_path() + " is not the file this run created: it was replaced " +
                  "meanwhile, and nothing was appended to it",
              std::string(e.what()));
  }
  EXPECT_EQ("stranger\n", contents(edi_path()));
  EXPECT_EQ("no EDI file of this run is left", edi_files_.left_behind());
}

}  // namespace
}  // namespace kelva::driver
