// src/compute: the arithmetic of the responses (conversions, averages, rotation, UTM), in single
// precision, and the pictures' apparent resistivity and phase in double precision, with the
// constants of both (rho_phase.hpp). It depends on nothing else of the program.
// Conversions between apparent resistivity/phase and impedance, and the relative error of an
// impedance from the resistivity and phase bounds. Two impedance scales are kept apart by name:
// the ohm scale |Z| = sqrt(rho * omega * mu0) and the field-ratio scale |Z| = sqrt(rho * omega /
// mu0).
#pragma once

#include "compute/trig.hpp"

namespace kelva::compute {

/// Ohm-scale impedance of resistivity `rho` (ohm-m, not negative), phase `pha` (degrees) at
/// period `t` (s): a = sqrt(rho * (6.283184 / t) * 1.2566368e-6), Z = (a cosd(pha), a sind(pha)).
Complex convr2z(float rho, float pha_deg, float t_s);
/// Resistivity of an ohm-scale impedance: |Z|^2 / (omega * mu0), |Z| without overflow.
float convz2r(Complex z, float t_s);
/// Phase of an impedance in degrees, atan2d(imag, real); `t` is not used.
float convz2p(Complex z, float t_s);

/// itype 1: rho and pha from the field-ratio impedance z; itype 2: z from rho and pha on the
/// field-ratio scale; any other itype sets rho and pha to -9999.0 and leaves z.
void zconv(int itype, Complex& z, float& rho, float& pha_deg, float t_s);

/// Relative error of the impedance modulus from the corners (rho1, pha1) and (rho2, pha2) of the
/// bounds: |(Z1 - Z2) / 2| / |Z0|; -999.0 when t = 0, rho < 0, pha = -999, rho1 < 0, rho2 < 0,
/// pha1 = -999 or pha2 = -999 (tested in that order).
float fzerr(float t_s, float rho, float pha, float rho1, float rho2, float pha1, float pha2);

}  // namespace kelva::compute
