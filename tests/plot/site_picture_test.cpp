#include "plot/site_picture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "plot_fixture.hpp"

namespace kelva::plot {
namespace {

using ediread::tx;
using ediread::ty;
using ediread::xx;
using ediread::xy;
using ediread::yx;

std::string picture_of(const ediread::EdiSite& site, const std::string& name = "file") {
  PictureText out;
  append_site_picture(out, site, name);
  return std::string(out.view());
}

// The hover titles of the markers (the document's own title comes first and is left out).
std::vector<std::string> marker_titles(const std::string& svg) {
  std::vector<std::string> titles;
  const std::regex title("<title>([^<]*)</title>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), title); it != std::sregex_iterator();
       ++it) {
    titles.push_back((*it)[1]);
  }
  if (!titles.empty()) titles.erase(titles.begin());
  return titles;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(SitePicture, EveryMarkerHasItsTitleInTheFixedLayout) {
  ediread::EdiSite site = small_site();
  site.tipper[tx].re = {0.1002, 0.2, 0.3};
  site.tipper[tx].im = {-0.05, 0, 0.05};
  site.tipper[tx].var = {0.0001, 0, 0.0004};
  const std::vector<std::string> titles = marker_titles(picture_of(site));
  EXPECT_EQ(titles.size(), 3u * 4 + 3u * 2);
  EXPECT_TRUE(contains(titles, "ρxy at T = 1 s: 5 Ω·m ± 0.4"));
  EXPECT_TRUE(contains(titles, "ρyx at T = 0.1 s: 4.5 Ω·m ± 0.3"));
  EXPECT_TRUE(contains(titles, "φxy at T = 1 s: 36.87° ± 2.292"));
  EXPECT_TRUE(contains(titles, "φyx at T = 0.01 s: 36.87° ± 1.146"));
  EXPECT_TRUE(contains(titles, "Re Tx at T = 1 s: 0.1002 ± 0.01"));
  EXPECT_TRUE(contains(titles, "Im Tx at T = 0.1 s: 0"));  // a zero variance: no error
  const std::regex layout(
      "(ρ|φ)(xx|xy|yx|yy) at T = [-0-9.e]+ s: [-0-9.e]+( Ω·m|°)( ± [0-9.e-]+)?|"
      "(Re|Im) T[xy] at T = [-0-9.e]+ s: [-0-9.e]+( ± [0-9.e-]+)?");
  for (const std::string& t : titles) EXPECT_TRUE(std::regex_match(t, layout)) << t;
}

TEST(SitePicture, SelfContainedWellFormedAndTheSameBytesEveryTime) {
  const ediread::EdiSite site = small_site();
  const std::string svg = picture_of(site);
  EXPECT_EQ(svg, picture_of(site));
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  EXPECT_NE(svg.find("viewBox=\"0 0 780 "), std::string::npos);
  for (const char* outside : {"<script", "href", "url(", "@import", "<image", "<foreignObject"}) {
    EXPECT_EQ(svg.find(outside), std::string::npos) << outside;
  }
  expect_well_formed_text(svg);
}

TEST(SitePicture, PanelsAndLegendsFollowWhatTheFileHolds) {
  ediread::EdiSite site = small_site();
  std::string svg = picture_of(site);
  EXPECT_EQ(svg.find("Tipper"), std::string::npos);
  EXPECT_NE(svg.find("+ 180°"), std::string::npos);  // the yx phase is marked as shifted
  EXPECT_EQ(svg.find(">xx</tspan>"), std::string::npos);  // no diagonal elements, no legend
  site.z[xx].re = {0.1, 0.2, 0.3};
  site.z[xx].im = {0.1, 0.2, 0.3};
  site.tipper[ty].re = {0.1, 0.1, 0.1};
  site.tipper[ty].im = {0.1, 0.1, 0.1};
  svg = picture_of(site);
  EXPECT_NE(svg.find(">xx</tspan>"), std::string::npos);
  EXPECT_NE(svg.find("Tipper"), std::string::npos);
  EXPECT_NE(svg.find(">Im Ty</text>"), std::string::npos);
  EXPECT_EQ(svg.find(">Re Tx</text>"), std::string::npos);
  expect_well_formed_text(svg);

  ediread::EdiSite tipper_only;
  tipper_only.freq = {1, 2};
  tipper_only.tipper[tx].re = {0.1, 0.2};
  tipper_only.tipper[tx].im = {0.1, 0.2};
  svg = picture_of(tipper_only, "t07");
  EXPECT_EQ(svg.find("ρ"), std::string::npos);
  EXPECT_NE(svg.find("<title>t07: tipper</title>"), std::string::npos);
  expect_well_formed_text(svg);
}

TEST(SitePicture, EmptyEntriesAreLeftOutAndAnEmptyPanelSaysSo) {
  ediread::EdiSite site = small_site();
  for (double& v : site.z[xy].re) v = site.empty;
  site.z[yx].im[1] = site.empty;
  const std::string svg = picture_of(site);
  EXPECT_EQ(marker_titles(svg).size(), 4u);  // ρyx and φyx at 1 Hz and 100 Hz
  EXPECT_EQ(svg.find("no values"), std::string::npos);
  for (double& v : site.z[yx].re) v = site.empty;
  const std::string empty = picture_of(site);
  EXPECT_TRUE(marker_titles(empty).empty());
  EXPECT_NE(empty.find("no values"), std::string::npos);
  expect_well_formed_text(empty);
}

TEST(SitePicture, HostileTextsAndExtremeValuesStayWellFormedAndFinite) {
  ediread::EdiSite site = small_site();
  site.dataid = "A&B <\"x\"> \xE9\x01";
  site.freq = {1e-300, 1, 1e300};
  site.z[xy].re = {1e300, 1e-300, 4};
  site.z[xy].im = {1e300, 0, 3};
  site.z[xy].var = {1e308, 1e-320, 1e300};
  site.z[yx].re = {-1e-200, -12, -40};
  site.tipper[tx].re = {1e299, -1e299, 0};
  site.tipper[tx].im = {0, 0, 0};
  site.tipper[tx].var = {1e308, 1e308, 1e308};
  site.zrot = {1e300, -1e300, 0};
  site.ref_lat = 90;
  site.ref_lon = -360;
  site.ref_elev = 1e300;
  const std::string svg = picture_of(site);
  for (const char* bad : {"nan", "inf", "NaN", "Inf"}) EXPECT_EQ(svg.find(bad), std::string::npos);
  EXPECT_NE(svg.find("A&amp;B &lt;&quot;x&quot;&gt; \xEF\xBF\xBD\xEF\xBF\xBD"), std::string::npos);
  expect_well_formed_text(svg);
}

TEST(SitePicture, AxesReachingTheEndsOfTheDoublesStayFinite) {
  // Periods just below the largest double, on an axis narrow enough for minor ticks; and
  // resistivities down to the smallest double (0.2 · 1e-308 · (5e-8)² is about 5e-324).
  ediread::EdiSite longest;
  longest.freq = {6e-309, 1e-307};
  longest.z[xy].re = {1e-150, 2e-150};
  longest.z[xy].im = {0, 0};
  ediread::EdiSite smallest;
  smallest.freq = {1e308, 5e307};
  smallest.z[xy].re = {5e-8, 1e-6};
  smallest.z[xy].im = {0, 0};
  for (const auto& site : {longest, smallest}) {
    const std::string svg = picture_of(site);
    for (const char* bad : {"nan", "inf", "NaN", "Inf"}) {
      EXPECT_EQ(svg.find(bad), std::string::npos);
    }
    EXPECT_EQ(marker_titles(svg).size(), 4u);
    expect_well_formed_text(svg);
  }
}

TEST(SitePicture, DenseFrequenciesHaveErrorBarsWithoutCaps) {
  ediread::EdiSite site;
  const int n = 200;
  for (int i = 0; i < n; ++i) {
    site.freq.push_back(std::pow(10.0, 3 - 7.0 * i / n));
    site.z[xy].re.push_back(10);
    site.z[xy].im.push_back(10);
    site.z[xy].var.push_back(1);
  }
  const std::string dense = picture_of(site);
  EXPECT_EQ(dense.find("h5"), std::string::npos);
  EXPECT_EQ(marker_titles(dense).size(), 2u * n);
  EXPECT_NE(picture_of(small_site()).find("h5"), std::string::npos);  // 3 periods: caps
  expect_well_formed_text(dense);
}

}  // namespace
}  // namespace kelva::plot
