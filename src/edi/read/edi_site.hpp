// What the reader takes from an EDI file: the site's head, its reference position and the
// responses of its MT section (impedances, resistivities and phases, tipper), one value per
// frequency, in the order of the file.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace kelva::ediread {

/// The elements of the impedance tensor, in the order of EdiSite::z.
enum Element { xx, xy, yx, yy };
/// The components of the tipper, in the order of EdiSite::tipper.
enum TipperComponent { tx, ty };

/// One complex response over the frequencies. Each vector holds one value per frequency, or
/// nothing when its block is missing; the reader gives both parts or neither.
struct Response {
  std::vector<double> re, im, var;
  bool present() const { return !re.empty(); }
  bool has_variance() const { return !var.empty(); }
};

/// The apparent resistivities (Ω·m) and phases (degrees) of one tensor element, as blocks such as
/// >RHOXY, >RHOXY.ERR, >PHSXY and >PHSXY.ERR give them. Each vector holds one value per
/// frequency, or nothing when its block is missing; an error block without its value block is
/// passed over.
struct ResistivityPhase {
  std::vector<double> rho, rho_err, phase, phase_err;
  bool present() const { return !rho.empty() || !phase.empty(); }
};

struct EdiSite {
  std::string dataid;                                // HEAD DATAID, without its quotes
  std::optional<double> lat, lon, elev;              // HEAD LAT, LONG or LON (degrees), ELEV (m)
  std::optional<double> ref_lat, ref_lon, ref_elev;  // DEFINEMEAS REFLAT, REFLONG or REFLON,
                                                     // REFELEV
  double empty = 1.0e32;                             // HEAD EMPTY: the value of a missing entry
  std::vector<double> freq;                          // Hz; NFREQ values, every one above 0
  std::vector<double> zrot;                          // degrees; nothing when there is no >ZROT
  std::vector<double> trot;                          // degrees, of the tipper; none without >TROT
  std::array<Response, 4> z;                         // (mV/km)/nT, indexed by Element
  std::array<ResistivityPhase, 4> rho_phase;         // indexed by Element
  std::array<Response, 2> tipper;                    // indexed by TipperComponent

  /// Whether `v` stands for a missing entry. EMPTY is compared as a number, so any spelling
  /// matches (1.0E32, 0.1000000E+33, 1.0e+32), within the last digit of a single-precision
  /// writer.
  bool is_empty(double v) const {
    return v == empty || std::fabs(v - empty) <= 1.0e-6 * std::fabs(empty);
  }
};

}  // namespace kelva::ediread
