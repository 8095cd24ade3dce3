// Exact decimal scaling of single-precision values, the fast road to correctly rounded digits.
#pragma once

#include <cstdint>

namespace kelva::textio {

/// Sets `result` to a * 10^p rounded to the nearest integer, ties to even, computed exactly
/// from the binary value of `a` (finite, not negative). False when the exact computation does
/// not fit in 128-bit integers or the result not in 64 bits; the caller then takes a slower
/// road.
bool scaled_integer(float a, int p, std::uint64_t& result);

}  // namespace kelva::textio
