// Eggers eigenstate responses of the impedance tensor.
#pragma once

#include "compute/averages.hpp"
#include "compute/trig.hpp"

namespace kelva::compute {

/// The two eigenvalues lambda+ = M + S and lambda- = M - S, with M = (Zxy - Zyx) / 2 and S the
/// principal square root of M*M - (Zxx Zyy - Zxy Zyx).
struct Eigenvalues {
  Complex plus;
  Complex minus;
};
Eigenvalues eggers(Complex zxx, Complex zxy, Complex zyx, Complex zyy);

/// Resistivity and phase of lambda+ (egg_plus), lambda- (egg_minus), or the one of larger
/// modulus, lambda+ on a tie (egg1), from the four elements' resistivities and phases.
RhoPhase egg_plus(float t_s, float rho_xx, float pha_xx, float rho_xy, float pha_xy, float rho_yx,
                  float pha_yx, float rho_yy, float pha_yy);
RhoPhase egg_minus(float t_s, float rho_xx, float pha_xx, float rho_xy, float pha_xy, float rho_yx,
                   float pha_yx, float rho_yy, float pha_yy);
RhoPhase egg1(float t_s, float rho_xx, float pha_xx, float rho_xy, float pha_xy, float rho_yx,
              float pha_yx, float rho_yy, float pha_yy);

}  // namespace kelva::compute
