// The quantities drawn from an impedance Z in (mV/km)/nT at period T in s: apparent
// resistivity and phase with their errors (compute/rho_phase.hpp), the yx phase as the
// pictures show it, and the error of a value from its variance.
#pragma once

#include <optional>

namespace kelva::plot {

/// The phase of -Z: φ + 180°, brought back into (-180°, 180°]. Used for the yx element, whose
/// phase over a layered earth lies in the third quadrant, so that it shows in the first like
/// the xy phase: -135° becomes 45°, and -179° becomes 1° (not 361°); a yx phase in the first
/// quadrant, 45°, becomes -135°.
double shifted_phase_degrees(double re, double im);

/// δZ = √VAR for a positive, finite variance; nothing otherwise.
std::optional<double> error_from_variance(double var);

}  // namespace kelva::plot
