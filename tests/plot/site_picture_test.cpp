#include "plot/site_picture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>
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
using ediread::yy;

std::string picture_of(const ediread::EdiSite& site, const std::string& name = "file",
                       const PictureOptions& options = {}) {
  PictureText out;
  append_site_picture(out, site, name, options);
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
  EXPECT_TRUE(contains(titles, "φyx + 180° at T = 0.01 s: 36.87° ± 1.146"));
  EXPECT_TRUE(contains(titles, "Re Tx at T = 1 s: 0.1002 ± 0.01"));
  EXPECT_TRUE(contains(titles, "Im Tx at T = 0.1 s: 0"));  // a zero variance: no error
  const std::regex layout(
      "(ρ|φ)(xx|xy|yx|yy)( \\+ 180°)? at T = [-0-9.e]+ s: [-0-9.e]+( Ω·m|°)( ± [0-9.e-]+)?|"
      "(Re|Im) T[xy] at T = [-0-9.e]+ s: [-0-9.e]+( ± [0-9.e-]+)?");
  for (const std::string& t : titles) EXPECT_TRUE(std::regex_match(t, layout)) << t;
  // Under the title, what the error bars are.
  EXPECT_NE(picture_of(site).find("<text x=\"80\" y=\"60\" fill=\"#444\">Error bars: ± one "
                                  "standard error, √VAR of the file's variances. A missing or "
                                  "EMPTY value has no mark.</text>"),
            std::string::npos);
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

// The frames of the panels: one per panel, from the top.
std::size_t panels(const std::string& svg) {
  std::size_t n = 0;
  for (std::size_t at = 0;
       (at = svg.find("<rect fill=\"none\" stroke=\"#000\"", at)) != std::string::npos; ++at) {
    ++n;
  }
  return n;
}

// The value labels of each panel, from the top, as text: "10^−1", "45".
std::vector<std::vector<std::string>> value_labels(const std::string& svg) {
  std::vector<std::vector<std::string>> out;
  const std::regex group("<g text-anchor=\"end\">\n([^]*?)</g>");
  const std::regex label("<text[^>]*>(.*)</text>");
  for (auto g = std::sregex_iterator(svg.begin(), svg.end(), group); g != std::sregex_iterator();
       ++g) {
    const std::string body = (*g)[1];
    std::vector<std::string> labels;
    for (auto l = std::sregex_iterator(body.begin(), body.end(), label);
         l != std::sregex_iterator(); ++l) {
      std::string text = std::regex_replace(std::string((*l)[1]),
                                            std::regex("<tspan dy=\"-5\" font-size=\"8\">"), "^");
      labels.push_back(std::regex_replace(text, std::regex("<[^>]*>"), ""));
    }
    out.push_back(labels);
  }
  return out;
}

const std::vector<std::string> kFirstQuadrant = {"0", "15", "30", "45", "60", "75", "90"};

TEST(SitePicture, PanelsAndLegendsFollowWhatTheFileHolds) {
  ediread::EdiSite site = small_site();
  std::string svg = picture_of(site);
  EXPECT_EQ(panels(svg), 2u);
  EXPECT_EQ(svg.find("Tipper"), std::string::npos);
  EXPECT_NE(svg.find("+ 180°"), std::string::npos);       // the yx phase is marked as shifted
  EXPECT_EQ(svg.find(">xx</tspan>"), std::string::npos);  // no diagonal elements, no legend

  // The diagonal elements in a pair of panels of their own, and a tipper panel.
  site.z[xx].re = {0.1, 0.2, 0.3};
  site.z[xx].im = {0.1, 0.2, 0.3};
  site.tipper[ty].re = {0.1, 0.1, 0.1};
  site.tipper[ty].im = {0.1, 0.1, 0.1};
  svg = picture_of(site);
  EXPECT_EQ(panels(svg), 5u);
  EXPECT_NE(svg.find(">xx</tspan>"), std::string::npos);
  EXPECT_EQ(svg.find(">yy</tspan>"), std::string::npos);
  EXPECT_NE(svg.find("Tipper"), std::string::npos);
  EXPECT_NE(svg.find(">Im Ty</text>"), std::string::npos);
  EXPECT_EQ(svg.find(">Re Tx</text>"), std::string::npos);
  expect_well_formed_text(svg);
  PictureOptions no_diagonal;
  no_diagonal.no_diagonal = true;
  const std::string without = picture_of(site, "file", no_diagonal);
  EXPECT_EQ(panels(without), 3u);
  EXPECT_EQ(without.find(">xx</tspan>"), std::string::npos);

  // Blocks that hold nothing to draw get no panel: an all-EMPTY tipper, all-EMPTY diagonals.
  for (double& v : site.tipper[ty].re) v = site.empty;
  for (double& v : site.tipper[ty].im) v = site.empty;
  for (double& v : site.z[xx].re) v = site.empty;
  svg = picture_of(site);
  EXPECT_EQ(panels(svg), 2u);
  EXPECT_EQ(svg.find("Tipper"), std::string::npos);
  EXPECT_NE(svg.find("<title>S01: apparent resistivity and phase</title>"), std::string::npos);

  ediread::EdiSite tipper_only;
  tipper_only.freq = {1, 2};
  tipper_only.tipper[tx].re = {0.1, 0.2};
  tipper_only.tipper[tx].im = {0.1, 0.2};
  svg = picture_of(tipper_only, "t07");
  EXPECT_EQ(panels(svg), 1u);
  EXPECT_EQ(svg.find("ρ"), std::string::npos);
  EXPECT_NE(svg.find("<title>t07: tipper</title>"), std::string::npos);
  expect_well_formed_text(svg);
  // A file of nothing but an all-EMPTY tipper still shows its panel, which says so.
  tipper_only.tipper[tx].re = {tipper_only.empty, tipper_only.empty};
  tipper_only.tipper[tx].im = tipper_only.tipper[tx].re;
  svg = picture_of(tipper_only, "t07");
  EXPECT_EQ(panels(svg), 1u);
  EXPECT_NE(svg.find("no values"), std::string::npos);
}

TEST(SitePicture, TheOffDiagonalAxesAreSetByXyAndYxAlone) {
  const std::string clean = picture_of(small_site());
  const auto labels = value_labels(clean);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0], (std::vector<std::string>{"10^0", "10^1"}));
  EXPECT_EQ(labels[1], kFirstQuadrant);  // the yx phase shown with its +180° lies within
  // A noisy xx element, far below and in every quadrant, has axes of its own.
  ediread::EdiSite noisy = small_site();
  noisy.z[xx].re = {1e-5, -3e-6, 2e-4};
  noisy.z[xx].im = {-1e-5, 3e-6, 1e-4};
  noisy.z[xx].var = {1e-9, 1e-9, 1e-9};
  const auto noisy_labels = value_labels(picture_of(noisy));
  ASSERT_EQ(noisy_labels.size(), 4u);
  EXPECT_EQ(noisy_labels[0], labels[0]);
  EXPECT_EQ(noisy_labels[1], labels[1]);
  EXPECT_EQ(noisy_labels[2].front(), "10^−13");
  EXPECT_EQ(noisy_labels[3], (std::vector<std::string>{"−45", "0", "45", "90", "135"}));
}

TEST(SitePicture, ThePhaseAxisGrowsInStepsOf45OnlyForPhasesOrBarsBeyondTheFirstQuadrant) {
  ediread::EdiSite site = small_site();
  site.z[xy].var[2] = 1600;  // δZ = 40 of |Z| = 50: a bar of ±45.8° about 36.9°
  EXPECT_EQ(value_labels(picture_of(site))[1], (std::vector<std::string>{"−45", "0", "45", "90"}));
  site = small_site();
  site.z[yx].re[0] = 4;  // a yx phase in the fourth quadrant, -36.9°, shows as 143.1°
  EXPECT_EQ(value_labels(picture_of(site))[1],
            (std::vector<std::string>{"0", "45", "90", "135", "180"}));
}

TEST(SitePicture, ResistivitiesAndPhasesOfTheirOwnBlocksAreDrawnAsTheFileGivesThem) {
  ediread::EdiSite site;
  site.freq = {1, 10};
  site.rho_phase[xy].rho = {100, 120};
  site.rho_phase[xy].rho_err = {5, site.empty};
  site.rho_phase[xy].phase = {45, 50};
  site.rho_phase[yx].rho = {80, 90};
  site.rho_phase[yx].phase = {40, 42};  // a writer's first quadrant, kept
  site.rho_phase[yx].phase_err = {1, 1};
  const std::string svg = picture_of(site);
  const std::vector<std::string> titles = marker_titles(svg);
  EXPECT_TRUE(contains(titles, "ρxy at T = 1 s: 100 Ω·m ± 5"));
  EXPECT_TRUE(contains(titles, "ρxy at T = 0.1 s: 120 Ω·m"));
  EXPECT_TRUE(contains(titles, "φyx at T = 1 s: 40° ± 1"));
  EXPECT_EQ(svg.find("+ 180°"), std::string::npos);
  EXPECT_NE(svg.find("yx</tspan><tspan dx=\"3\" dy=\"-3\">(as in file)</tspan>"),
            std::string::npos);
  EXPECT_EQ(value_labels(svg)[1], kFirstQuadrant);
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

// The marks of the curve drawn with `colour`: the stroke width of its dots (twice their radius)
// and the x of each, and the width and path of its error bars.
struct Curve {
  double dot = 0;
  std::vector<double> x;
  double bar_width = 1;
  std::string bars;
};

Curve curve_of(const std::string& svg, const std::string& colour) {
  Curve c;
  std::smatch m;
  const std::regex dots("<g fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"([0-9.]+)\"");
  if (std::regex_search(svg, m, dots)) c.dot = std::stod(m[1]);
  const std::regex bars("<path fill=\"none\" stroke=\"" + colour +
                        "\"( stroke-width=\"([0-9.]+)\")? d=\"([^\"]*)\"");
  if (std::regex_search(svg, m, bars)) {
    if (m[2].matched) c.bar_width = std::stod(m[2]);
    c.bars = m[3];
  }
  const std::regex mark("<path d=\"M([0-9.]+) [0-9.]+h0\"><title>ρxy");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), mark); it != std::sregex_iterator();
       ++it) {
    c.x.push_back(std::stod((*it)[1]));
  }
  return c;
}

TEST(SitePicture, DensePeriodsGetSmallerMarksAndCapsThatStayApart) {
  // 200 periods in six decades (about 33 a decade), with error bars.
  ediread::EdiSite dense;
  const int n = 200;
  for (int i = 0; i < n; ++i) {
    dense.freq.push_back(std::pow(10.0, 3 - 6.0 * i / (n - 1)));
    dense.z[xy].re.push_back(10);
    dense.z[xy].im.push_back(10);
    dense.z[xy].var.push_back(4);
  }
  const std::string svg = picture_of(dense);
  EXPECT_EQ(marker_titles(svg).size(), 2u * n);
  const Curve marks = curve_of(svg, "#d6302a");
  ASSERT_EQ(marks.x.size(), static_cast<std::size_t>(n));
  double closest = 1e9;
  for (std::size_t i = 1; i < marks.x.size(); ++i) {
    closest = std::min(closest, std::fabs(marks.x[i] - marks.x[i - 1]));
  }
  EXPECT_LT(marks.dot, closest);  // neighbours do not touch
  EXPECT_GT(marks.dot, 1.0);
  EXPECT_LT(marks.bar_width, marks.dot);  // and the bars do not outweigh them
  // Every bar keeps its caps, narrower than the distance of the periods.
  const std::regex cap("m-[0-9.]+ 0h([0-9.]+)");
  int caps = 0;
  for (auto it = std::sregex_iterator(marks.bars.begin(), marks.bars.end(), cap);
       it != std::sregex_iterator(); ++it) {
    ++caps;
    EXPECT_LT(std::stod((*it)[1]), closest);
  }
  EXPECT_EQ(caps, 2 * n);  // both ends of each bar of the resistivity panel

  const Curve sparse = curve_of(picture_of(small_site()), "#d6302a");
  EXPECT_EQ(sparse.dot, 6.4);
  EXPECT_EQ(sparse.bar_width, 1);
  EXPECT_NE(sparse.bars.find("h5"), std::string::npos);
  expect_well_formed_text(svg);
}

TEST(SitePicture, ThePeriodAxisHasRoomForTheMarksAtItsEnds) {
  // Periods on whole decades (0.01 s and 1 s): their marks stand inside the frame (80 to 600).
  const Curve marks = curve_of(picture_of(small_site()), "#d6302a");
  ASSERT_EQ(marks.x.size(), 3u);
  const auto [left, right] = std::minmax_element(marks.x.begin(), marks.x.end());
  EXPECT_GE(*left - 3.6, 80.0);
  EXPECT_LE(*right + 3.6, 600.0);
}

TEST(SitePicture, TheRangesOfAReport) {
  PictureOptions options;
  options.period_range = ValueRange{0.05, 2};  // leaves out 0.01 s
  options.rho_range = ValueRange{1, 4.7};      // leaves out 5 Ω·m, cuts the bar of 4.5 ± 0.3
  options.phase_range = ValueRange{30, 60};
  options.tipper_range = ValueRange{-0.1, 0.25};  // leaves out 0.3
  ediread::EdiSite site = small_site();
  site.tipper[tx].re = {0.3, 0.2, 0.1};
  site.tipper[tx].im = {0.15, 0.1, 0.05};
  const std::string svg = picture_of(site, "file", options);
  const std::vector<std::string> titles = marker_titles(svg);
  EXPECT_FALSE(contains(titles, "ρxy at T = 1 s: 5 Ω·m ± 0.4"));
  EXPECT_TRUE(contains(titles, "ρxy at T = 0.1 s: 4.5 Ω·m ± 0.3"));
  EXPECT_TRUE(contains(titles, "φxy at T = 1 s: 36.87° ± 2.292"));
  for (const std::string& t : titles) EXPECT_EQ(t.find("T = 0.01 s"), std::string::npos) << t;
  EXPECT_FALSE(contains(titles, "Re Tx at T = 1 s: 0.3"));
  EXPECT_TRUE(contains(titles, "Im Tx at T = 1 s: 0.15"));
  // The bar of 4.5 ± 0.3 leaves the top of the resistivity frame (y 68): cut there, no cap.
  const Curve marks = curve_of(svg, "#d6302a");
  EXPECT_NE(marks.bars.find("V68"), std::string::npos) << marks.bars;
  EXPECT_EQ(marks.bars.find("V68m"), std::string::npos) << marks.bars;
  const auto labels = value_labels(svg);
  EXPECT_EQ(labels[0], (std::vector<std::string>{"10^0", "2"}));  // within one decade
  EXPECT_EQ(labels[1], (std::vector<std::string>{"30", "40", "50", "60"}));
  expect_well_formed_text(svg);

  options.rho_range = ValueRange{0, 10};
  EXPECT_THROW(picture_of(site, "file", options), std::invalid_argument);
}

TEST(SitePicture, TipperValuesThatDifferFromZeroByAlmostNothingStayFinite) {
  for (const double tiny : {1e-300, 1e-307, 2.2e-308, 1e-320, 4.9e-324, -4.9e-324}) {
    ediread::EdiSite site;
    site.freq = {1, 10};
    site.tipper[tx].re = {tiny, 0};
    site.tipper[tx].im = {-tiny, tiny};
    site.tipper[tx].var = {tiny, 1e-310};
    std::string svg;
    ASSERT_NO_THROW(svg = picture_of(site)) << tiny;
    for (const char* bad : {"nan", "inf", "NaN", "Inf"})
      EXPECT_EQ(svg.find(bad), std::string::npos);
    EXPECT_EQ(marker_titles(svg).size(), 4u);
  }
}

}  // namespace
}  // namespace kelva::plot
