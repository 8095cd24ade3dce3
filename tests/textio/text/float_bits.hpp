// A single-precision value by its bit pattern and back: for tests that name a float by its bits
// (a subnormal one, the neighbour of a tie) or compare two to the bit, so that -0 is not 0.
#pragma once

#include <cstdint>
#include <cstring>

namespace kelva::test_support {

inline std::uint32_t bits_of(float x) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

inline float from_bits(std::uint32_t bits) {
  float x = 0.0f;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

}  // namespace kelva::test_support
