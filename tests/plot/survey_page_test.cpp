/*
 * Checks the HTML that survey_page returns for a list of sites, and the index.html that
 * write_survey_page makes of it. site_at builds a bare site; plotted adds the values computed from
 * EDI data, which the period chooser and the pseudo-sections need. The tests look for exact
 * fragments with find, or gather repeated parts in page order with all, so that numbering and
 * order can be compared as lists. Attribute order and spacing in the page are thus part of what is
 * checked.
 */
#include "plot/survey_page.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "plot/page_values.hpp"
#include "plot/site_curves.hpp"
#include "plot_fixture.hpp"

namespace kelva::plot {
namespace {

// File names follow from the name, so the expectations below can spell them out, and 780 by 598 is
// the size the image pattern in the first test looks for. The page values stay unset; plotted
// fills them.
SurveySite site_at(const std::string& name, std::optional<Position> where) {
  SurveySite s;
  s.picture = name + ".svg";
  s.edi_file = "data/" + name + ".edi";
  s.site.name = name;
  s.site.position = where;
  s.site.width = 780;
  s.site.height = 598;
  return s;
}

// Returns the first capture group of each match, in text order, so a pattern needs a pair of
// capturing parentheses; without one the strings come back empty. The expression is a named local
// because the iterators keep a pointer to it.
std::vector<std::string> all(const std::string& text, const std::string& pattern) {
  std::vector<std::string> out;
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
       ++it) {
    out.push_back((*it)[1]);
  }
  return out;
}

TEST(SurveyPage, AMapMarkAndAPicturePerSiteInTheOrderGiven) {
  const std::vector<SurveySite> sites = {site_at("S3", Position{48.5, -81.5}),
                                         site_at("S1", std::nullopt),
                                         site_at("S2", Position{48.6, -81.4})};
  const std::string page = survey_page(sites);
  // Searching backwards from position 0 can only match at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_NE(page.find("<title>Survey of 3 sites</title>"), std::string::npos);
  // The map: one mark for each site with a position, a link to its picture on the page.
  EXPECT_EQ(all(page, "<a class=\"site-mark\" href=\"#([^\"]*)\">"),
            (std::vector<std::string>{"site-1", "site-3"}));
  EXPECT_NE(page.find(">S3</text></a>"), std::string::npos);
  // The site without one, listed apart.
  EXPECT_NE(page.find("<p class=\"apart\">Without a position: <a href=\"#site-2\">S1</a> "
                      "(data/S1.edi)</p>"),
            std::string::npos);
  // Every picture beside the page, in the order given, with its name, position and file name.
  EXPECT_EQ(all(page, "<section class=\"site\" id=\"([^\"]*)\">"),
            (std::vector<std::string>{"site-1", "site-2", "site-3"}));
  // Ids count places in the list, not the digits in the names: S3 is site-1 and S2 is site-3.
  EXPECT_EQ(all(page, "<h2>([^<]*)</h2>"), (std::vector<std::string>{"S3", "S1", "S2"}));
  EXPECT_EQ(all(page, "<img src=\"([^\"]*)\" loading=\"lazy\" width=\"780\" height=\"598\""),
            (std::vector<std::string>{"S3.svg", "S1.svg", "S2.svg"}));
  EXPECT_EQ(all(page, "<a href=\"([^\"#]*)\"><img"),
            (std::vector<std::string>{"S3.svg", "S1.svg", "S2.svg"}));
  EXPECT_NE(page.find("<p>48.5000° N, 81.5000° W · data/S3.edi</p>"), std::string::npos);
  EXPECT_NE(page.find("<p>position not given · data/S1.edi</p>"), std::string::npos);
}

TEST(SurveyPage, NeedsNothingFromElsewhereAndQuotesEveryName) {
  SurveySite odd = site_at("x", Position{-12.5, 130.75});
  odd.site.name = "A&B <\"x\">";
  // In an address # would start a fragment and ? a query, so the name has to be percent-encoded:
  // the space as %20, # as %23 and ? as %3F.
  odd.picture = "a b#1?.svg";
  odd.edi_file = "javascript:alert(1) <b>.edi";
  const std::string page = survey_page({odd});
  for (const char* outside :
       {"<link", "@import", "<iframe", "<object", "<embed", "https:", "src=\"/", "href=\"/",
        "fetch(", "XMLHttpRequest", "import(",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"780\" height=\"0\""}) {
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
  }
  // Only the page's own script and values, in the page itself; url() only of its own gradients.
  EXPECT_EQ(all(page, "<script([^>]*)>"),
            (std::vector<std::string>{" type=\"application/json\" id=\"survey-values\"", ""}));
  EXPECT_EQ(all(page, "url\\(([^#][^)]*)\\)"), std::vector<std::string>{});
  for (const std::string& http : all(page, "(http:[^\"]*)")) {
    EXPECT_EQ(http, "http://www.w3.org/2000/svg");  // the namespace of the map's elements
  }
  EXPECT_NE(page.find("<img src=\"a%20b%231%3F.svg\""), std::string::npos);
  EXPECT_NE(page.find("<h2>A&amp;B &lt;&quot;x&quot;&gt;</h2>"), std::string::npos);
  EXPECT_NE(page.find("javascript:alert(1) &lt;b&gt;.edi</p>"), std::string::npos);
  EXPECT_EQ(page.find("href=\"javascript"), std::string::npos);
  EXPECT_NE(page.find("<title>Survey of 1 site</title>"), std::string::npos);
}

TEST(SurveyPage, WithoutAnyPositionThereIsNoMap) {
  const std::string page = survey_page({site_at("S1", std::nullopt), site_at("S2", std::nullopt)});
  EXPECT_EQ(page.find("<svg"), std::string::npos);
  EXPECT_NE(page.find("No site has a position: <a href=\"#site-1\">S1</a> (data/S1.edi), "
                      "<a href=\"#site-2\">S2</a> (data/S2.edi)</p>"),
            std::string::npos);
}

// The x of each mark on the map.
std::vector<double> mark_x(const std::string& page) {
  // A coordinate written as nan or inf does not fit the pattern and is dropped, so the caller's
  // count of the marks notices it.
  std::vector<double> xs;
  for (const std::string& x : all(page, "<circle cx=\"([-0-9.]+)\"")) xs.push_back(std::stod(x));
  return xs;
}

TEST(SurveyPage, TheMapKeepsASurveyInOnePieceAndItsMarksInTheFrame) {
  struct Case {
    std::vector<Position> positions;
  };
  const Case cases[] = {
      {{{48.5, -81.5}}},                                     // one site
      {{{48.5, -81.5}, {48.5, -81.5}, {48.5, -81.5}}},       // at one place
      {{{-16.5, 179.9}, {-16.6, -179.9}, {-16.4, 179.95}}},  // across the 180° meridian
      {{{89.9, 10}, {89.95, -170}}},                         // at a pole
      {{{-60, -170}, {70, 20}, {0, 100}}},                   // half the earth
  };
  for (const auto& c : cases) {
    std::vector<SurveySite> sites;
    for (const Position& p : c.positions) sites.push_back(site_at("S", p));
    const std::string page = survey_page(sites);
    const std::vector<double> xs = mark_x(page);
    // Fatal, because xs[0] to xs[2] are read below without another check of the size.
    ASSERT_EQ(xs.size(), c.positions.size());
    for (const double x : xs) {
      EXPECT_GE(x, 90);
      EXPECT_LE(x, 710);
    }
    for (const char* bad : {"nan", "inf"}) EXPECT_EQ(page.find(bad), std::string::npos);
  }
  // Picks the meridian case by its index, so it has to stay third in the table.
  std::vector<SurveySite> across;
  for (const Position& p : cases[2].positions) across.push_back(site_at("S", p));
  // Marks come in the order of the sites, so xs[1] is 179.9° W. Counted on past the meridian it is
  // 180.1°, 0.2° east of xs[0]; taken as -179.9° it would lie 359.8° to the west.
  const std::vector<double> xs = mark_x(survey_page(across));
  // 179.9° E, 179.9° W and 179.95° E in their order from west to east, not a turn apart.
  EXPECT_LT(xs[0], xs[2]);
  EXPECT_LT(xs[2], xs[1]);
  EXPECT_NE(survey_page(across).find(">180.00°</text>"), std::string::npos);
}

TEST(SurveyPage, FilesNotPlottedAreListedApartWithTheirReasons) {
  SurveySite broken;
  broken.edi_file = "bad.edi";
  broken.failure = "bad.edi: line 3: no MT section (>=MTSECT)";
  SurveySite missing;
  missing.edi_file = "gone.edi";
  missing.failure = "cannot open gone.edi: No such file or directory";
  // S1 is second and S2 fourth here, yet they become site-1 and site-2: files with a failure are
  // skipped in the numbering and in the title's count.
  const std::string page =
      survey_page({broken, site_at("S1", Position{1, 2}), missing, site_at("S2", std::nullopt)});
  EXPECT_NE(page.find("<title>Survey of 2 sites</title>"), std::string::npos);
  // One fragment that runs on into the first site's section also fixes where the list stands:
  // directly before the sites. The reasons keep the order given, and their markup characters are
  // escaped.
  EXPECT_NE(
      page.find("<section class=\"failed\">\n<h2>Not plotted: 2 files</h2>\n<ul>\n"
                "<li>bad.edi: line 3: no MT section (&gt;=MTSECT)</li>\n"
                "<li>cannot open gone.edi: No such file or directory</li>\n</ul>\n</section>\n"
                "<section class=\"site\" id=\"site-1\">"),
      std::string::npos);
  // The sites plotted are numbered among themselves: no mark, link or picture for the others.
  EXPECT_EQ(all(page, "<a class=\"site-mark\" href=\"#([^\"]*)\">"),
            std::vector<std::string>{"site-1"});
  EXPECT_NE(page.find("Without a position: <a href=\"#site-2\">S2</a>"), std::string::npos);
  EXPECT_EQ(all(page, "<section class=\"site\" id=\"([^\"]*)\">"),
            (std::vector<std::string>{"site-1", "site-2"}));
  EXPECT_EQ(all(page, "<img src=\"([^\"]*)\""), (std::vector<std::string>{"S1.svg", "S2.svg"}));

  const std::string none_plotted = survey_page({broken});
  EXPECT_NE(none_plotted.find("<h1>Survey of 0 sites</h1>"), std::string::npos);
  EXPECT_NE(none_plotted.find("<h2>Not plotted: 1 file</h2>"), std::string::npos);
  EXPECT_EQ(none_plotted.find("<svg"), std::string::npos);
  EXPECT_EQ(none_plotted.find("<img"), std::string::npos);
  EXPECT_EQ(survey_page({site_at("S1", std::nullopt)}).find("failed\">"), std::string::npos);
}

// A site plotted from `edi`, with the values its picture gives the page.
SurveySite plotted(const std::string& name, std::optional<Position> where,
                   const ediread::EdiSite& edi) {
  SurveySite s = site_at(name, where);
  // The curves come first, as the page values are built from both the data and the curves. The
  // name does not reach them, so sites made from the same data carry identical values.
  s.site.page = std::make_shared<const SitePageValues>(site_page_values(edi, site_curves(edi)));
  return s;
}

TEST(SurveyPage, TheChooserHoldsTheSurveysPeriodsAndTheValuesOncePerSiteAndPeriod) {
  ediread::EdiSite other = small_site();
  other.freq = {10, 50, 100};  // 0.1 s as the first, 0.02 s of its own
  other.tipper[ediread::tx].re = other.tipper[ediread::ty].re = {0.1, 0.2, 0.3};
  other.tipper[ediread::tx].im = other.tipper[ediread::ty].im = {0, 0, 0};
  const std::vector<SurveySite> sites = {plotted("S1", Position{48.5, -81.5}, small_site()),
                                         plotted("S2", std::nullopt, other)};
  const std::string page = survey_page(sites);
  // A period is 1/frequency: S2's 10, 50 and 100 Hz are 0.1, 0.02 and 0.01 s, at places 2, 1 and 0
  // of the ascending list, hence [2,1,0]. S1's [3,2,0] stands for 1, 0.1 and 0.01 s, and start 2
  // for 0.1 s.
  EXPECT_NE(page.find("\"periods\":[\"0.01\",\"0.02\",\"0.1\",\"1\"],\"start\":2,"
                      "\"lists\":[[3,2,0],[2,1,0]]"),
            std::string::npos);
  EXPECT_NE(page.find("<input type=\"range\" id=\"period\" min=\"0\" step=\"1\" max=\"3\" "
                      "value=\"2\"></label> <output id=\"period-text\">T = 0.1 s</output>"),
            std::string::npos);
  for (const SurveySite& s : sites) {
    const std::string& fields = s.site.page->fields;
    // The second search starts one character on, so a repeat is found. This needs the two sites'
    // data to differ: with the same data the string would stand in the page twice.
    const std::size_t at = page.find(fields);
    EXPECT_NE(at, std::string::npos) << s.site.name;
    EXPECT_EQ(page.find(fields, at + 1), std::string::npos) << s.site.name;
    // No pseudo-sections of one site with a position: their values are left out.
    EXPECT_EQ(page.find("\"s\":\"" + s.site.page->section), std::string::npos) << s.site.name;
  }
  EXPECT_NE(page.find("{\"n\":\"S2\",\"x\":null,\"y\":null,\"t\":1,\"r\":"), std::string::npos);
  // The map's scale bar and north arrow, and the layers of the script's ellipses and arrows.
  // A survey at one place: a bar of about a fifth of the frame, in m.
  EXPECT_EQ(all(page, "<text x=\"[0-9.]+\" y=\"[0-9.]+\">([125]0* m)</text>"),
            std::vector<std::string>{"50 m"});
  for (const char* part :
       {"<g class=\"scale-bar\">", "<g class=\"north-arrow\">", ">N</text>",
        "<g id=\"map-ellipses\"", "<g id=\"map-arrows-re\"", "<g id=\"map-arrows-im\"",
        ">Induction arrows, towards conductors:<", "class=\"bar-phimin\"", "class=\"bar-beta\""}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  // Cuts out the first svg element, closing tag included: 6 is the length of that tag. The page as
  // a whole would not pass as XML, since HTML tags such as input are not closed.
  expect_well_formed_text(
      page.substr(page.find("<svg"), page.find("</svg>") + 6 - page.find("<svg")));
}

TEST(SurveyPage, PseudoSectionsAlongTheLineOrAProfileGivenOrWhyNone) {
  std::vector<SurveySite> line;
  for (int i = 0; i < 3; ++i) {
    line.push_back(plotted("S" + std::to_string(i + 1), Position{48.5 + 0.01 * i, -81.5 + 0.01 * i},
                           small_site()));
  }
  const std::string along = survey_page(line);
  EXPECT_NE(along.find("<p class=\"note\" id=\"section-note\">Along the sites' line at azimuth "),
            std::string::npos);
  EXPECT_NE(along.find("<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"pseudo-sections\""),
            std::string::npos);
  // Sites are given as places in the list counted from 0, unlike the ids, which start at 1.
  EXPECT_NE(along.find("\"section\":{\"sites\":[0,1,2],\"cols\":[0.00000,"), std::string::npos);
  EXPECT_NE(
      along.find(line[1].site.page->fields + ",\"s\":\"" + line[1].site.page->section + "\"}"),
      std::string::npos);
  for (int q = 0; q < 4; ++q) {
    EXPECT_NE(along.find("<image id=\"section-" + std::to_string(q) + "\""), std::string::npos);
  }
  SurveyPageOptions options;
  // The profile's order counts, not the list's: S3 then S1 gives [2,0], and S2 is left out.
  options.profile = {"S3", "S1"};
  const std::string given = survey_page(line, options);
  EXPECT_NE(given.find("id=\"section-note\">Along the profile given, S3 and S1: 2 sites over "),
            std::string::npos);
  EXPECT_NE(given.find("\"section\":{\"sites\":[2,0],"), std::string::npos);

  std::vector<SurveySite> grid;
  for (int i = 0; i < 9; ++i) {
    // Integer division gives the row and the remainder the column: G5 is in row 1, column 2, at
    // 48.51, -81.47. At this latitude 0.015° of longitude is about as long as 0.01° of latitude,
    // so the grid is nearly square and no direction stands out as a line.
    grid.push_back(plotted("G" + std::to_string(i),
                           Position{48.5 + 0.01 * (i / 3), -81.5 + 0.015 * (i % 3)}, small_site()));
  }
  const std::string none = survey_page(grid);
  EXPECT_NE(none.find("id=\"section-note\">No pseudo-sections: the sites lie on no line"),
            std::string::npos);
  EXPECT_EQ(none.find("id=\"pseudo-sections\""), std::string::npos);
  EXPECT_NE(none.find("\"section\":null}"), std::string::npos);
}

TEST(SurveyPage, IsWrittenAsIndexHtmlInItsFolder) {
  TempFolder folder;
  folder.write("index.html", "old");
  write_survey_page(folder.path(), {site_at("S1", Position{1, 2})});
  // The whole text is compared with a second call, so the page may depend on nothing but its
  // input: a time or a random id in it would fail here.
  EXPECT_EQ(TempFolder::read(folder.file("index.html")),
            survey_page({site_at("S1", Position{1, 2})}));
  // The page alone is in the folder: S1.svg is linked but not written here, and no temporary file
  // stays behind.
  EXPECT_EQ(folder.names(), std::vector<std::string>{"index.html"});
  EXPECT_EQ(survey_page_path(folder.path()), folder.file("index.html"));
  // A slash at the end is not doubled, and an empty folder name adds none, as that would point to
  // the root.
  EXPECT_EQ(survey_page_path("web/"), "web/index.html");
  EXPECT_EQ(survey_page_path(""), "index.html");
}

}  // namespace
}  // namespace kelva::plot
