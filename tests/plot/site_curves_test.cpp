#include "plot/site_curves.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "plot_fixture.hpp"

namespace kelva::plot {
namespace {

using ediread::tx;
using ediread::xx;
using ediread::xy;
using ediread::yx;
using ediread::yy;

TEST(SiteCurves, ResistivityPhaseAndErrorsOfEveryFrequency) {
  const SiteCurves curves = site_curves(small_site());
  EXPECT_EQ(curves.periods, (std::vector<double>{1, 0.1, 0.01}));
  ASSERT_EQ(curves.rho[xy].size(), 3u);
  // |Z| = 5, 15, 50 at T = 1, 0.1, 0.01 s: ρa = 5, 4.5, 5; δZ = 0.2, 0.5, 1.
  EXPECT_DOUBLE_EQ(curves.rho[xy][0].value, 5.0);
  EXPECT_DOUBLE_EQ(curves.rho[xy][1].value, 4.5);
  EXPECT_DOUBLE_EQ(curves.rho[xy][2].value, 5.0);
  EXPECT_DOUBLE_EQ(*curves.rho[xy][0].error, 0.4);
  EXPECT_DOUBLE_EQ(*curves.rho[xy][1].error, 0.4 * 0.1 * 15 * 0.5);
  EXPECT_NEAR(curves.phase[xy][0].value, 36.869898, 1e-6);
  EXPECT_NEAR(*curves.phase[xy][2].error, 57.29578 / 50, 1e-6);
  // The yx element of the same earth, shifted by 180°, falls on the xy phase.
  EXPECT_NEAR(curves.phase[yx][0].value, curves.phase[xy][0].value, 1e-12);
  EXPECT_EQ(curves.rho[yx][1].index, 1);
  EXPECT_FALSE(curves.has_z[xx] || curves.has_z[yy] || curves.any_tipper());
  EXPECT_TRUE(curves.rho[xx].empty());
}

TEST(SiteCurves, EmptyEntriesAreLeftOutAndBadVariancesGiveNoErrorBar) {
  ediread::EdiSite site = small_site();
  site.z[xy].re[0] = site.empty;     // a missing real part: no point at 1 Hz
  site.z[xy].var[1] = 0.1000000e33;  // EMPTY variance: a point without error
  site.z[xy].var[2] = -1;            // a negative one too
  site.z[yx].var.clear();            // no variance block at all
  const SiteCurves curves = site_curves(site);
  ASSERT_EQ(curves.rho[xy].size(), 2u);
  EXPECT_EQ(curves.rho[xy][0].index, 1);
  EXPECT_FALSE(curves.rho[xy][0].error);
  EXPECT_FALSE(curves.phase[xy][0].error);
  EXPECT_FALSE(curves.rho[xy][1].error);
  for (const Point& p : curves.rho[yx]) EXPECT_FALSE(p.error);
  EXPECT_EQ(curves.rho[yx].size(), 3u);
}

TEST(SiteCurves, WhatCannotBeDrawnIsLeftOut) {
  ediread::EdiSite site = small_site();
  site.z[xy].re[0] = 0;  // a zero impedance: no resistivity on a log axis, no phase
  site.z[xy].im[0] = 0;
  site.z[xy].re[1] = 1e300;  // ρa beyond the doubles
  site.z[xy].var[2] = 2500;  // δZ = 50 = |Z|: a resistivity error, but no phase error
  const SiteCurves curves = site_curves(site);
  ASSERT_EQ(curves.rho[xy].size(), 1u);
  EXPECT_EQ(curves.rho[xy][0].index, 2);
  EXPECT_TRUE(curves.rho[xy][0].error);
  ASSERT_EQ(curves.phase[xy].size(), 2u);  // the huge impedance still has a phase
  EXPECT_FALSE(curves.phase[xy][1].error);
}

TEST(SiteCurves, TipperPartsAreLeftOutOneByOne) {
  ediread::EdiSite site = small_site();
  site.tipper[tx].re = {0.3, site.empty, 0.1};
  site.tipper[tx].im = {0.15, 0.1, site.empty};
  site.tipper[tx].var = {0.0009, 0, site.empty};
  const SiteCurves curves = site_curves(site);
  EXPECT_TRUE(curves.has_tipper[tx]);
  ASSERT_EQ(curves.tipper_re[tx].size(), 2u);
  ASSERT_EQ(curves.tipper_im[tx].size(), 2u);
  EXPECT_DOUBLE_EQ(*curves.tipper_re[tx][0].error, 0.03);
  EXPECT_FALSE(curves.tipper_im[tx][1].error);  // a zero variance
  EXPECT_EQ(curves.tipper_re[tx][1].index, 2);
  EXPECT_FALSE(curves.tipper_re[tx][1].error);  // an EMPTY variance
}

TEST(SiteCurves, AnElementWithoutImpedancesTakesItsResistivityAndPhaseBlocks) {
  ediread::EdiSite site = small_site();
  // Blocks of resistivity and phase beside the impedances of xy: the impedances count.
  site.rho_phase[xy].rho = {1, 1, 1};
  site.rho_phase[xy].phase = {1, 1, 1};
  // Those of yy stand alone: drawn as given, EMPTY, non-positive and non-finite left out.
  site.rho_phase[yy].rho = {2.5, site.empty, -1};
  site.rho_phase[yy].rho_err = {0.5, 0.5, 0.5};
  site.rho_phase[yy].phase = {-140, 30, site.empty};
  site.rho_phase[yy].phase_err = {-1, site.empty, 2};
  const SiteCurves curves = site_curves(site);
  EXPECT_DOUBLE_EQ(curves.rho[xy][0].value, 5.0);
  EXPECT_FALSE(curves.phase_as_given[xy]);
  EXPECT_TRUE(curves.has_z[yy]);
  EXPECT_TRUE(curves.phase_as_given[yy]);
  ASSERT_EQ(curves.rho[yy].size(), 1u);
  EXPECT_EQ(curves.rho[yy][0].value, 2.5);
  EXPECT_EQ(*curves.rho[yy][0].error, 0.5);
  ASSERT_EQ(curves.phase[yy].size(), 2u);
  EXPECT_EQ(curves.phase[yy][0].value, -140);  // not shifted
  EXPECT_FALSE(curves.phase[yy][0].error);     // a negative error
  EXPECT_FALSE(curves.phase[yy][1].error);     // an EMPTY one
  EXPECT_TRUE(curves.any_diagonal_value());

  // A resistivity block alone: the element is there, with no phase.
  ediread::EdiSite rho_only;
  rho_only.freq = {1};
  rho_only.rho_phase[yx].rho = {10};
  const SiteCurves only = site_curves(rho_only);
  EXPECT_TRUE(only.has_z[yx]);
  EXPECT_FALSE(only.phase_as_given[yx]);
  EXPECT_TRUE(only.phase[yx].empty());
  EXPECT_FALSE(only.any_diagonal_value());
}

TEST(SiteCurves, ATipperComponentCountsOnlyWithAValueToDraw) {
  ediread::EdiSite site = small_site();
  site.tipper[tx].re = {site.empty, site.empty, 1e301};  // EMPTY, and beyond any tipper
  site.tipper[tx].im = {site.empty, site.empty, site.empty};
  EXPECT_FALSE(site_curves(site).any_tipper());
  site.tipper[tx].im[1] = 0;
  const SiteCurves curves = site_curves(site);
  EXPECT_TRUE(curves.has_tipper[tx]);
  EXPECT_FALSE(curves.has_tipper[ediread::ty]);
}

}  // namespace
}  // namespace kelva::plot
