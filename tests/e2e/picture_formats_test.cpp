// Pictures as PNG and PDF files: kelva-plot and kelva draw them from the SVG (a PNG at its
// resolution, a PDF of one page of the SVG's size, both showing what the SVG shows), beside the
// SVG of a survey page; the names of their files are checked as an SVG's are; a program that
// draws SVG alone never maps librsvg; and a build without it refuses PNG and PDF before it
// writes anything. PDF pages are read by poppler's pdfinfo and pdftoppm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "case_compare.hpp"
#include "case_run.hpp"
#include "png_pixels.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(KELVA_SOURCE_DIR) / "examples";
const fs::path kSiteEdis = fs::path(KELVA_SOURCE_DIR) / "tests/e2e/plot_cases/kelva_examples/input";

using Names = std::vector<std::string>;

class PictureFormats : public testing::Test {
 protected:
  void SetUp() override { run_ = make_run_folder("kelva-formats-", {}); }
  void TearDown() override { keep_or_remove(run_, last_); }

  // Copies the EDI files of the example survey into the working folder.
  void copy_sites() {
    for (const char* name : {"site01.edi", "site02.edi", "site03.edi"}) {
      fs::copy(kSiteEdis / name, run_.work / name);
    }
  }
  Outcome run(const std::string& program, const std::vector<std::string>& args) {
    last_ = run_in_folder(program, args, run_.work, "/dev/null", run_.root);
    return last_;
  }
  // The entries of the working folder, or of one in it, sorted.
  Names names(const std::string& folder = "") const {
    Names out;
    for (const auto& e : fs::directory_iterator(run_.work / folder)) {
      out.push_back(e.path().filename());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path at(const std::string& name) const { return run_.work / name; }

  RunFolder run_;
  Outcome last_;
};

// The size of an SVG picture in px, from its root's width and height.
std::pair<double, double> svg_size(const fs::path& svg) {
  std::smatch m;
  const std::string text = read_file(svg);
  if (!std::regex_search(text, m,
                         std::regex("<svg [^>]*width=\"([0-9.]+)\" height=\"([0-9.]+)\""))) {
    ADD_FAILURE() << svg << " has no size";
    return {0, 0};
  }
  return {std::stod(m[1]), std::stod(m[2])};
}

Pixels pixels_of(const fs::path& png) {
  std::string why;
  std::optional<Pixels> image = png_pixels(read_file(png), why);
  EXPECT_TRUE(image) << png << ": " << why;
  return image.value_or(Pixels{});
}

// Whether the colours are alike, channel by channel.
bool alike(std::uint32_t a, std::uint32_t b, int within) {
  for (const int shift : {0, 8, 16}) {
    const int d = static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255);
    if (std::abs(d) > within) return false;
  }
  return true;
}

// A picture of the example, as the SVG shows it: white in its corner, drawn on a 50th of it at
// least, with the red circles of ρxy and the blue squares of ρyx.
void expect_the_picture(const Pixels& image, const std::string& what) {
  ASSERT_FALSE(image.rgb.empty()) << what;
  EXPECT_EQ(image.rgb.front(), 0xFFFFFFu) << what;
  std::size_t drawn = 0, red = 0, blue = 0;
  for (const std::uint32_t p : image.rgb) {
    drawn += p != 0xFFFFFF;
    red += alike(p, 0xD6302A, 24);
    blue += alike(p, 0x1F5FA8, 24);
  }
  EXPECT_GT(drawn, image.rgb.size() / 50) << what;
  EXPECT_GT(red, 200u) << what;
  EXPECT_GT(blue, 200u) << what;
}

// What pdfinfo says of a PDF file; "" where it cannot read one.
std::string pdf_info(const RunFolder& run, const fs::path& pdf) {
  const fs::path logs = run.root / "pdfinfo";
  fs::create_directories(logs);
  const Outcome info = run_in_folder(KELVA_PDFINFO, {pdf.string()}, run.work, "/dev/null", logs);
  EXPECT_EQ(info.status, 0) << pdf << ": " << info.err;
  return info.out;
}

TEST_F(PictureFormats, APngIsTheSvgAtItsResolutionAndAPdfOnePageOfIt) {
  if (!KELVA_RENDERING_BUILT) GTEST_SKIP() << "built without librsvg";
  copy_sites();
  ASSERT_EQ(run(KELVA_PLOT_EXE, {"-o", "svg", "site01.edi", "site02.edi"}).status, 0) << last_.err;
  struct Case {
    std::vector<std::string> args;
    int dpi;  // 0: a PDF
  };
  const Case cases[] = {{{"--format=png"}, 150},
                        {{"--format=png", "--dpi=10"}, 10},
                        {{"--format=png", "--dpi=300"}, 300},
                        {{"--format=pdf"}, 0}};
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    for (const char* more : {"-o", "out", "site01.edi", "site02.edi"}) args.push_back(more);
    ASSERT_EQ(run(KELVA_PLOT_EXE, args).status, 0) << c.args.back() << ": " << last_.err;
    EXPECT_EQ(last_.err, "") << c.args.back();
    const char* type = c.dpi == 0 ? ".pdf" : ".png";
    EXPECT_EQ(names("out"), (Names{std::string("site01") + type, std::string("site02") + type}));
    for (const std::string site : {"site01", "site02"}) {
      const auto [width, height] = svg_size(at("svg/" + site + ".svg"));
      const fs::path file = at("out/" + site + type);
      if (c.dpi == 0) {
        const std::string info = pdf_info(run_, file);
        EXPECT_NE(info.find("\nPages:           1\n"), std::string::npos) << info;
        std::ostringstream size;
        size << "\nPage size:       " << width * 0.75 << " x " << height * 0.75 << " pts\n";
        EXPECT_NE(info.find(size.str()), std::string::npos) << size.str() << info;
        continue;
      }
      const Pixels image = pixels_of(file);
      EXPECT_EQ(image.width, std::ceil(width * c.dpi / 96)) << file;
      EXPECT_EQ(image.height, std::ceil(height * c.dpi / 96)) << file;
      if (c.dpi >= 150) expect_the_picture(image, file.string());
    }
    fs::remove_all(at("out"));
  }
}

// The largest difference of the mean of a colour channel over a square of 8 by 8 pixels
// between two images of one size: the edges that two renderers smooth otherwise differ little
// there, a mark that stands elsewhere much.
double largest_block_difference(const Pixels& a, const Pixels& b) {
  constexpr std::uint32_t kSide = 8;
  double largest = 0;
  for (std::uint32_t top = 0; top + kSide <= a.height; top += kSide) {
    for (std::uint32_t left = 0; left + kSide <= a.width; left += kSide) {
      for (const int shift : {0, 8, 16}) {
        int sum = 0;
        for (std::uint32_t y = top; y < top + kSide; ++y) {
          for (std::uint32_t x = left; x < left + kSide; ++x) {
            const std::size_t i = std::size_t{y} * a.width + x;
            sum += static_cast<int>((a.rgb[i] >> shift) & 255) -
                   static_cast<int>((b.rgb[i] >> shift) & 255);
          }
        }
        largest = std::max(largest, std::abs(sum) / double(kSide * kSide));
      }
    }
  }
  return largest;
}

// The PDF's page drawn by poppler at 150 dpi is the PNG drawn by librsvg at 150 dpi, but for
// the edges that the two smooth otherwise; the page of another site is not.
TEST_F(PictureFormats, ThePdfShowsWhatThePngShows) {
  if (!KELVA_RENDERING_BUILT) GTEST_SKIP() << "built without librsvg";
  copy_sites();
  ASSERT_EQ(run(KELVA_PLOT_EXE, {"--format=png", "site01.edi", "site03.edi"}).status, 0)
      << last_.err;
  ASSERT_EQ(run(KELVA_PLOT_EXE, {"--format=pdf", "site03.edi"}).status, 0) << last_.err;
  const fs::path logs = run_.root / "pdftoppm";
  fs::create_directories(logs);
  const Outcome page = run_in_folder(KELVA_PDFTOPPM, {"-r", "150", "-png", "site03.pdf", "page"},
                                     run_.work, "/dev/null", logs);
  ASSERT_EQ(page.status, 0) << page.err;
  const Pixels png = pixels_of(at("site03.png"));
  const Pixels pdf = pixels_of(at("page-1.png"));
  const Pixels other = pixels_of(at("site01.png"));
  ASSERT_EQ(pdf.width, png.width);
  ASSERT_EQ(pdf.height, png.height);
  ASSERT_EQ(other.rgb.size(), png.rgb.size());
  expect_the_picture(pdf, "the PDF's page");
  EXPECT_LT(largest_block_difference(png, pdf), 48);
  EXPECT_GT(largest_block_difference(other, pdf), 96);
}

// A survey page shows the SVG pictures, which are written with the PNG or PDF beside them.
TEST_F(PictureFormats, ASurveyPageShowsTheSvgsBesideThePngs) {
  if (!KELVA_RENDERING_BUILT) GTEST_SKIP() << "built without librsvg";
  copy_sites();
  ASSERT_EQ(
      run(KELVA_PLOT_EXE, {"--survey=web", "--format=png", "--dpi=96", "site01.edi", "site02.edi"})
          .status,
      0)
      << last_.err;
  EXPECT_EQ(names("web"),
            (Names{"index.html", "site01.png", "site01.svg", "site02.png", "site02.svg"}));
  const std::string page = read_file(at("web/index.html"));
  EXPECT_NE(page.find("<img src=\"site01.svg\""), std::string::npos);
  EXPECT_EQ(page.find(".png"), std::string::npos);
  expect_well_formed_xml(at("web/site01.svg"), run_.root);
  EXPECT_EQ(pixels_of(at("web/site02.png")).width, svg_size(at("web/site02.svg")).first);
}

// A PNG or PDF that would replace an input, or be the picture of two files, is refused as an SVG
// is: here a link to the EDI file under the PNG's name, and two files of one name.
TEST_F(PictureFormats, ThePngsAndPdfsNamesAreCheckedAsAnSvgs) {
  if (!KELVA_RENDERING_BUILT) GTEST_SKIP() << "built without librsvg";
  copy_sites();
  fs::create_symlink("site01.edi", at("site01.png"));
  EXPECT_EQ(run(KELVA_PLOT_EXE, {"--format=png", "site01.edi"}).status, 2);
  EXPECT_EQ(last_.err,
            "kelva-plot: no picture was written: 1 picture would replace an input (site01.png)\n");
  EXPECT_EQ(run(KELVA_PLOT_EXE, {"--format=png", "--survey=.", "site01.edi"}).status, 2);
  EXPECT_EQ(
      last_.err,
      "kelva-plot: no picture was written: 1 picture would replace an input (./site01.png)\n");
  fs::remove(at("site01.png"));
  fs::create_directory(at("a"));
  fs::copy(kSiteEdis / "site02.edi", at("a/site01.edi"));
  EXPECT_EQ(run(KELVA_PLOT_EXE, {"--format=pdf", "-o", "out", "site01.edi", "a/site01.edi"}).status,
            2);
  EXPECT_EQ(last_.err,
            "kelva-plot: a/site01.edi: not plotted: out/site01.pdf is the picture of "
            "site01.edi\n");
  EXPECT_EQ(names("out"), Names{"site01.pdf"});
}

// A program that draws SVG alone does not load librsvg (LD_DEBUG=libs shows each library the
// loader finds, dlopen's too); one that draws a PNG does.
TEST_F(PictureFormats, SvgAloneDoesNotLoadLibrsvg) {
  copy_sites();
  fs::create_directory(at("conv"));
  for (const char* name : {"kelva.cfg", "site01.dat", "site01t.dat"}) {
    fs::copy(kExamples / name, at("conv") / name);
  }
  ::setenv("LD_DEBUG", "libs", 1);
  const Outcome svg = run(KELVA_PLOT_EXE, {"site01.edi"});
  const Outcome kelva = run_in_folder(KELVA_EXE, {"-q", "--plot", "--tf-name=%t.dat", "site01"},
                                      at("conv"), "/dev/null", run_.root);
  const Outcome png = run(KELVA_PLOT_EXE, {"--format=png", "site02.edi"});
  ::unsetenv("LD_DEBUG");
  EXPECT_EQ(svg.status, 0);
  EXPECT_NE(svg.err.find("find library=libc.so.6"), std::string::npos) << "LD_DEBUG said nothing";
  EXPECT_EQ(svg.err.find("librsvg"), std::string::npos);
  EXPECT_EQ(svg.err.find("libcairo"), std::string::npos);
  EXPECT_EQ(kelva.status, 0);
  EXPECT_TRUE(fs::exists(at("conv/site01.svg")));
  EXPECT_EQ(kelva.err.find("librsvg"), std::string::npos);
  if (KELVA_RENDERING_BUILT) {
    EXPECT_EQ(png.status, 0);
    EXPECT_NE(png.err.find("find library=librsvg-2.so.2"), std::string::npos);
  }
}

// Without librsvg a PNG or PDF is a usage error of one line that says what to install, before
// any file is written or asked for: here kelva-plot as a build without its headers makes it.
TEST_F(PictureFormats, WithoutLibrsvgPngAndPdfAreRefusedBeforeAnythingIsWritten) {
  copy_sites();
  struct Case {
    std::string program;
    std::vector<std::string> args;
    std::string err;
  };
  const std::string made_without =
      " pictures need librsvg, which this build of KELVA was made without: install librsvg2-dev "
      "and build it again\n";
  std::vector<Case> cases = {
      {KELVA_PLOT_SVG_ONLY_EXE, {"--format=png", "site01.edi"}, "kelva-plot: PNG" + made_without},
      {KELVA_PLOT_SVG_ONLY_EXE,
       {"--format=pdf", "--survey=web", "site01.edi"},
       "kelva-plot: PDF" + made_without},
  };
  if (!KELVA_RENDERING_BUILT) {
    cases.push_back(
        {KELVA_EXE, {"--plot", "--format=png", "site01.dat"}, "kelva: PNG" + made_without});
  }
  for (const Case& c : cases) {
    const Names before = names();
    EXPECT_EQ(run(c.program, c.args).status, 2) << c.args.front();
    EXPECT_EQ(last_.err, c.err);
    EXPECT_EQ(last_.out, "");
    EXPECT_EQ(names(), before);
  }
  // SVG pictures it draws as ever.
  EXPECT_EQ(run(KELVA_PLOT_SVG_ONLY_EXE, {"site01.edi"}).status, 0) << last_.err;
  expect_well_formed_xml(at("site01.svg"), run_.root);
}

// kelva --plot --format=png draws each EDI file it completes as a PNG beside it, and says so.
TEST_F(PictureFormats, KelvaDrawsPngPicturesOfTheSitesItConverts) {
  if (!KELVA_RENDERING_BUILT) GTEST_SKIP() << "built without librsvg";
  for (const auto& e : fs::directory_iterator(kExamples)) {
    fs::copy(e.path(), at(e.path().filename()));
  }
  ASSERT_EQ(run(KELVA_EXE, {"-q", "--plot", "--format=png", "--dpi=120", "--tf-name=%t.dat",
                            "site01", "site02", "site03"})
                .status,
            0)
      << last_.err;
  EXPECT_EQ(last_.err, "");
  for (const std::string site : {"site01", "site02", "site03"}) {
    EXPECT_NE(last_.out.find("\n Wrote " + site + ".edi "), std::string::npos) << last_.out;
    EXPECT_NE(last_.out.find("\n Wrote " + site + ".png "), std::string::npos) << last_.out;
    const Pixels image = pixels_of(at(site + ".png"));
    EXPECT_EQ(image.width, std::ceil(780 * 120 / 96.0)) << site;
    expect_the_picture(image, site);
    EXPECT_FALSE(fs::exists(at(site + ".svg"))) << site;
  }
  // The same pictures as kelva-plot draws of the files kelva wrote.
  fs::create_directory(at("again"));
  ASSERT_EQ(run(KELVA_PLOT_EXE, {"--format=png", "--dpi=120", "-o", "again", "site01.edi"}).status,
            0);
  EXPECT_EQ(read_file(at("again/site01.png")), read_file(at("site01.png")));
}

// kelva --update draws a site's picture again when any of its files is missing: with a survey
// page, its SVG as well as its PNG; the sites whose files all stand are left as they are.
TEST_F(PictureFormats, KelvaUpdateDrawsAgainAPictureWhoseFileIsMissing) {
  if (!KELVA_RENDERING_BUILT) GTEST_SKIP() << "built without librsvg";
  for (const auto& e : fs::directory_iterator(kExamples)) {
    fs::copy(e.path(), at(e.path().filename()));
  }
  const std::vector<std::string> args = {
      "-q",     "--update", "--survey=web", "--format=png", "--tf-name=%t.dat",
      "site01", "site02",   "site03"};
  ASSERT_EQ(run(KELVA_EXE, args).status, 0) << last_.err;
  EXPECT_EQ(names("web"), (Names{"index.html", "site01.png", "site01.svg", "site02.png",
                                 "site02.svg", "site03.png", "site03.svg"}));
  const struct {
    const char* removed;
    const char* site;
  } cases[] = {{"web/site02.svg", "site02"}, {"web/site03.png", "site03"}};
  for (const auto& c : cases) {
    fs::remove(at(c.removed));
    ASSERT_EQ(run(KELVA_EXE, args).status, 0) << last_.err;
    for (const std::string site : {"site01", "site02", "site03"}) {
      const bool drawn = site == c.site;
      for (const char* type : {".svg", ".png"}) {
        EXPECT_EQ(last_.out.find(" Wrote web/" + site + type) != std::string::npos, drawn)
            << c.removed << ": " << site << type << "\n"
            << last_.out;
      }
    }
    EXPECT_NE(last_.out.find(" Wrote web/index.html"), std::string::npos) << last_.out;
    EXPECT_TRUE(fs::exists(at(c.removed))) << c.removed;
  }
}

}  // namespace
}  // namespace kelva::e2e
