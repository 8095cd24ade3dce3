// Screening and period alignment of vertical-field transfer functions as read from a data
// file: zero values, missing and clipped periods, the start of the TF periods that match the
// MT periods, and the copy onto the MT periods.
#pragma once

#include "section/site_state.hpp"
#include "station/readers/blocks.hpp"

namespace kelva::section {

/// A transfer function of exactly 0 + 0i becomes 1.0E-10 + 1.0E-10i with error 1.0E-9 and
/// weight 0 (periods 0 to n-1).
void replace_zero_values(readers::ComplexBlock& b, int n);

/// True when period i carries no usable value: error 0 or less, or weight below 0.
bool is_rejected(const readers::ComplexBlock& b, int i);

/// Sets real part, imaginary part, error and weight of period i to kMissingInBlock.
void set_missing(readers::ComplexBlock& b, int i);

/// A real or imaginary part of magnitude above 2.0 makes the period missing (kMissingInBlock),
/// with weight 0.
void clip_large_values(readers::ComplexBlock& b, int n);

/// The start (1 for the first TF period) of the TF periods that go with the MT periods: the
/// last of the first n TF periods strictly between 0.95 and 1.05 times `first_period`; 0 when
/// none lies there.
int alignment_start(float first_period, const readers::ComplexBlock& tf, int n);

/// Copies TF entries s, s+1, ... (1 for the first) of the n read into entries 0 to count-1 of
/// `out`, with the periods `periods`; an entry that is rejected, or lies beyond the n read, is
/// missing.
void align_to_periods(const readers::ComplexBlock& tf, int n, int s, int count,
                      const float* periods, readers::ComplexBlock& out);

/// Real part, imaginary part and variance (the square of the error) of periods 0 to count-1;
/// -999.0 parts and a -999.0 or kMissingInBlock error are missing.
PeriodValues period_values(const readers::ComplexBlock& b, int count);

}  // namespace kelva::section
