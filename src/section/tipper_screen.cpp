/*
 * Screens a block in place, copies it onto a list of periods and turns it into section values.
 * Screening marks unusable periods instead of removing them, so entry numbers hold. Zero
 * replacement has to come before the rejection test, which would drop a zero value read with error
 * 0.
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
      b.re[i] = kZeroReplacement;
      b.im[i] = kZeroReplacement;
      b.err[i] = kZeroReplacementError;
      // Weight 0 passes is_rejected, which turns away only weights below 0, so a replaced period
      // stays in use.
      b.wt[i] = 0.0f;
    }
  }
}

bool is_rejected(const readers::ComplexBlock& b, int i) {
  return b.err[i] <= 0.0f || b.wt[i] < 0.0f;
}

void set_missing(readers::ComplexBlock& b, int i) {
  b.re[i] = kMissingInBlock;
  b.im[i] = kMissingInBlock;
  b.err[i] = kMissingInBlock;
  b.wt[i] = kMissingInBlock;
}

void clip_large_values(readers::ComplexBlock& b, int n) {
  for (int i = 0; i < n; ++i) {
    if (std::fabs(b.re[i]) > kClipLimit || std::fabs(b.im[i]) > kClipLimit) {
      b.re[i] = kMissingInBlock;
      b.im[i] = kMissingInBlock;
      b.err[i] = kMissingInBlock;
      b.wt[i] = 0.0f;
    }
  }
}

int alignment_start(float first_period, const readers::ComplexBlock& tf, int n) {
  const float low = 0.95f * first_period;
  const float high = 1.05f * first_period;
  int s = 0;
  for (int i = 0; i < n; ++i) {
    // The last match wins: with first_period 10 the window is 9.5 to 10.5, and TF periods 8, 9.8,
    // 10.2, 12 give 3.
    if (low < tf.period[i] && tf.period[i] < high) s = i + 1;
  }
  return s;
}

void align_to_periods(const readers::ComplexBlock& tf, int n, int s, int count,
                      const float* periods, readers::ComplexBlock& out) {
  for (int i = 0; i < count; ++i) {
    // With s = 3, entry 0 takes TF entry 2. An s of 0 would give j = -1, so callers must stop
    // before passing it.
    const int j = i + s - 1;
    out.period[i] = periods[i];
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

PeriodValues period_values(const readers::ComplexBlock& b, int count) {
  PeriodValues v(b.capacity());
  v.count = count;
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (b.re[at] != readers::MISSING) v.re[at] = number(b.re[at]);
    if (b.im[at] != readers::MISSING) v.im[at] = number(b.im[at]);
    // Tested before squaring, since -999.0 would become 998001 and pass for a real variance; an
    // error of 0.03 gives 0.0009.
    if (b.err[at] != readers::MISSING && b.err[at] != kMissingInBlock) {
      v.var[at] = number(b.err[at] * b.err[at]);
    }
  }
  return v;
}

}  // namespace kelva::section
