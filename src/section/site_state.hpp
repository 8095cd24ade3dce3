// What the conversion of one site holds while it goes: the arrays of the response just read, the
// section head once written, the impedance types not found, and the transfer functions kept back
// for rotation. A fresh state starts every site, so nothing of an earlier site leaks into it.
#pragma once

#include <string>
#include <vector>

#include "edi/blocks.hpp"
#include "messages/sink.hpp"
#include "readers/blocks.hpp"
#include "section/conversion.hpp"
#include "textio/fixed_text.hpp"
#include "textio/text_file.hpp"

namespace kelva::section {

/// A value written as missing: the EMPTY value of the EDI file.
constexpr float GT_MISDAT = ediblocks::kEmpty;

/// Whether a step of the conversion lets the next one follow, or stops the site.
enum class Step { go_on, stop };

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
  bool tf_file_open = false;  // the TF data file has taken the place of the MT data file
  bool rotate = false;
  float tz_azimuth = 0.0f;
  EdiValues x_store, y_store;  // kept back for the rotation at the site's end
  std::string x_type = "TZX", y_type = "TZY";  // the types kept in them
};

/// Everything one site's conversion works with.
struct SiteState {
  SiteState(messages::Sink& s, const Conversion& c, const SiteFacts& f, textio::InputFile& d,
            SiteQuestions& q, std::string& o)
      : sink(s), conversion(c), index(f.index), station(f.station),
        data(&d), questions(q), out(o) {
    shown = textio::fixed(f.station, 6);
    textio::shiftup(shown, textio::letter_upper_code);
  }

  messages::Sink& sink;
  const Conversion& conversion;
  int index;            // 1 for the first site
  std::string station;  // 6 characters; upper-cased by the first read, as the readers compare it
  // The station as it is written and shown: in capitals of the letters a-z alone, since the
  // readers' table turns every other byte above 128 into NUL, which no text may hold.
  std::string shown;
  textio::InputFile* data;  // the MT data file, then the TF data file once that is open
  SiteQuestions& questions;
  std::string& out;     // the EDI text the section is appended to

  readers::ComplexBlock complex_block;  // what tfread delivered last
  readers::RhoPhaseBlock rho_block;     // what mtread delivered last
  EdiValues values;
  std::vector<std::string> missing_types;  // impedance types not found, R first
  SectionHead head;
  TipperState tipper;
  std::string stop_cause;  // why a step stopped the site, in one line
};

}  // namespace kelva::section
