#include "plot/page_values.hpp"

#include <gtest/gtest.h>

#include <string>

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

// A layered earth at 1 Hz and 10 Hz, Zxy = -Zyx = 3 + 4i and 30 + 40i, with a tipper.
ediread::EdiSite layered_site() {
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
  EXPECT_EQ(values.periods, (std::vector<double>{1, 0.1}));
  // φ = atan(4/3) = 53.13°; ρa = 0.2 · 1 · 25 = 5 and 0.2 · 0.1 · 2500 = 50 Ω·m; φyx shown
  // moved by 180°; Re Tx 0.0125 is the double above it, 0.013.
  EXPECT_EQ(values.fields,
            "\"r\":[[-1,0,0,-1,0]],\"v\":[531,531,0,0,200,-45,12,3,5,5,531,531,"
            "531,531,0,0,13,0,0,0,50,50,531,531]");
  EXPECT_DOUBLE_EQ(values.rho_low, 5);
  EXPECT_DOUBLE_EQ(values.rho_high, 50);
}

TEST(PageValues, WhatIsMissingIsSaidOrLeftOut) {
  ediread::EdiSite site = layered_site();
  site.freq = {1, 10, 100, 1000};
  for (auto* block : {&site.z[xx].re, &site.z[xx].im, &site.z[yy].re, &site.z[yy].im,
                      &site.tipper[tx].im, &site.tipper[ty].im}) {
    *block = {0, 0, 0, 0};
  }
  site.z[xy].re = {3, 30, 4, site.empty};
  site.z[xy].im = {4, 40, 0, 0};
  site.z[yx].re = {-3, -30, 2, site.empty};
  site.z[yx].im = {-4, -40, 1, 0};
  site.z[xx].re[1] = site.empty;  // one element missing at 10 Hz: no ellipse
  site.z[xy].re[2] = 0;  // X = [[0, 0], [2, 0]] at 100 Hz is singular
  site.tipper[tx].re = {0.1, 0.1, site.empty, site.empty};
  site.tipper[ty].re = {0.1, 2e9, 0.1, site.empty};
  site.tipper[tx].im = {0.1, 0.1, site.empty, site.empty};
  site.tipper[ty].im = {0.1, 0.1, site.empty, site.empty};
  const SitePageValues values = values_of(site);
  // 1000 Hz holds nothing: no record.
  EXPECT_EQ(values.periods, (std::vector<double>{1, 0.1, 0.01}));
  const std::string& f = values.fields;
  const std::size_t v = f.find("\"v\":[");
  ASSERT_NE(v, std::string::npos);
  EXPECT_EQ(f.substr(v),
            "\"v\":[531,531,0,0,100,100,100,100,5,5,531,531,"
            "\"Z\",null,null,null,null,null,100,100,50,50,531,531,"
            "\"X\",null,null,null,null,null,null,null,null,0.01,null,-1534]");
}

TEST(PageValues, TheRotationsTakeTheArrowsIntoNorthAndEast) {
  auto starts = [](const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
  };
  ediread::EdiSite site = layered_site();
  site.zrot = {90, 90};
  // With x to the east, Tx reversed points west and Ty (to the south) reversed north.
  EXPECT_PRED2(starts, values_of(site).fields, "\"r\":[[0,1,-1,0,90]],\"v\":[");
  site.trot = {30, site.empty};  // the tipper's own rotation; at 10 Hz unknown
  EXPECT_PRED2(starts, values_of(site).fields,
               "\"r\":[[-0.866,0.5,-0.5,-0.866,90],[null,null,null,null,90]],\"ri\":[0,1],");
  site.zrot = {site.empty, site.empty};
  EXPECT_PRED2(starts, values_of(site).fields, "\"r\":[[-0.866,0.5,-0.5,-0.866,null],");
}

TEST(PageValues, PeriodsAreRoundedAsThePicturesShowThem) {
  ediread::EdiSite site = small_site();
  site.freq = {3, 1.0 / 0.021542442, 1e-7};
  EXPECT_EQ(values_of(site).periods, (std::vector<double>{0.3333, 0.02154, 1e7}));
}

}  // namespace
}  // namespace kelva::plot
