#include "compute/trig.hpp"

#include <cmath>

#include "compute/rho_phase.hpp"

namespace kelva::compute {
namespace {

// Multiply first, then divide: the other order changes the last bit of some angles.
float radians(float x_deg) { return x_deg * kPi / 180.0f; }

}  // namespace

float sind(float x_deg) { return std::sin(radians(x_deg)); }

float cosd(float x_deg) { return std::cos(radians(x_deg)); }

float atand(float x) { return std::atan(x) * kDegreesPerRadian; }

float atan2d(float y, float x) { return std::atan2(y, x) * kDegreesPerRadian; }

Complex rottf(Complex a, Complex b, float theta_deg) {
  const float c = cosd(theta_deg);
  const float s = sind(theta_deg);
  return {a.real() * c + b.real() * s, a.imag() * c + b.imag() * s};
}

}  // namespace kelva::compute
