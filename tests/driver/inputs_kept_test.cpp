// The files a run writes, told from a TF data file however its name spells them, and the data
// files of the list that are another site's TF data file.
#include "driver/inputs_kept.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "temp_folder.hpp"

namespace kelva::driver {
namespace {

using test_support::TempFolder;

// Two sites in `folder`: s01.edi stands already, s02.edi is yet to be written.
RunState two_sites(const TempFolder& folder) {
  RunState run;
  for (const char* name : {"s01", "s02"}) {
    Site site;
    site.fin = folder.file(std::string(name) + ".dat");
    site.fedi = folder.file(std::string(name) + ".edi");
    run.sites.push_back(site);
  }
  folder.write("s01.edi", "written before\n");
  return run;
}

TEST(RunOutputs, AreToldHoweverTheNameSpellsThem) {
  TempFolder folder;
  const RunOutputs outputs(two_sites(folder));
  folder.write("other.dat", "a TF data file\n");
  ASSERT_EQ(0, ::link(folder.file("s01.edi").c_str(), folder.file("hard.tf").c_str()));
  ASSERT_EQ(0, ::symlink("s02.edi", folder.file("soft.tf").c_str()));
  const struct {
    std::string path;
    bool written;
  } cases[] = {
      {folder.file("s01.edi"), true},     // as the run names it
      {folder.file("./s02.edi"), true},   // another spelling of its folder
      {folder.file("hard.tf"), true},     // the same file as one that stood
      {folder.file("other.dat"), false},  // a file of its own
      {folder.file("s03.edi"), false},    // a name the run does not write
  };
  for (const auto& c : cases) EXPECT_EQ(c.written, outputs.holds(c.path)) << c.path;
  // A link to an EDI file the run puts in place later leads nowhere before, and to it then.
  EXPECT_FALSE(outputs.holds(folder.file("soft.tf")));
  folder.write("s02.edi", "written since\n");
  EXPECT_TRUE(outputs.holds(folder.file("soft.tf")));
}

TEST(TfFilesListed, ADataFileThatIsAnotherSitesTfDataFileIsRefusedNamingBoth) {
  TempFolder folder;
  RunState run = two_sites(folder);
  run.settings.tfdata = true;
  run.settings.tfinmt = false;
  folder.write("s01.dat", "site 1\n");
  folder.write("s02.dat", "site 2\n");
  run.tf_name_pattern = "%.dat";  // each site's own data file: read twice, harmless
  EXPECT_NO_THROW(check_tf_files_are_not_listed(run));
  ASSERT_EQ(0, ::symlink("s01.dat", folder.file("s02t.dat").c_str()));
  run.tf_name_pattern = "%t.dat";  // s02's TF data file is s01.dat
  try {
    check_tf_files_are_not_listed(run);
    FAIL() << "not refused";
  } catch (const IoFailure& failure) {
    EXPECT_NE(std::string::npos, std::string(failure.what())
                                     .find(folder.file("s01.dat") + " is the TF data file of " +
                                           folder.file("s02.dat")))
        << failure.what();
  }
}

}  // namespace
}  // namespace kelva::driver
