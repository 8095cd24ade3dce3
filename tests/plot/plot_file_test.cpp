#include "plot/plot.hpp"

#include <gtest/gtest.h>

#include <string>

#include "plot_fixture.hpp"
#include "textio/outcome.hpp"

namespace kelva::plot {
namespace {

TEST(PlotFile, ThePicturePathOfAnEdiFile) {
  struct Case {
    std::string edi, folder, svg;
  };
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
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"s01.edi", "s01.svg"}));
}

TEST(PlotFile, AFileThatCannotBePlottedLeavesThePictureAlone) {
  TempFolder folder;
  std::string text = small_edi();
  text.replace(text.find("12 40"), 5, "12");  // >ZXYR one value short
  const std::string edi = folder.write("bad.edi", text);
  folder.write("bad.svg", "old");
  try {
    plot_edi_file(edi, folder.file("bad.svg"));
    FAIL() << "plotted";
  } catch (const PlotError& e) {
    EXPECT_EQ(e.file, edi);
    EXPECT_EQ(e.line, 10);
    EXPECT_EQ(e.reason, ">ZXYR holds 2 values, NFREQ is 3");
    EXPECT_EQ(std::string(e.what()), edi + ": line 10: >ZXYR holds 2 values, NFREQ is 3");
  }
  EXPECT_EQ(TempFolder::read(folder.file("bad.svg")), "old");
  EXPECT_THROW(plot_edi_file(folder.file("none.edi"), folder.file("none.svg")), IoFailure);
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"bad.edi", "bad.svg"}));
}

}  // namespace
}  // namespace kelva::plot
