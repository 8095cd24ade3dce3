// The quantities drawn from an impedance Z in (mV/km)/nT at period T in s: apparent
// resistivity and phase with their errors from the variance of Z.
#pragma once

#include <optional>

namespace kelva::plot {

/// |Z|, without overflow or underflow on the way.
double magnitude(double re, double im);

/// ρa = 0.2 · T · |Z|² in Ω·m, from |Z|.
double apparent_resistivity(double period, double z);

/// δρa = 0.4 · T · |Z| · δZ, the first-order error of ρa for an error δZ of Z.
double apparent_resistivity_error(double period, double z, double dz);

/// φ = atan2(Im Z, Re Z) in degrees, in (-180°, 180°].
double phase_degrees(double re, double im);

/// The phase of -Z: φ + 180°, brought back into (-180°, 180°]. Used for the yx element, whose
/// phase over a layered earth lies in the third quadrant, so that it shows in the first like
/// the xy phase: -135° becomes 45°, and -179° becomes 1° (not 361°); a yx phase in the first
/// quadrant, 45°, becomes -135°.
double shifted_phase_degrees(double re, double im);

/// δφ = (180/π) · δZ / |Z| in degrees where δZ < |Z|; beyond that the phase is not bounded.
std::optional<double> phase_error_degrees(double z, double dz);

/// δZ = √VAR for a positive, finite variance; nothing otherwise.
std::optional<double> error_from_variance(double var);

}  // namespace kelva::plot
