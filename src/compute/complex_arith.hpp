// Complex arithmetic written out part by part in single precision, so that the digits of a
// product do not depend on how the library or the compiler chooses to form it.
#pragma once

#include "compute/trig.hpp"

namespace kelva::compute {

inline Complex times(Complex a, Complex b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

inline Complex plus(Complex a, Complex b) { return {a.real() + b.real(), a.imag() + b.imag()}; }

inline Complex minus(Complex a, Complex b) { return {a.real() - b.real(), a.imag() - b.imag()}; }

inline Complex half(Complex a) { return {a.real() / 2.0f, a.imag() / 2.0f}; }

/// Sum of the squared parts, without any scaling.
inline float squared_parts(Complex a) { return a.real() * a.real() + a.imag() * a.imag(); }

/// Determinant of the impedance tensor, Zxx Zyy - Zxy Zyx.
inline Complex determinant(Complex zxx, Complex zxy, Complex zyx, Complex zyy) {
  return minus(times(zxx, zyy), times(zxy, zyx));
}

}  // namespace kelva::compute
