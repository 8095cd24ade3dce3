// What pass 3 holds for the site in hand: the arrays of the response just read, the section
// head once written, the impedance types not found, and the transfer functions kept back for
// rotation. A fresh state starts every site, so nothing of an earlier site leaks into it.
#pragma once

#include <string>
#include <vector>

#include "config/settings.hpp"
#include "edi/blocks.hpp"
#include "edi/site.hpp"
#include "readers/blocks.hpp"
#include "textio/text_file.hpp"

namespace kelva::console {
class Console;
struct Unit;
}

namespace kelva::section {

using edi::GT_MISDAT;

/// What pass 3 carries from one site to the next.
struct Pass3Carry {
  std::string tf_name;  // the TF data file name, 80 characters: the next site's default
};

/// Field-unit factor: an impedance in ohms divided by it is in (mV/km)/nT.
constexpr float kFieldUnit = 0.0012566370f;

/// Real part, imaginary part and variance per period, ready for the EDI blocks.
struct EdiValues {
  explicit EdiValues(int capacity = readers::MAXF)
      : re(capacity, GT_MISDAT), im(capacity, GT_MISDAT), var(capacity, GT_MISDAT) {}
  int count = 0;
  std::vector<float> re, im, var;
};

/// The section head of the site, once written.
struct SectionHead {
  bool written = false;
  bool from_impedance = false;  // written by an impedance type rather than a tipper type
  int nfreq = 0;
  std::vector<float> periods;   // periods of the response that wrote it, file order
  float azimuth = 0.0f;         // the MT azimuth, degrees from true north
};

/// Tipper state of the site.
struct TipperState {
  bool tf_file_open = false;  // the TF data file has replaced the MT data file on the unit
  bool rotate = false;
  float tz_azimuth = 0.0f;
  EdiValues x_store, y_store;  // kept back for the rotation at the site's end
  std::string x_type = "TZX", y_type = "TZY";  // the types kept in them
};

/// Everything one site's pass 3 works with.
struct Pass3Site {
  Pass3Site(console::Console& c, const config::Settings& r, int i, edi::Site& s,
            console::Unit& u, textio::OutputFile& e, Pass3Carry& k)
      : con(c), settings(r), index(i), site(s), unit(u), edi(e), carry(k) {}

  console::Console& con;
  const config::Settings& settings;
  int index;  // 1 for the first site
  edi::Site& site;
  console::Unit& unit;
  textio::OutputFile& edi;
  Pass3Carry& carry;

  readers::ComplexBlock complex_block;  // what tfread delivered last
  readers::RhoPhaseBlock rho_block;     // what mtread delivered last
  EdiValues values;
  std::vector<std::string> missing_types;  // impedance types not found, R first
  SectionHead head;
  TipperState tipper;
};

}  // namespace kelva::section
