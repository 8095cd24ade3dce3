// The passes over the sites: what the first two show without opening anything, and the last one
// writing each EDI file whole, never over a file, and stopping or failing without leaving one.
#include "driver/run_passes.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "driver/edi_names_check.hpp"
#include "driver/run_types.hpp"
#include "driver/stop.hpp"
#include "temp_folder.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/console/console.hpp"

namespace kelva::driver {
namespace {

using test_support::TempFolder;

// One complete station file: an information line, four header lines, the station line, and a ZXY
// block that announces two periods and gives two rows. Those two rows become "NFREQ=    2" in the
// EDI file, and the stop test cuts the text at "ZXY" to put a longer block in their place.
const std::string kDataFile =
    "# test station\n"
    ">AZIMUTH   =        10.0\n"
    ">LATITUDE  =     48.5000\n"
    ">LONGITUDE =    -81.5000\n"
    ">ELEVATION =        95.5\n"
    "SITE01\n"
    "ZXY\n2\n0.01 0.05 0.04 0.001 1\n0.1 0.02 0.015 0.0005 1\n";

class Passes : public testing::Test {
 protected:
  // Builds by hand the state the passes start from, so that each can be run alone. No data file is
  // written here: a test that needs one writes it itself. The response types are derived from the
  // settings, so tfdata has to be set before them.
  Passes() {
    run_.settings.tfdata = false;
    run_.types = response_types(run_.settings);
    run_.start_time = "Fri Dec 25 06:00:00 2026";
    Site site;
    site.fin = folder_.file("site01.dat");
    site.fedi = edi_name(site.fin);
    site.station = "site01";  // as the data file's station line gives it
    site.position = {48.5f, -81.5f, 95.5f};
    site.info_records = {textio::fixed("# test station", 80)};
    run_.sites.push_back(site);
    // The ledger has to know the expected EDI file before the last pass; it is what "1 of 1" is
    // counted against when that file is not written.
    ledger_.expect({edi_path()});
  }

  std::string edi_path() const { return folder_.file("site01.edi"); }
  std::string shown() const { return out_.str(); }

  TempFolder folder_;
  RunState run_;
  EdiLedger ledger_;
  std::istringstream in_;
  std::ostringstream out_, err_;
  console::Console con_{in_, out_, err_};
};

TEST_F(Passes, TheFirstTwoShowTheLinesOfOpeningTheDataFileAgainWithoutOpeningIt) {
  // No data file stands under the name: nothing is opened, the lines are as they were.
  con_.print_level = messages::PrintLevel::findings;
  pass_head(con_, run_);
  pass_definemeas(con_, run_);
  // The coordinates can only come from the position set in the fixture, as there is no file to
  // read. REFLOC and the site's own line agree because the run has a single site.
  EXPECT_EQ(
      " iofile: entered with key =     2\n"
      " iofile: entered with key =     2\n"
      " Lat/long of REFLOC=   48.50000      -81.50000    \n"
      " Lat/long=   48.50000      -81.50000    \n",
      shown());
  // The "#" and the padding of the 80-column record are gone; the last pass writes the line in
  // this form below >HEAD.
  EXPECT_EQ(std::vector<std::string>{" test station"}, run_.sites[0].info_lines);
  EXPECT_TRUE(folder_.names().empty());
}

TEST_F(Passes, ADataFileThatEndedInsideItsInformationLinesFailsInPassOne) {
  // False says that the data file ran out before another line closed its information lines. Pass
  // one fails on this flag alone, without looking at the file.
  run_.sites[0].info_ended_by_line = false;
  try {
    pass_head(con_, run_);
    ADD_FAILURE() << "no failure";
  } catch (const IoFailure& e) {
    EXPECT_EQ("data file " + folder_.file("site01.dat") +
                  " ended while its information lines were copied into " + edi_path(),
              std::string(e.what()));
  }
}

TEST_F(Passes, TheLastWritesEachEdiFileWholeAndLeavesNothingElse) {
  folder_.write("site01.dat", kDataFile);
  pass_head(con_, run_);
  pass_definemeas(con_, run_);
  pass_sections(con_, run_, ledger_);
  const std::string edi = TempFolder::read(edi_path());
  EXPECT_EQ(0u, edi.find(">HEAD\n \nDATAID=\""));
  EXPECT_NE(std::string::npos, edi.find("\n test station\n \n-\n \n>=DEFINEMEAS\n"));
  EXPECT_NE(std::string::npos, edi.find("\n>=MTSECT\nNFREQ=    2\n"));
  // ">END\n" is 5 characters long, so a last match at size - 5 means that nothing follows the end
  // mark.
  EXPECT_EQ(edi.size() - 5, edi.rfind(">END\n"));
  EXPECT_EQ((std::vector<std::string>{"site01.dat", "site01.edi"}), folder_.names());
  EXPECT_EQ("the EDI file was written", ledger_.left_behind());
  EXPECT_NE(std::string::npos, shown().find(" Wrote " + textio::fixed(edi_path(), 80) + "\n"));
}

// A file that appears after the names were checked is never overwritten.
TEST_F(Passes, AnEdiFileThatAppearedMeanwhileIsAFailureAndStaysUntouched) {
  folder_.write("site01.dat", kDataFile);
  folder_.write("site01.edi", "precious\n");
  try {
    pass_sections(con_, run_, ledger_);
    ADD_FAILURE() << "no failure";
  } catch (const IoFailure& e) {
    EXPECT_EQ("EDI file " + edi_path() + " exists already; it is left as it is",
              std::string(e.what()));
  }
  EXPECT_EQ("precious\n", TempFolder::read(edi_path()));
  EXPECT_EQ((std::vector<std::string>{"site01.dat", "site01.edi"}), folder_.names());
  // The ledger counts what the run itself wrote: a file stands under the name, yet it is reported
  // as not written.
  EXPECT_EQ("1 of 1 EDI file was not written (" + edi_path() + ")", ledger_.left_behind());
}

TEST_F(Passes, ADataFileThatDoesNotOpenAgainStopsWithoutAnEdiFile) {
  // The fixture wrote no data file, so opening it fails here; the reason is shown on the console
  // and the run ends by StopRun.
  EXPECT_THROW(pass_sections(con_, run_, ledger_), StopRun);
  EXPECT_EQ(0u, shown().find(" IOFILE: error opening file; chan =  4; file = " +
                             folder_.file("site01.dat") + " "));
  EXPECT_TRUE(folder_.names().empty());
}

TEST_F(Passes, AStopOfTheConversionLeavesNoEdiFile) {
  // 201 periods in an impedance block stop the run.
  std::string data = kDataFile.substr(0, kDataFile.find("ZXY")) + "ZXY\n201\n";
  // All 201 announced rows do follow, so the stop comes from the limit of 200 and not from a block
  // that ends early.
  for (int i = 1; i <= 201; ++i) data += std::to_string(i) + " 1 1 1 1\n";
  folder_.write("site01.dat", data);
  EXPECT_THROW(pass_sections(con_, run_, ledger_), StopRun);
  EXPECT_NE(std::string::npos, shown().find(" Number of data too large: MAXF =   200\n"));
  EXPECT_EQ(std::vector<std::string>{"site01.dat"}, folder_.names());
}

}  // namespace
}  // namespace kelva::driver
