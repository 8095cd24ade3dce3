// The survey page in a real browser: kelva-plot --survey draws a survey of three sites and one
// of two hundred, and headless Chromium opens each index.html, takes a screenshot that must not
// be blank, and gives the page as it has read it (--dump-dom), which must hold one map mark and
// one picture per site, every link leading to a place on the page or a picture beside it; a
// picture opened from its link shows too. Chromium is found on PATH, or named by KELVA_CHROMIUM; without it the tests fail,
// as every picture must once be seen by a browser (Debian: apt-get install chromium).
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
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
      if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > 24) {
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

// What `kelva-plot --survey` makes of `sites` (EDI texts, each with its file name), as the
// browser shows it.
void check_survey_in_browser(const std::vector<std::pair<std::string, std::string>>& sites,
                             std::size_t positioned) {
  const RunFolder run = make_run_folder("kelva-survey-browser-", "");
  Browser browser(run.root);
  ASSERT_TRUE(browser.found())
      << "no Chromium on PATH and no KELVA_CHROMIUM: the survey page must be seen by a real "
         "browser; install it (Debian: apt-get install chromium)";
  std::vector<std::string> args = {"--survey", "survey"};
  std::vector<std::string> expected_pictures;
  for (const auto& [edi_name, text] : sites) {
    std::ofstream(run.work / edi_name, std::ios::binary) << text;
    args.push_back(edi_name);
    expected_pictures.push_back(fs::path(edi_name).replace_extension(".svg").string());
  }
  const fs::path plots_log = run.root / "kelva-plot";
  fs::create_directory(plots_log);
  const Outcome plotted = run_in_folder(KELVA_PLOT_EXE, args, run.work, "/dev/null", plots_log);
  ASSERT_EQ(plotted.status, 0) << plotted.err;
  EXPECT_EQ(plotted.err, "");
  const fs::path survey = run.work / "survey";
  const fs::path index = survey / "index.html";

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
  EXPECT_EQ(dom.out.find("<script"), std::string::npos);

  // The page and, opened from its link, the first picture, as the browser shows them.
  const fs::path shot = run.root / "page.png";
  const Outcome page_shot = browser.run(
      {"--window-size=1000,1400", "--screenshot=" + shot.string()}, url_of(index));
  ASSERT_EQ(page_shot.status, 0) << page_shot.err;
  expect_not_blank(shot, 0xD6302A);  // the marks of the map
  const fs::path picture_shot = run.root / "picture.png";
  const Outcome picture = browser.run(
      {"--window-size=800,1200", "--screenshot=" + picture_shot.string()},
      url_of(survey / file_of(links.front())));
  ASSERT_EQ(picture.status, 0) << picture.err;
  expect_not_blank(picture_shot, 0x1F5FA8);  // the yx squares

  keep_or_remove(run, page_shot);
}

std::pair<std::string, std::string> example(const std::string& name) {
  const fs::path file = fs::path(KELVA_SOURCE_DIR) / "tests/e2e/plot_cases/kelva_examples/input" / name;
  return {name, read_file(file)};
}

TEST(SurveyInTheBrowser, ThreeSitesOfTheExampleSurvey) {
  check_survey_in_browser({example("site01.edi"), example("site02.edi"), example("site03.edi")}, 3);
}

// A site of eight periods at its place on a grid of the survey, with impedances and a tipper.
std::string synthetic_site(int i) {
  const double lat = 47.2 + 0.01 * (i / 20) + 0.002 * std::sin(i * 1.7);
  const double lon = -77.5 + 0.01 * (i % 20) + 0.002 * std::cos(i * 2.3);
  std::string text = ">HEAD\nDATAID=\"S" + std::to_string(1000 + i) + "\"\nLAT=" + std::to_string(lat) +
                     "\nLONG=" + std::to_string(lon) + "\nEMPTY=1.0E32\n>=MTSECT\nNFREQ=8\n>FREQ //8\n";
  std::string re, im, var, tr, ti;
  for (int k = 0; k < 8; ++k) {
    const double f = std::pow(10.0, 3 - k);
    text += std::to_string(f) + " ";
    const double z = std::sqrt((50.0 + i) / (0.2 / f));
    re += std::to_string(z * 0.7) + " ";
    im += std::to_string(z * 0.7 * (1 + 0.02 * k)) + " ";
    var += std::to_string(z * z * 0.001) + " ";
    tr += std::to_string(0.05 * k) + " ";
    ti += std::to_string(-0.02 * k) + " ";
  }
  auto negated = [](std::string values) {
    std::string out = "-";
    for (const char c : values) out += c == ' ' ? std::string(" -") : std::string(1, c);
    return out.substr(0, out.size() - 1);
  };
  text += "\n>ZXYR //8\n" + re + "\n>ZXYI //8\n" + im + "\n>ZXY.VAR //8\n" + var +
          "\n>ZYXR //8\n" + negated(re) + "\n>ZYXI //8\n" + negated(im) + "\n>ZYX.VAR //8\n" + var +
          "\n>TXR.EXP //8\n" + tr + "\n>TXI.EXP //8\n" + ti + "\n>END\n";
  return text;
}

TEST(SurveyInTheBrowser, TwoHundredSites) {
  std::vector<std::pair<std::string, std::string>> sites;
  for (int i = 0; i < 200; ++i) {
    sites.emplace_back("S" + std::to_string(1000 + i) + ".edi", synthetic_site(i));
  }
  // One site without a position: listed apart, with a picture but no mark.
  std::string nowhere = synthetic_site(200);
  nowhere.replace(nowhere.find("LAT="), 4, "XLAT=");
  sites.emplace_back("nowhere.edi", nowhere);
  check_survey_in_browser(sites, 200);
}

}  // namespace
}  // namespace kelva::e2e
