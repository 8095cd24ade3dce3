// The survey page in a real browser: kelva-plot --survey draws the example survey, a grid of two
// hundred sites and one of a thousand, and headless Chromium opens each index.html, takes
// screenshots that must not be blank, and gives the page as its script left it (--dump-dom): one
// map mark and one picture per site, every link leading to a place on the page or a picture
// beside it; the ellipses and arrows of the period the URL's fragment chooses (#period=T), with
// their numbers in their hover texts; the scale bar and the north arrow; labels that do not
// overlap; the pseudo-sections along the example's line and a profile given, and why a grid has
// none. A picture opened from its link shows too. Chromium is found on PATH, or named by
// KELVA_CHROMIUM; without it the tests fail, as every picture must once be seen by a browser
// (Debian: apt-get install chromium).
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "case_compare.hpp"
#include "case_run.hpp"
#include "png_pixels.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

// Chromium: KELVA_CHROMIUM, else the first of its usual names on PATH; empty when there is none.
std::string find_chromium() {
  if (const char* named = std::getenv("KELVA_CHROMIUM"); named != nullptr && *named != '\0') {
    return named;
  }
  const char* path = std::getenv("PATH");
  if (path == nullptr) return "";
  for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
    std::string folders = path;
    for (std::size_t begin = 0; begin <= folders.size();) {
      std::size_t end = folders.find(':', begin);
      if (end == std::string::npos) end = folders.size();
      const fs::path candidate = fs::path(folders.substr(begin, end - begin)) / name;
      if (end > begin && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
      begin = end + 1;
    }
  }
  return "";
}

// A headless Chromium of its own: a fresh, empty profile, nothing fetched or updated behind the
// page's back, and no sandbox only where it cannot have one (run as root).
class Browser {
 public:
  explicit Browser(const fs::path& root) : root_(root), program_(find_chromium()) {}

  bool found() const { return !program_.empty(); }

  Outcome run(const std::vector<std::string>& task, const std::string& url) {
    const fs::path profile = root_ / ("profile-" + std::to_string(runs_++));
    fs::create_directory(profile);
    std::vector<std::string> args = {"--headless",
                                     "--disable-gpu",
                                     "--disable-quic",
                                     "--no-first-run",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--hide-scrollbars",
                                     "--user-data-dir=" + profile.string()};
    if (::geteuid() == 0) args.push_back("--no-sandbox");
    args.insert(args.end(), task.begin(), task.end());
    args.push_back(url);
    const fs::path logs = root_ / ("logs-" + std::to_string(runs_));
    fs::create_directory(logs);
    return run_in_folder(program_, args, root_, "/dev/null", logs);
  }

 private:
  fs::path root_;
  std::string program_;
  int runs_ = 0;
};

std::string url_of(const fs::path& file) { return "file://" + fs::absolute(file).string(); }

std::vector<std::string> all(const std::string& text, const std::string& pattern) {
  std::vector<std::string> out;
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
       ++it) {
    out.push_back((*it)[1]);
  }
  return out;
}

// A file name from a relative URL of the page: its %XX escapes undone.
std::string file_of(const std::string& url) {
  std::string out;
  for (std::size_t i = 0; i < url.size(); ++i) {
    if (url[i] == '%' && i + 2 < url.size()) {
      out += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += url[i];
    }
  }
  return out;
}

// A screenshot shows something: enough pixels that are not the page's white, and some of
// `colour` (give or take a little), a colour only the drawing has.
void expect_not_blank(const fs::path& png, std::uint32_t colour) {
  std::string why;
  const auto image = png_pixels(read_file(png), why);
  ASSERT_TRUE(image) << png << ": " << why;
  std::size_t drawn = 0, coloured = 0;
  auto near = [](std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16}) {
      if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) >
          24) {
        return false;
      }
    }
    return true;
  };
  for (const std::uint32_t p : image->rgb) {
    drawn += p != 0xFFFFFF;
    coloured += near(p, colour);
  }
  EXPECT_GT(drawn, image->rgb.size() / 100) << png << " is blank";
  EXPECT_GT(coloured, 20u) << png << " shows nothing in the colour of the drawing";
}

// Sites as EDI texts, each with its file name.
using Sites = std::vector<std::pair<std::string, std::string>>;

// A survey drawn by kelva-plot --survey in a folder of its own, for the browser.
struct DrawnSurvey {
  RunFolder run;
  fs::path page;    // its index.html
  Outcome plotted;  // the run of kelva-plot
};

DrawnSurvey draw_survey(const Sites& sites) {
  DrawnSurvey drawn{make_run_folder("kelva-survey-browser-", ""), {}, {}};
  std::vector<std::string> args = {"--survey", "survey"};
  for (const auto& [edi_name, text] : sites) {
    std::ofstream(drawn.run.work / edi_name, std::ios::binary) << text;
    args.push_back(edi_name);
  }
  const fs::path logs = drawn.run.root / "kelva-plot";
  fs::create_directory(logs);
  drawn.plotted = run_in_folder(KELVA_PLOT_EXE, args, drawn.run.work, "/dev/null", logs);
  drawn.page = drawn.run.work / "survey" / "index.html";
  return drawn;
}

// What `kelva-plot --survey` makes of `sites`, as the browser shows it.
void check_survey_in_browser(const Sites& sites, std::size_t positioned) {
  const DrawnSurvey drawn = draw_survey(sites);
  const RunFolder& run = drawn.run;
  Browser browser(run.root);
  ASSERT_TRUE(browser.found())
      << "no Chromium on PATH and no KELVA_CHROMIUM: the survey page must be seen by a real "
         "browser; install it (Debian: apt-get install chromium)";
  ASSERT_EQ(drawn.plotted.status, 0) << drawn.plotted.err;
  EXPECT_EQ(drawn.plotted.err, "");
  std::vector<std::string> expected_pictures;
  for (const auto& site : sites) {
    expected_pictures.push_back(fs::path(site.first).replace_extension(".svg").string());
  }
  const fs::path& index = drawn.page;
  const fs::path survey = index.parent_path();

  // The page as the browser has read it.
  const Outcome dom = browser.run({"--dump-dom"}, url_of(index));
  ASSERT_EQ(dom.status, 0) << dom.err;
  const std::vector<std::string> marks = all(dom.out, "<a class=\"site-mark\" href=\"#([^\"]+)\"");
  EXPECT_EQ(marks.size(), positioned);
  const std::vector<std::string> ids = all(dom.out, " id=\"([^\"]+)\"");
  const std::set<std::string> places(ids.begin(), ids.end());
  for (const std::string& mark : marks) EXPECT_EQ(places.count(mark), 1u) << "#" << mark;
  for (const std::string& link : all(dom.out, "<a href=\"#([^\"]+)\"")) {
    EXPECT_EQ(places.count(link), 1u) << "#" << link;
  }
  const std::vector<std::string> pictures = all(dom.out, "<img src=\"([^\"]+)\" loading=\"lazy\"");
  ASSERT_EQ(pictures.size(), sites.size());
  const std::vector<std::string> links = all(dom.out, "<a href=\"([^\"#]+)\"><img");
  EXPECT_EQ(links, pictures);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(file_of(pictures[i]), expected_pictures[i]);
    EXPECT_TRUE(fs::is_regular_file(survey / file_of(pictures[i]))) << pictures[i];
  }
  // Only the page's own script and values, which its script has drawn from.
  EXPECT_EQ(all(dom.out, "<script([^>]*)>"),
            (std::vector<std::string>{" type=\"application/json\" id=\"survey-values\"", ""}));
  EXPECT_EQ(all(dom.out, "(data-draw-ms=\"[0-9.]+\")").size(), 1u);

  // The page and, opened from its link, the first picture, as the browser shows them.
  const fs::path shot = run.root / "page.png";
  const Outcome page_shot =
      browser.run({"--window-size=1000,1400", "--screenshot=" + shot.string()}, url_of(index));
  ASSERT_EQ(page_shot.status, 0) << page_shot.err;
  expect_not_blank(shot, 0xD6302A);  // the marks of the map
  const fs::path picture_shot = run.root / "picture.png";
  const Outcome picture =
      browser.run({"--window-size=800,1200", "--screenshot=" + picture_shot.string()},
                  url_of(survey / file_of(links.front())));
  ASSERT_EQ(picture.status, 0) << picture.err;
  expect_not_blank(picture_shot, 0x1F5FA8);  // the yx squares

  keep_or_remove(run, page_shot);
}

std::pair<std::string, std::string> example(const std::string& name) {
  const fs::path file =
      fs::path(KELVA_SOURCE_DIR) / "tests/e2e/plot_cases/kelva_examples/input" / name;
  return {name, read_file(file)};
}

TEST(SurveyInTheBrowser, ThreeSitesOfTheExampleSurvey) {
  check_survey_in_browser({example("site01.edi"), example("site02.edi"), example("site03.edi")}, 3);
}

// A site of eight periods at its place on a grid of `per_row` sites a row, with the four
// impedances and both components of a tipper, its strike and arrows turning along the grid.
std::string synthetic_site(int i, int per_row = 20) {
  const double lat = 47.2 + 0.01 * (i / per_row) + 0.002 * std::sin(i * 1.7);
  const double lon = -77.5 + 0.01 * (i % per_row) + 0.002 * std::cos(i * 2.3);
  std::string text = ">HEAD\nDATAID=\"S" + std::to_string(1000 + i) +
                     "\"\nLAT=" + std::to_string(lat) + "\nLONG=" + std::to_string(lon) +
                     "\nEMPTY=1.0E32\n>=MTSECT\nNFREQ=8\n>FREQ //8\n";
  std::string block[14];
  for (int k = 0; k < 8; ++k) {
    const double f = std::pow(10.0, 3 - k);
    text += std::to_string(f) + " ";
    const double z = std::sqrt((50.0 + i) / (0.2 / f)), d = 0.1 * std::sin(i * 0.3 + k);
    const double values[14] = {z * d,
                               z * d * 0.5,
                               z * 0.7,
                               z * 0.7 * (1 + 0.02 * k),
                               -z * 0.6,
                               -z * 0.6 * (1.1 - 0.03 * k),
                               -z * d,
                               z * d * 0.3,
                               0.05 * k * std::cos(i * 0.2),
                               -0.02 * k,
                               0.05 * k * std::sin(i * 0.2),
                               0.01 * k,
                               z * z * 0.001,
                               0.0004};
    for (int b = 0; b < 14; ++b) block[b] += std::to_string(values[b]) + " ";
  }
  const char* names[] = {"ZXXR",    "ZXXI",    "ZXYR",    "ZXYI",     "ZYXR",
                         "ZYXI",    "ZYYR",    "ZYYI",    "TXR.EXP",  "TXI.EXP",
                         "TYR.EXP", "TYI.EXP", "ZXY.VAR", "TXVAR.EXP"};
  for (int b = 0; b < 14; ++b) text += std::string("\n>") + names[b] + " //8\n" + block[b];
  return text + "\n>END\n";
}

// `sites` of a grid as EDI texts with their file names.
Sites grid_of(int count, int per_row) {
  Sites sites;
  for (int i = 0; i < count; ++i) {
    sites.emplace_back("S" + std::to_string(1000 + i) + ".edi", synthetic_site(i, per_row));
  }
  return sites;
}

TEST(SurveyInTheBrowser, TwoHundredSites) {
  Sites sites = grid_of(200, 20);
  // One site without a position: listed apart, with a picture but no mark.
  std::string nowhere = synthetic_site(200);
  nowhere.replace(nowhere.find("LAT="), 4, "XLAT=");
  sites.emplace_back("nowhere.edi", nowhere);
  check_survey_in_browser(sites, 200);
}

// The pages of many sites are looked at without their pictures, which are not what is tested
// there and which headless Chromium would load, one after the other, before it shows the page.
const char* const kNoPictures = "--blink-settings=imagesEnabled=false";

// The value of the attribute `name` of the map's <div> as the script left it.
std::string map_attribute(const std::string& dom, const std::string& name) {
  const std::vector<std::string> found =
      all(dom, "<div class=\"map\" id=\"map\"[^>]* " + name + "=\"([^\"]*)\"");
  return found.empty() ? "" : found.front();
}

// The boxes of the labels shown ("x y w h;..."), none of which may meet another.
void expect_labels_apart(const std::string& dom) {
  std::vector<std::array<double, 4>> boxes;
  std::istringstream list(map_attribute(dom, "data-label-boxes"));
  for (std::string item; std::getline(list, item, ';');) {
    std::istringstream numbers(item);
    std::array<double, 4> b{};
    numbers >> b[0] >> b[1] >> b[2] >> b[3];
    boxes.push_back(b);
  }
  EXPECT_FALSE(boxes.empty()) << "no label is shown";
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t k = i + 1; k < boxes.size(); ++k) {
      const auto& a = boxes[i];
      const auto& b = boxes[k];
      const bool meet =
          a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
      EXPECT_FALSE(meet) << "labels " << i << " and " << k << " overlap";
    }
  }
}

// The pixels of a screenshot within the box "x y w h" (CSS pixels, at a scale of 1).
std::vector<std::uint32_t> pixels_within(const fs::path& png, const std::string& box) {
  std::string why;
  const auto image = png_pixels(read_file(png), why);
  EXPECT_TRUE(image) << why;
  if (!image) return {};
  std::istringstream numbers(box);
  double x = 0, y = 0, w = 0, h = 0;
  numbers >> x >> y >> w >> h;
  std::vector<std::uint32_t> inside;
  for (std::uint32_t row = static_cast<std::uint32_t>(y);
       row < std::min<double>(y + h, image->height); ++row) {
    for (std::uint32_t col = static_cast<std::uint32_t>(x);
         col < std::min<double>(x + w, image->width); ++col) {
      inside.push_back(image->rgb[static_cast<std::size_t>(row) * image->width + col]);
    }
  }
  return inside;
}

TEST(SurveyInTheBrowser, ThePeriodChosenDrawsItsEllipsesAndArrowsAndTheLineItsSections) {
  const DrawnSurvey survey =
      draw_survey({example("site01.edi"), example("site02.edi"), example("site03.edi")});
  EXPECT_EQ(survey.plotted.status, 0) << survey.plotted.err;
  Browser browser(survey.run.root);
  ASSERT_TRUE(browser.found()) << "no Chromium on PATH and no KELVA_CHROMIUM";
  const std::vector<std::string> window = {"--window-size=1000,1600"};
  std::string doms[2];
  const char* const periods[2] = {"0.01", "100"};
  for (int p = 0; p < 2; ++p) {
    std::vector<std::string> task = window;
    task.push_back("--dump-dom");
    const Outcome dom = browser.run(task, url_of(survey.page) + "#period=" + periods[p] + "&boxes");
    ASSERT_EQ(dom.status, 0) << dom.err;
    doms[p] = dom.out;
    EXPECT_EQ(map_attribute(dom.out, "data-period"), periods[p]);
    EXPECT_EQ(map_attribute(dom.out, "data-ellipses"), "3");
    EXPECT_EQ(map_attribute(dom.out, "data-real-arrows"), "3");
    // Each ellipse and arrow says its numbers, in the file's frame, as the page states them.
    const std::vector<std::string> ellipses = all(dom.out, "<ellipse [^>]*><title>([^<]*)</title>");
    ASSERT_EQ(ellipses.size(), 3u);
    const std::regex ellipse_text(std::string("site0[123] at T = ") + periods[p] +
                                  " s: φmax = -?[0-9]+\\.[0-9]°, φmin = -?[0-9]+\\.[0-9]°, "
                                  "α = -?[0-9]+\\.[0-9]°, β = -?[0-9]+\\.[0-9]°");
    for (const std::string& e : ellipses) EXPECT_TRUE(std::regex_match(e, ellipse_text)) << e;
    const std::regex arrow_text(
        std::string("site0[123] at T = ") + periods[p] +
        " s: (Re|Im) Tx = -?[0-9]\\.[0-9]{3}, (Re|Im) Ty = -?[0-9]\\.[0-9]{3}");
    const std::vector<std::string> arrows =
        all(dom.out, "<path d=\"[^\"]*\"><title>([^<]*)</title>");
    EXPECT_EQ(arrows.size(), 6u);  // real and imaginary, the latter hidden
    for (const std::string& a : arrows) EXPECT_TRUE(std::regex_match(a, arrow_text)) << a;
    // The scale bar, the north arrow, and labels apart.
    EXPECT_NE(dom.out.find("<g class=\"scale-bar\">"), std::string::npos);
    EXPECT_EQ(all(dom.out, "<text x=\"[0-9.]+\" y=\"[0-9.]+\">([0-9.]+ k?m)</text>"),
              std::vector<std::string>{"1 km"});
    EXPECT_NE(dom.out.find("<g class=\"north-arrow\">"), std::string::npos);
    expect_labels_apart(dom.out);
    // The pseudo-sections along the sites' line: 3 sites at 13 periods in each.
    EXPECT_NE(dom.out.find("id=\"section-note\">Along the sites' line at azimuth 44.8°"),
              std::string::npos);
    EXPECT_EQ(all(dom.out,
                  "<image id=\"section-[0-3]\"[^>]* href=\"data:image/png;base64,[^\"]+\" "
                  "data-cells=\"([0-9]+)\""),
              std::vector<std::string>(4, "39"));
  }
  EXPECT_NE(all(doms[0], "<ellipse ([^>]*)>"), all(doms[1], "<ellipse ([^>]*)>"));
  EXPECT_NE(all(doms[0], "<path d=\"([^\"]*)\"><title>"),
            all(doms[1], "<path d=\"([^\"]*)\"><title>"));

  // What a person sees: the map differs from one period to the other, and so with the ellipses
  // filled by β; the sections and the ellipses show their colours.
  const std::string box = map_attribute(doms[0], "data-map-box");
  ASSERT_FALSE(box.empty());
  std::vector<std::uint32_t> maps[3];
  const std::string states[3] = {"#period=0.01", "#period=100", "#period=100&fill=beta"};
  for (int p = 0; p < 3; ++p) {
    const fs::path shot = survey.run.root / ("state-" + std::to_string(p) + ".png");
    std::vector<std::string> task = window;
    task.push_back("--screenshot=" + shot.string());
    const Outcome taken = browser.run(task, url_of(survey.page) + states[p]);
    ASSERT_EQ(taken.status, 0) << taken.err;
    maps[p] = pixels_within(shot, box);
    if (p == 0)
      expect_not_blank(shot, 0xFFFFBF);  // the pale yellow of 45°, in ellipses and sections
  }
  ASSERT_FALSE(maps[0].empty());
  for (int p = 1; p < 3; ++p) {
    std::size_t differ = 0;
    for (std::size_t i = 0; i < maps[p].size() && i < maps[p - 1].size(); ++i) {
      differ += maps[p][i] != maps[p - 1][i];
    }
    EXPECT_GT(differ, 200u) << states[p - 1] << " and " << states[p] << " look alike";
  }
  keep_or_remove(survey.run, Outcome{0, {}, {}});
}

TEST(SurveyInTheBrowser, AGridHasNoSectionsButAProfileGivenHas) {
  Sites sites = grid_of(200, 20);
  // Z purely imaginary at 1 s at one site: X is singular there.
  std::string& singular = sites[21].second;
  for (const char* block : {"\n>ZXXR //8\n", "\n>ZXYR //8\n", "\n>ZYXR //8\n", "\n>ZYYR //8\n"}) {
    std::size_t at = singular.find(block) + std::string(block).size();
    for (int skip = 0; skip < 3; ++skip) at = singular.find(' ', at) + 1;  // to the 4th value
    singular.replace(at, singular.find(' ', at) - at, "0");
  }
  const DrawnSurvey survey = draw_survey(sites);
  EXPECT_EQ(survey.plotted.status, 0) << survey.plotted.err;
  Browser browser(survey.run.root);
  ASSERT_TRUE(browser.found()) << "no Chromium on PATH and no KELVA_CHROMIUM";
  const Outcome dom = browser.run({"--window-size=1000,1600", kNoPictures, "--dump-dom"},
                                  url_of(survey.page) + "#period=1&boxes");
  ASSERT_EQ(dom.status, 0) << dom.err;
  EXPECT_EQ(map_attribute(dom.out, "data-ellipses"), "199");
  EXPECT_EQ(map_attribute(dom.out, "data-real-arrows"), "200");
  expect_labels_apart(dom.out);
  EXPECT_NE(dom.out.find("<title>S1021: 47.2"), std::string::npos);
  const std::string singular_title = all(dom.out, "<title>(S1021: [^<]*)</title>").front();
  EXPECT_EQ(singular_title.substr(singular_title.find('\n') + 1),
            "S1021 at T = 1 s: no ellipse: X = Re Z is singular");
  EXPECT_NE(dom.out.find("id=\"section-note\">No pseudo-sections: the sites lie on no line"),
            std::string::npos);
  EXPECT_EQ(dom.out.find("<image id=\"section-"), std::string::npos);
  // Another period, other ellipses and arrows.
  const Outcome other = browser.run({"--window-size=1000,1600", kNoPictures, "--dump-dom"},
                                    url_of(survey.page) + "#period=0.01");
  ASSERT_EQ(other.status, 0) << other.err;
  EXPECT_EQ(map_attribute(other.out, "data-period"), "0.01");
  EXPECT_EQ(map_attribute(other.out, "data-ellipses"), "200");
  EXPECT_NE(all(other.out, "<ellipse ([^>]*)>"), all(dom.out, "<ellipse ([^>]*)>"));
  EXPECT_NE(all(other.out, "<path d=\"([^\"]*)\"><title>"),
            all(dom.out, "<path d=\"([^\"]*)\"><title>"));

  // The same sites drawn again with a profile of the grid's diagonal, named in its order.
  std::string profile = "--profile=S1000";
  for (int i = 1; i < 10; ++i) profile += ",S" + std::to_string(1000 + 21 * i);
  std::vector<std::string> args = {"--survey", "survey", profile};
  for (const auto& site : sites) args.push_back(site.first);
  const Outcome replotted = run_in_folder(KELVA_PLOT_EXE, args, survey.run.work, "/dev/null",
                                          survey.run.root / "kelva-plot");
  ASSERT_EQ(replotted.status, 0) << replotted.err;
  const Outcome profiled =
      browser.run({"--window-size=1000,1600", kNoPictures, "--dump-dom"}, url_of(survey.page));
  ASSERT_EQ(profiled.status, 0) << profiled.err;
  EXPECT_NE(profiled.out.find("id=\"section-note\">Along the profile given, S1000, S1021, S1042"),
            std::string::npos);
  // 10 sites at 8 periods, less the phases of S1021's Z at 1 s, which are there still.
  EXPECT_EQ(all(profiled.out, "<image id=\"section-[0-3]\"[^>]* data-cells=\"([0-9]+)\""),
            std::vector<std::string>(4, "80"));
  const fs::path shot = survey.run.root / "profile.png";
  // With images: the pseudo-sections are painted into theirs.
  const Outcome taken = browser.run({"--window-size=1000,1400", "--screenshot=" + shot.string()},
                                    url_of(survey.page));
  ASSERT_EQ(taken.status, 0) << taken.err;
  expect_not_blank(shot, 0xD6302A);
  keep_or_remove(survey.run, Outcome{0, {}, {}});
}

// A change of period on the map of a thousand sites, timed by the page itself: the time is
// shown, not judged, as the machine's load decides it.
TEST(SurveyInTheBrowser, AChangeOfPeriodAtAThousandSites) {
  const DrawnSurvey survey = draw_survey(grid_of(1000, 40));
  EXPECT_EQ(survey.plotted.status, 0) << survey.plotted.err;
  Browser browser(survey.run.root);
  ASSERT_TRUE(browser.found()) << "no Chromium on PATH and no KELVA_CHROMIUM";
  // Without loading the thousand pictures, which headless Chromium waits for.
  const Outcome dom = browser.run({"--window-size=1000,1600", kNoPictures, "--dump-dom"},
                                  url_of(survey.page) + "#period=0.01&imag=1&boxes");
  ASSERT_EQ(dom.status, 0) << dom.err;
  EXPECT_EQ(map_attribute(dom.out, "data-period"), "0.01");
  EXPECT_EQ(map_attribute(dom.out, "data-ellipses"), "1000");
  EXPECT_EQ(map_attribute(dom.out, "data-imaginary-arrows"), "1000");
  const std::string taken = map_attribute(dom.out, "data-draw-ms");
  ASSERT_TRUE(std::regex_match(taken, std::regex("[0-9]+\\.[0-9]"))) << taken;
  RecordProperty("draw_ms", taken);
  std::cout << "a change of period at 1000 sites drawn in " << taken << " ms\n";
  expect_labels_apart(dom.out);
  keep_or_remove(survey.run, Outcome{0, {}, {}});
}

}  // namespace
}  // namespace kelva::e2e
