/*
 * Runs the way from an EDI file to a picture on disk: the name of the picture, the plot itself,
 * and what is left when it fails. plot_edi_file reads and writes files, while plot_text here
 * stages a picture from text in memory with stage_edi_text and then puts it in place with
 * place_picture. Both ways must give the same bytes. Each test that writes uses a TempFolder,
 * whose list of names also shows stray files.
 */
#include "plot/plot.hpp"

#include <gtest/gtest.h>

#include <string>

#include "plot/number_text.hpp"
#include "plot/svg_file.hpp"
#include "plot_fixture.hpp"
#include "textio/files/outcome.hpp"

namespace kelva::plot {
namespace {

TEST(PlotFile, ThePicturePathOfAnEdiFile) {
  struct Case {
    std::string edi, folder, svg;
  };
  // Only the last type goes, in either case, and only if it is EDI; a name that is nothing but
  // ".edi" is kept whole. An empty folder means beside the EDI file, otherwise the folder takes
  // the place of the file's own.
  const Case cases[] = {
      {"site01.edi", "", "site01.svg"},
      {"a/b/site01.edi", "", "a/b/site01.svg"},
      {"/data/site01.EDI", "", "/data/site01.svg"},
      {"site01.Edi", "", "site01.svg"},
      {"site01.txt", "", "site01.txt.svg"},  // another type is kept, so no input is replaced
      {"site01", "", "site01.svg"},
      {".edi", "", ".edi.svg"},
      {"a/site01.edi", "plots", "plots/site01.svg"},
      {"a/site01.edi", "plots/", "plots/site01.svg"},
      {"site.1.edi", "/data/plots", "/data/plots/site.1.svg"},
  };
  for (const auto& c : cases) EXPECT_EQ(svg_path_for(c.edi, c.folder), c.svg) << c.edi;
  // The other formats replace the same part of the name.
  EXPECT_EQ(picture_path_for("a/site01.EDI", "", PictureFormat::png), "a/site01.png");
  // Without a type there is nothing to replace, so the new one is added.
  EXPECT_EQ(picture_path_for("site01", "plots/", PictureFormat::pdf), "plots/site01.pdf");
}

TEST(PlotFile, PlotsAWellFormedPictureReplacingAnOldOne) {
  TempFolder folder;
  const std::string edi = folder.write("s01.edi", small_edi(true));
  folder.write("s01.svg", "old");
  plot_edi_file(edi, folder.file("s01.svg"));
  const std::string svg = TempFolder::read(folder.file("s01.svg"));
  EXPECT_NE(svg.find("<text x=\"80\" y=\"28\" font-size=\"17\" font-weight=\"bold\">S01</text>"),
            std::string::npos);
  EXPECT_NE(svg.find("45.5000° N, 75.2500° W"), std::string::npos);
  expect_well_formed(folder.file("s01.svg"));
  // The exact list shows that no temporary file stays beside the picture.
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"s01.edi", "s01.svg"}));
}

// Staged from a text in memory and put in place, as kelva's pictures are.
PlottedSite plot_text(const std::string& text, const std::string& edi, const std::string& svg) {
  std::vector<textio::StagedFile> staged;
  // A throw here comes before anything is put in place, so an old picture keeps its bytes.
  const PlottedSite site = stage_edi_text(text, edi, {PictureFile{svg}}, staged);
  for (textio::StagedFile& file : staged) place_picture(file);
  return site;
}

TEST(PlotFile, TextInMemoryGivesTheBytesOfTheFileAndTellsWhatItShows) {
  TempFolder folder;
  // Plain text, text behind a byte order mark, and a tipper alone with CRLF line ends, no DATAID
  // and no final line end.
  const std::string texts[] = {small_edi(true), "\xEF\xBB\xBF" + small_edi(),
                               ">=MTSECT\r\nNFREQ=1\r\n>FREQ\r\n1\r\n>TXR.EXP\r\n0.1\r\n"
                               ">TXI.EXP\r\n0.1"};
  for (const std::string& text : texts) {
    const std::string edi = folder.write("t.edi", text);
    const PlottedSite from_file = plot_edi_file(edi, folder.file("file.svg"));
    // The same path goes to both calls, because a site without a DATAID takes its name from it.
    const PlottedSite from_text = plot_text(text, edi, folder.file("text.svg"));
    EXPECT_EQ(TempFolder::read(folder.file("file.svg")), TempFolder::read(folder.file("text.svg")));
    EXPECT_EQ(from_file.name, from_text.name);
    EXPECT_EQ(from_file.height, from_text.height);
  }
  // No such file exists: the path serves only for names and messages, and the DATAID comes before
  // it.
  const PlottedSite site = plot_text(small_edi(), "a/b/S9.EDI", folder.file("s.svg"));
  EXPECT_EQ(site.name, "S01");
  ASSERT_TRUE(site.position);
  EXPECT_DOUBLE_EQ(site.position->latitude, 45.5);
  EXPECT_DOUBLE_EQ(site.position->longitude, -75.25);
  EXPECT_EQ(site.width, 780);
  EXPECT_NE(
      TempFolder::read(folder.file("s.svg")).find(" height=\"" + significant(site.height) + "\""),
      std::string::npos);
  // Without a DATAID the site is named after its file.
  std::string nameless = small_edi();
  // 13 is the length of the line DATAID="S01" with its line end.
  nameless.replace(nameless.find("DATAID=\"S01\"\n"), 13, "");
  EXPECT_EQ(plot_text(nameless, "a/b/S9.EDI", folder.file("s.svg")).name, "S9");
}

TEST(PlotFile, AFileThatCannotBePlottedLeavesThePictureAlone) {
  TempFolder folder;
  std::string text = small_edi();
  // Cuts one of three values, so the count no longer agrees with NFREQ.
  text.replace(text.find("12 40"), 5, "12");  // >ZXYR one value short
  const std::string edi = folder.write("bad.edi", text);
  folder.write("bad.svg", "old");
  try {
    plot_edi_file(edi, folder.file("bad.svg"));
    // FAIL returns from the test at once, so the checks below do not run on a replaced picture.
    FAIL() << "plotted";
  } catch (const PlotError& e) {
    EXPECT_EQ(e.file, edi);
    EXPECT_EQ(e.line, 10);
    EXPECT_EQ(e.reason, ">ZXYR holds 2 values, NFREQ is 3");
    // what() joins the three members into one message.
    EXPECT_EQ(std::string(e.what()), edi + ": line 10: >ZXYR holds 2 values, NFREQ is 3");
  }
  EXPECT_EQ(TempFolder::read(folder.file("bad.svg")), "old");
  // A file that cannot be read is an IoFailure, with no line to name, and not a PlotError.
  EXPECT_THROW(plot_edi_file(folder.file("none.edi"), folder.file("none.svg")), IoFailure);
  EXPECT_THROW(plot_text(text, edi, folder.file("bad.svg")), PlotError);
  try {
    // /dev/null opens and reads as empty, so it must be refused by its type and not by a failed
    // read.
    plot_edi_file("/dev/null", folder.file("null.svg"));
    ADD_FAILURE() << "a device was plotted";
  } catch (const IoFailure& e) {
    EXPECT_EQ(std::string(e.what()), "cannot open /dev/null: Not a regular file");
  }
  // Neither none.svg nor null.svg was begun, and the failed plots left nothing staged behind.
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"bad.edi", "bad.svg"}));
}

}  // namespace
}  // namespace kelva::plot
