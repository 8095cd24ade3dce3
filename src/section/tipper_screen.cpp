/*
 * Prepares transfer functions in steps that the tipper code calls in order: zeros are replaced,
 * unusable periods blanked, the rest mapped onto the MT periods, and errors squared into variances
 * last.
 */
#include "section/tipper_screen.hpp"

#include <cmath>

namespace kelva::section {

namespace {

constexpr float kZeroReplacement = 1.0E-10f;
constexpr float kZeroReplacementError = 1.0E-9f;
constexpr float kClipLimit = 2.0f;

}  // namespace

void replace_zero_values(readers::ComplexBlock& b, int n) {
  for (int i = 0; i < n; ++i) {
    if (b.re[i] == 0.0f && b.im[i] == 0.0f) {
      // The positive error and zero weight let the replaced period pass is_rejected, even if its
      // error was 0 before.
      b.re[i] = kZeroReplacement;
      b.im[i] = kZeroReplacement;
      b.err[i] = kZeroReplacementError;
      b.wt[i] = 0.0f;
    }
  }
}

bool is_rejected(const readers::ComplexBlock& b, int i) {
  return b.err[i] <= 0.0f || b.wt[i] < 0.0f;
}

void set_missing(readers::ComplexBlock& b, int i) {
  b.re[i] = GT_MISDAT;
  b.im[i] = GT_MISDAT;
  b.err[i] = GT_MISDAT;
  b.wt[i] = GT_MISDAT;
}

void clip_large_values(readers::ComplexBlock& b, int n) {
  for (int i = 0; i < n; ++i) {
    // A part still at readers::MISSING also exceeds the limit, so it becomes GT_MISDAT here.
    if (std::fabs(b.re[i]) > kClipLimit || std::fabs(b.im[i]) > kClipLimit) {
      b.re[i] = GT_MISDAT;
      b.im[i] = GT_MISDAT;
      b.err[i] = GT_MISDAT;
      b.wt[i] = 0.0f;
    }
  }
}

int alignment_start(float first_period, const readers::ComplexBlock& tf, int n) {
  const float low = 0.95f * first_period;
  const float high = 1.05f * first_period;
  int s = 0;
  for (int i = 0; i < n; ++i) {
    // Later matches overwrite earlier ones: for a first period of 10, TF periods 9.6, 10.2 and 11
    // give s = 2.
    if (low < tf.period[i] && tf.period[i] < high) s = i + 1;
  }
  return s;
}

void align_to_periods(const readers::ComplexBlock& tf, int n, int s, int count,
                      const float* periods, readers::ComplexBlock& out) {
  for (int i = 0; i < count; ++i) {
    // `s` counts from 1 and must not be 0, or j would start at -1.
    const int j = i + s - 1;
    out.period[i] = periods[i];
    // The bound is tested first so that is_rejected never looks past the n entries read.
    if (j >= n || is_rejected(tf, j)) {
      set_missing(out, i);
      continue;
    }
    out.re[i] = tf.re[j];
    out.im[i] = tf.im[j];
    out.err[i] = tf.err[j];
    out.wt[i] = tf.wt[j];
  }
}

EdiValues edi_values(const readers::ComplexBlock& b, int count) {
  EdiValues v(b.capacity());
  v.count = count;
  for (int i = 0; i < count; ++i) {
    v.re[i] = b.re[i] == readers::MISSING ? GT_MISDAT : b.re[i];
    v.im[i] = b.im[i] == readers::MISSING ? GT_MISDAT : b.im[i];
    // Missing errors are caught before squaring, since -999 would otherwise become a plausible
    // variance of 998001.
    v.var[i] = (b.err[i] == readers::MISSING || b.err[i] == GT_MISDAT) ? GT_MISDAT
                                                                       : b.err[i] * b.err[i];
  }
  return v;
}

}  // namespace kelva::section
