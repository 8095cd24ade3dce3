// Apparent resistivity and phase: the constants of both precisions and the double-precision
// formulas of the pictures. The data files' conversions (convsubs.hpp, with trig.hpp and
// averages.hpp) are single precision with the format's own constants, because the digits of an
// EDI file come from them; a picture wants the true values, so its formulas are double
// precision with the exact constants, and its impedances are in the EDI file's field units.
#pragma once

#include <optional>

namespace kelva::compute {

// The format's constants, in single precision (the 7th digit of the files depends on them).

/// 2 pi as the format has it (the float nearest 2 pi is 6.2831855).
inline constexpr float kTwoPi = 6.283184f;
/// mu0 in H/m as the format has it.
inline constexpr float kMu0 = 1.2566368e-6f;
/// 2 pi mu0 in H/m with pi as 3.141592, of the averages.
inline constexpr float kTwoPiMu0 = 7.89568e-6f;
/// pi of the degree functions sind and cosd (the float nearest pi).
inline constexpr float kPi = 3.1415927f;
/// Degrees per radian of the arc functions atand and atan2d.
inline constexpr float kDegreesPerRadian = 57.295776f;

// The true values, in double precision, for the pictures.

/// 180 / pi, degrees per radian.
inline constexpr double kTrueDegreesPerRadian = 57.295779513082320876798;
/// The factor of rho_a = 0.2 T |Z|^2 in ohm m for T in s and Z in (mV/km)/nT: a Z in these
/// field units is 10^3 mu0 times the impedance in ohms, so rho_a = |10^3 mu0 Z|^2 / (2 pi mu0
/// / T) = 10^6 mu0 / (2 pi) T |Z|^2, with mu0 = 4 pi 10^-7 H/m.
inline constexpr double kFieldUnitsResistivity = 0.2;

/// |Z| of Z = re + i im, without overflow or underflow on the way. (Double precision: a
/// picture's quantity, not a file's digit.)
double impedance_modulus(double re, double im);

/// rho_a = 0.2 T |Z|^2 in ohm m, from |Z| in (mV/km)/nT at period T in s. (Double precision
/// with the true mu0, where convz2r keeps the format's constants for the file's digits.)
double apparent_resistivity(double period_s, double z);

/// d rho_a = 0.4 T |Z| dZ in ohm m, the first-order error of rho_a for an error dZ of |Z|.
/// (Double precision: no file holds it.)
double apparent_resistivity_error(double period_s, double z, double dz);

/// phi = atan2(Im Z, Re Z) in degrees, in (-180, 180] (-180 from a negative zero imaginary part
/// is 180). (Double precision with the true 180/pi, where convz2p keeps the format's.)
double phase_deg(double re, double im);

/// d phi = (180/pi) dZ / |Z| in degrees where dZ < |Z|; beyond that the phase is not bounded.
/// (Double precision with the true 180/pi: no file holds it.)
std::optional<double> phase_error_deg(double z, double dz);

}  // namespace kelva::compute
