/*
 * Checks the lines of text that go with a plot title: position and rotation from position_line,
 * the origin of the error bars from error_bar_line, and the name from site_name. The tests begin
 * with a default EdiSite, whose position counts as not given, and fill it in step by step. Later
 * expectations in a test therefore rest on the assignments made before them.
 */
#include "plot/title_text.hpp"

#include <gtest/gtest.h>

#include "plot_fixture.hpp"

namespace kelva::plot {
namespace {

TEST(TitleText, ThePositionComesFromTheHeadElseFromTheReference) {
  ediread::EdiSite site;
  EXPECT_EQ(position_line(site), "position not given");
  site.ref_lat = 48.5;
  site.ref_lon = -81.5;
  site.ref_elev = 295.5;
  EXPECT_EQ(position_line(site), "48.5000° N, 81.5000° W · elevation 295.5 m");
  site.lat = -12.5;  // a latitude alone does not make a head position
  EXPECT_EQ(position_line(site), "48.5000° N, 81.5000° W · elevation 295.5 m");
  site.lon = 130.75;
  site.elev = 12;
  EXPECT_EQ(position_line(site), "12.5000° S, 130.7500° E · elevation 12 m");
  site.lon = 278.5;  // beyond 180° east is west
  // 278.5 - 360 = -81.5, so the longitude is written as 81.5000° W.
  EXPECT_EQ(position_line(site), "12.5000° S, 81.5000° W · elevation 12 m");
}

TEST(TitleText, LongitudesOfAFullTurnEitherWayComeBackWithinHalfATurn) {
  struct Case {
    double lon;
    const char* text;
  };
  // Longitudes fold into the range above -180 up to and including 180: -270 + 360 = 90 is E, 270 -
  // 360 = -90 is W, and -180 becomes 180 and is written E. A zero takes N or E.
  const Case cases[] = {
      {-270, "0.0000° N, 90.0000° E"},    {270, "0.0000° N, 90.0000° W"},
      {-360, "0.0000° N, 0.0000° E"},     {360, "0.0000° N, 0.0000° E"},
      {180, "0.0000° N, 180.0000° E"},    {-180, "0.0000° N, 180.0000° E"},
      {-179.5, "0.0000° N, 179.5000° W"}, {-81.5, "0.0000° N, 81.5000° W"},
  };
  for (const auto& c : cases) {
    ediread::EdiSite site;
    site.ref_lat = 0;
    site.ref_lon = c.lon;
    EXPECT_EQ(position_line(site), c.text) << c.lon;
    EXPECT_GT(site_position(site)->longitude, -180);
    EXPECT_LE(site_position(site)->longitude, 180);
  }
}

TEST(TitleText, TheRotationWhenItIsGiven) {
  ediread::EdiSite site;
  site.zrot = {15, 15, 15};
  EXPECT_EQ(position_line(site), "position not given · ZROT 15°");
  site.zrot = {0, 15, 7.5};
  EXPECT_EQ(position_line(site), "position not given · ZROT 0° to 15°");
  // Entries equal to site.empty are left out before the range is formed, so the one value left is
  // printed alone, as three equal ones are.
  site.zrot = {site.empty, -12.5, site.empty};
  EXPECT_EQ(position_line(site), "position not given · ZROT -12.5°");
  site.zrot = {site.empty};
  EXPECT_EQ(position_line(site), "position not given");
}

TEST(TitleText, TheErrorBarsAreSaidAfterWhereTheValuesComeFrom) {
  const std::string missing = " A missing or EMPTY value has no mark.";
  ediread::EdiSite site;
  site.tipper[ediread::tx].re = {0.1};
  EXPECT_EQ(error_bar_line(site),
            "Error bars: ± one standard error, √VAR of the file's variances." + missing);
  // Starting afresh drops the tipper, which would otherwise bring the variances into the next
  // sentence.
  site = ediread::EdiSite();
  site.rho_phase[ediread::xy].rho = {100};
  EXPECT_EQ(error_bar_line(site), "Error bars: ± the errors of the file's .ERR blocks." + missing);
  site.z[ediread::yx].re = {1};  // one element from Z, the other from its blocks
  EXPECT_EQ(error_bar_line(site),
            "Error bars: ± one standard error, √VAR of the file's variances, or its .ERR blocks." +
                missing);
  // Resistivity blocks beside the impedances of the same element are not drawn.
  site.z[ediread::xy].re = {1};
  EXPECT_EQ(error_bar_line(site),
            "Error bars: ± one standard error, √VAR of the file's variances." + missing);
}

TEST(TitleText, TheNameIsDataidElseTheFileName) {
  ediread::EdiSite site;
  EXPECT_EQ(site_name(site, "site07"), "site07");
  site.dataid = "KAP 12";
  EXPECT_EQ(site_name(site, "site07"), "KAP 12");
}

}  // namespace
}  // namespace kelva::plot
