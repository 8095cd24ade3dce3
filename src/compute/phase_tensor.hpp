// The phase tensor of an impedance tensor (Caldwell, Bibby and Brown, 2004): for Z = X + iY,
// Phi = X^-1 Y, which galvanic distortion of the electric field leaves unchanged, and its
// invariants as the angles of an ellipse. Double precision, as the pictures' quantities.
#pragma once

#include <array>
#include <optional>

namespace kelva::compute {

/// An impedance tensor as its real and imaginary parts, in the order xx, xy, yx, yy.
struct ImpedanceTensor {
  std::array<double, 4> re{};
  std::array<double, 4> im{};
};

/// The angles of a phase tensor, in degrees, in the frame of its impedances.
struct PhaseTensor {
  double phi_max = 0;  // atan of the larger principal value; the ellipse's major axis
  double phi_min = 0;  // atan of the smaller one (below 0 where the tensor's determinant is)
  double alpha = 0;    // within (-90°, 90°], from the x axis towards y
  double beta = 0;     // the skew angle, within [-45°, 45°]; the major axis lies at alpha - beta
};

/// The phase tensor of `z`: Phi = X^-1 Y, with Pi1 = (Phi11 + Phi22) / 2, Pi3 = (Phi12 -
/// Phi21) / 2, Phi_max,min = sqrt(Pi1² + Pi3²) ± sqrt(((Phi11 - Phi22)² + (Phi12 + Phi21)²) / 4)
/// (the second root being that of Pi1² + Pi3² - det Phi), alpha = atan2(Phi12 + Phi21, Phi11 -
/// Phi22) / 2 and beta = atan(Pi3 / Pi1) / 2 (45° for Pi1 = 0). Nothing when X cannot be
/// inverted: its determinant is 0, or below 1e-12 of the sum of its squared elements, or a value
/// on the way is not finite.
std::optional<PhaseTensor> phase_tensor(const ImpedanceTensor& z);

}  // namespace kelva::compute
