/*
 * Checks the compact values a page gets for one site: periods, a piece of JSON with rotations and
 * map values, and a packed text for the section. Each test changes a small layered site, runs it
 * through site_curves and site_page_values by way of values_of, and decodes the packed numbers
 * with the helpers here. A map record has eight numbers, four of the phase tensor and four of the
 * tipper; a section record has four. Records follow the frequencies of the site.
 */
#include "plot/page_values.hpp"

#include <gtest/gtest.h>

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

SitePageValues values_of(const ediread::EdiSite& site) {
  return site_page_values(site, site_curves(site));
}

// Numbers of two digits of base64's alphabet each, 12 bits less 2048.
std::vector<int> numbers_of(const std::string& text) {
  // The first digit counts 64s: "oT" is 40 · 64 + 19 = 2579, less 2048 is 531. Two digits thus
  // span -2048 to 2047.
  const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<int> numbers;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    numbers.push_back(static_cast<int>(digits.find(text[i]) * 64 + digits.find(text[i + 1])) -
                      2048);
  }
  return numbers;
}

// The maps' values of `fields`: its "v".
std::vector<int> map_values_of(const std::string& fields) {
  // 5 is the length of the key with its colon and opening quote. No digit of the alphabet is a
  // quote, so the next one ends the value.
  const std::size_t begin = fields.find("\"v\":\"") + 5;
  return numbers_of(fields.substr(begin, fields.find('"', begin) - begin));
}

std::string rotations_of(const std::string& fields) {
  // Relies on the order of the fields: the rotations, and "ri" where there is one, come before
  // "v".
  return fields.substr(0, fields.find(",\"v\":"));
}

constexpr int N = kNoValue;

// A layered earth at 1 Hz and 10 Hz, Zxy = -Zyx = 3 + 4i and 30 + 40i, with a tipper.
ediread::EdiSite layered_site() {
  // The diagonal is zero and Zyx = -Zxy, so both directions give the same resistivity and phase.
  // No rotation is set, which the page values show as 0.
  ediread::EdiSite site;
  site.freq = {1, 10};
  for (const int e : {xx, yy}) {
    site.z[e].re = {0, 0};
    site.z[e].im = {0, 0};
  }
  site.z[xy].re = {3, 30};
  site.z[xy].im = {4, 40};
  site.z[yx].re = {-3, -30};
  site.z[yx].im = {-4, -40};
  site.tipper[tx].re = {0.2, 0.0125};
  site.tipper[tx].im = {0.012, 0};
  site.tipper[ty].re = {-0.045, 0};
  site.tipper[ty].im = {0.003, 0};
  return site;
}

TEST(PageValues, OneRecordPerPeriodInTheFileOrder) {
  const SitePageValues values = values_of(layered_site());
  EXPECT_EQ(values.periods, (std::vector<double>{1, 1.0 / 10}));
  // φ = atan(4/3) = 53.13°; ρa = 0.2 · 1 · 25 = 5 and 0.2 · 0.1 · 2500 = 50 Ω·m, log10 0.70
  // and 1.70; φyx shown moved by 180°; Re Tx 0.0125 is the double above it, 0.013.
  EXPECT_EQ(rotations_of(values.fields), "\"r\":[[-1,0,0,-1,0]]");
  // Phases are in tenths of a degree, 53.13° as 531. The last four are Re Tx, Re Ty, Im Tx and Im
  // Ty in thousandths: 0.2 is 200 and -0.045 is -45.
  EXPECT_EQ(map_values_of(values.fields), (std::vector<int>{531, 531, 0, 0, 200, -45, 12, 3,  //
                                                            531, 531, 0, 0, 13, 0, 0, 0}));
  // Per period: log10 ρa of xy and yx in hundredths, then their phases in tenths of a degree.
  // log10 5 = 0.699 gives 70.
  EXPECT_EQ(numbers_of(values.section), (std::vector<int>{70, 70, 531, 531, 170, 170, 531, 531}));
  EXPECT_DOUBLE_EQ(values.rho_low, 5);
  EXPECT_DOUBLE_EQ(values.rho_high, 50);
  EXPECT_TRUE(values.section_values);
}

TEST(PageValues, WhatIsMissingIsSaidOrLeftOut) {
  ediread::EdiSite site = layered_site();
  // Four frequencies now, so each block of the site must be given four values as well.
  site.freq = {1, 10, 100, 1000};
  for (auto* block : {&site.z[xx].re, &site.z[xx].im, &site.z[yy].re, &site.z[yy].im}) {
    *block = {0, 0, 0, 0};
  }
  site.z[xy].re = {3, 30, 0, site.empty};  // X = [[0, 0], [2, 0]] at 100 Hz is singular
  site.z[xy].im = {4, 40, 0, 0};
  site.z[yx].re = {-3, -30, 2, site.empty};
  site.z[yx].im = {-4, -40, 1, 0};
  // The section uses only xy and yx, so its record at 10 Hz stays whole.
  site.z[xx].re[1] = site.empty;  // one element missing at 10 Hz: no ellipse
  site.tipper[tx].re = {0.1, 0.1, site.empty, site.empty};
  // 2.5 is 2500 thousandths, above 2047. Re Tx of 0.1 would fit, but an arrow needs both parts, so
  // both real numbers become kBeyondRange and the imaginary pair stays.
  site.tipper[ty].re = {0.1, 2.5, 0.1, site.empty};  // beyond 12 bits of thousandths
  site.tipper[tx].im = {0.1, 0.1, site.empty, site.empty};
  site.tipper[ty].im = {0.1, 0.1, site.empty, site.empty};
  const SitePageValues values = values_of(site);
  // 1000 Hz holds nothing: no record. At 100 Hz, only yx: ρa = 0.2 · 0.01 · 5 = 0.01 and
  // φyx + 180° = -153.4°.
  EXPECT_EQ(values.periods, (std::vector<double>{1, 1.0 / 10, 1.0 / 100}));
  // The first number of a record without an ellipse tells why, kZMissing or kXSingular, and the
  // next three are N. At 100 Hz each tipper pair lacks Tx, so Ty is dropped with it.
  EXPECT_EQ(map_values_of(values.fields), (std::vector<int>{531,
                                                            531,
                                                            0,
                                                            0,
                                                            100,
                                                            100,
                                                            100,
                                                            100,  //
                                                            kZMissing,
                                                            N,
                                                            N,
                                                            N,
                                                            kBeyondRange,
                                                            kBeyondRange,
                                                            100,
                                                            100,  //
                                                            kXSingular,
                                                            N,
                                                            N,
                                                            N,
                                                            N,
                                                            N,
                                                            N,
                                                            N}));
  // At 100 Hz Zxy is zero and has no logarithm or phase, hence N; for yx, log10 0.01 = -2 gives
  // -200, and -153.4° gives -1534.
  EXPECT_EQ(numbers_of(values.section),
            (std::vector<int>{70, 70, 531, 531, 170, 170, 531, 531, N, -200, N, -1534}));
}

TEST(PageValues, TheRotationsTakeTheArrowsIntoNorthAndEast) {
  ediread::EdiSite site = layered_site();
  // The first four numbers are the north row and the east row for Tx and Ty, with the arrow
  // reversed: -cos, sin, -sin, -cos of the rotation. The fifth is the rotation of Z.
  site.zrot = {90, 90};
  // With x to the east, Tx reversed points west and Ty (to the south) reversed north.
  EXPECT_EQ(rotations_of(values_of(site).fields), "\"r\":[[0,1,-1,0,90]]");
  site.trot = {30, site.empty};  // the tipper's own rotation; at 10 Hz unknown
  // cos 30° = 0.866 shows that trot wins over the 90 of zrot. Where trot is empty the arrows get
  // null and do not fall back on zrot. Two different rotations need "ri", the index into "r" for
  // each period; with one shared rotation it is left out.
  EXPECT_EQ(rotations_of(values_of(site).fields),
            "\"r\":[[-0.866,0.5,-0.5,-0.866,90],[null,null,null,null,90]],\"ri\":[0,1]");
  site.zrot = {site.empty, site.empty};
  // Without zrot only the fifth number is lost; the arrows at 1 Hz still have their own rotation.
  EXPECT_EQ(rotations_of(values_of(site).fields),
            "\"r\":[[-0.866,0.5,-0.5,-0.866,null],[null,null,null,null,null]],\"ri\":[0,1]");
}

}  // namespace
}  // namespace kelva::plot
