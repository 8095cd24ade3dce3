// Rotational averages of the impedance tensor: the Berdichevsky average of the off-diagonal
// elements and the determinant average, from and to apparent resistivity and phase.
#pragma once

namespace kelva::compute {

/// Result of an average: apparent resistivity (ohm-m, negative when an input was) and phase (deg).
struct RhoPhase {
  float rho;
  float pha;
};

/// Berdichevsky average of (rho_xy, pha_xy) and (rho_yx, pha_yx) at period t.
RhoPhase berdav(float t_s, float rho_xy, float pha_xy, float rho_yx, float pha_yx);

/// Determinant average of the four tensor elements at period t.
RhoPhase detav(float t_s, float rho_xx, float pha_xx, float rho_xy, float pha_xy, float rho_yx,
               float pha_yx, float rho_yy, float pha_yy);

}  // namespace kelva::compute
