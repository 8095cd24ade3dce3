// The tipper as a map shows it: its components (Tx, Ty), given in a frame whose x axis points
// at an azimuth (east of north; the EDI file's TROT, or ZROT), turned into north and east, and
// the induction arrow of the Parkinson convention, which is the tipper reversed, so that it
// points towards conductors. Double precision, as the pictures' quantities.
#pragma once

namespace kelva::compute {

/// A horizontal vector in geographic axes.
struct NorthEast {
  double north = 0;
  double east = 0;
};

/// sin and cos of an angle in degrees, exact at every multiple of 90° (cos 90° is 0).
void sin_cos_degrees(double degrees, double& sin_out, double& cos_out);

/// (tx, ty) of a frame whose x axis points `azimuth` degrees east of north (y at azimuth + 90°)
/// in north and east: north = tx cos a - ty sin a, east = tx sin a + ty cos a.
NorthEast tipper_north_east(double tx, double ty, double azimuth);

/// The induction arrow of (tx, ty) in that frame, Parkinson's: -(tx, ty) in north and east.
NorthEast parkinson_arrow(double tx, double ty, double azimuth);

}  // namespace kelva::compute
