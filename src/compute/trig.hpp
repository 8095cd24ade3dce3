// Trigonometry in degrees, in single precision with pi taken as its single-precision value,
// and the rotation of one transfer-function component.
#pragma once

#include <complex>

namespace kelva::compute {

using Complex = std::complex<float>;

/// sin(x * 3.1415927 / 180), x in degrees.
float sind(float x_deg);
/// cos(x * 3.1415927 / 180), x in degrees (cosd(90) is about -4.4e-8, not 0).
float cosd(float x_deg);
/// atan(x) * 57.295776, degrees in [-90, 90].
float atand(float x);
/// atan2(y, x) * 57.295776, degrees in [-180, 180].
float atan2d(float y, float x);
/// a * cosd(theta) + b * sind(theta), part by part.
Complex rottf(Complex a, Complex b, float theta_deg);

}  // namespace kelva::compute
