// The sites put out in list order: what an interrupt says the run leaves, and the lines it
// writes out, agree with the files in place at every moment, the one between putting a file in
// place and recording it included.
#include "driver/site_commits.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "driver/edi_ledger.hpp"
#include "driver/site_files.hpp"
#include "temp_folder.hpp"
#include "textio/files/signals.hpp"
#include "textio/files/standard_streams.hpp"
#include "usertext/console/console.hpp"

namespace kelva::driver {
namespace {

using test_support::TempFolder;
using Names = std::vector<std::string>;

void interrupt_after_placing(const std::string& edi_name) {
  if (edi_name == "s2.edi") ::raise(SIGTERM);
}

// In a child working in `folder`, as kelva sets itself up: its standard output is the file
// "log" (the buffer an interrupt writes out), its standard error the file "err". Three sites are
// put out; the interrupt comes right after s2.edi is put in place.
int put_out_three_sites_interrupted(const TempFolder& folder) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(folder.path().c_str()) != 0) ::_exit(100);
    if (std::freopen("err", "w", stderr) == nullptr) ::_exit(101);
    std::FILE* log = std::fopen("log", "w");
    if (log == nullptr) ::_exit(102);
    textio::handle_interrupts();
    textio::DescriptorBuffer out_buffer(::fileno(log), "standard output");
    out_buffer.write_out_on_interrupt();
    std::ostream out(&out_buffer);
    std::istringstream in;
    console::Console con(in, out, std::cerr);
    con.print_level = messages::PrintLevel::quiet;
    EdiLedger ledger;
    ledger.expect({"s1.edi", "s2.edi", "s3.edi"});
    detail::after_placing = interrupt_after_placing;
    textio::WorkerPool pool(1);
    SiteCommits commits(con, ledger, pool, false, "", 2);
    for (std::size_t i = 0; i < 3; ++i) {
      const std::string name = "s" + std::to_string(i + 1) + ".edi";
      SiteOutput site;
      site.lines.line(" >>>>>>>> station ----------->s" + std::to_string(i + 1));
      site.index = i;
      site.edi_name = name;
      StagedSite staged;
      staged.text = std::make_shared<const std::string>(">HEAD\n>END\n");
      textio::WholeFileOutcome outcome;
      staged.edi = textio::StagedFile::stage(name, *staged.text, outcome);
      std::promise<StagedSite> files;
      files.set_value(std::move(staged));
      commits.add(std::move(site), files.get_future());
    }
    commits.settle();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

TEST(SiteCommits, AnInterruptBetweenPlacingAFileAndRecordingItCountsTheFileInPlace) {
  TempFolder folder;
  const int status = put_out_three_sites_interrupted(folder);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(TempFolder::read(folder.file("err")),
            "kelva: interrupted: 1 of 3 EDI files was not written (s3.edi)\n");
  const std::string log = TempFolder::read(folder.file("log"));
  EXPECT_NE(log.find(" Wrote s1.edi"), std::string::npos) << log;
  EXPECT_NE(log.find(" Wrote s2.edi"), std::string::npos) << log;
  EXPECT_EQ(log.find("s3"), std::string::npos) << log;
  EXPECT_EQ(log.back(), '\n');
  EXPECT_EQ(TempFolder::read(folder.file("s2.edi")), ">HEAD\n>END\n");
  EXPECT_EQ(folder.names(), (Names{"err", "log", "s1.edi", "s2.edi"}));
}

}  // namespace
}  // namespace kelva::driver
