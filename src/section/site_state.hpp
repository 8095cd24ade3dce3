// What the conversion of one site holds while it goes: its lines, the file in hand and where
// its reads have come to, the values of the response in hand, the section as far as it is
// built, the impedance types not found, and the transfer functions kept back for rotation. A
// fresh state starts every site, so nothing of an earlier site leaks into it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "edi/blocks/mt_section.hpp"
#include "section/conversion.hpp"
#include "station/readers/blocks.hpp"
#include "station/readers/data_file.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::section {

// The conversion fills the value of the MT section as edi/blocks defines it.
using ediblocks::MtSection;
using ediblocks::number;
using ediblocks::Number;
using ediblocks::Response;

/// Whether a step of the conversion lets the next one follow, or ends the site (a stop, or a
/// failure of a read).
enum class Step { go_on, end };

/// Field-unit factor: an impedance in ohms divided by it is in (mV/km)/nT.
constexpr float kFieldUnit = 0.0012566370f;

/// The mark of a missing value in a complex block on its way through the screening of the
/// transfer functions: the EMPTY value, which a value of the section equal to it is too.
constexpr float kMissingInBlock = ediblocks::kEmpty;

/// The impedance types: every code beginning with R, and the model types MXY and MYX.
inline bool is_impedance_type(const std::string& entry) {
  return entry[0] == 'R' || entry == "MXY" || entry == "MYX";
}

/// Real part, imaginary part and variance per period, ready for the section.
struct PeriodValues {
  explicit PeriodValues(int capacity = readers::MAXF)
      : re(static_cast<std::size_t>(capacity)), im(re), var(re) {}
  int count = 0;
  std::vector<Number> re, im, var;
};

/// The section head of the site, once made.
struct SectionHead {
  bool made = false;
  bool from_impedance = false;  // made by an impedance type rather than a tipper type
  int nfreq = 0;
};

/// Tipper state of the site.
struct TipperState {
  bool tf_file_open = false;  // the TF data file has taken the place of the MT data file
  bool rotate = false;
  float tz_azimuth = 0.0f;
  PeriodValues x_store, y_store;               // kept back for the rotation at the site's end
  std::string x_type = "TZX", y_type = "TZY";  // the types kept in them
};

/// Everything one site's conversion works with.
struct SiteState {
  SiteState(const Conversion& c, const SiteFacts& f, const readers::DataFile& d, SiteQuestions& q)
      : sink(f.print_level),
        conversion(c),
        index(f.index),
        station(f.station),
        data(&d),
        questions(q) {
    shown = textio::fixed(f.station, 6);
    textio::shiftup(shown, textio::letter_upper_code);
  }

  messages::TextSink sink;  // the site's lines
  const Conversion& conversion;
  int index;            // 1 for the first site
  std::string station;  // 6 characters; upper-cased by the first read, as the readers compare it
  // The station as it is written and shown: in capitals of the letters a-z alone, since the
  // readers' table turns every other byte above 128 into NUL, which no text may hold.
  std::string shown;
  const readers::DataFile* data;  // the MT data file, then the TF data file once that is open
  std::size_t next_read = 0;      // the read of the file in hand that the conversion takes next
  std::size_t position = 0;       // where the file in hand stands: the line read last, 0 at start
  SiteQuestions& questions;

  PeriodValues values;
  std::vector<std::string> missing_types;  // impedance types not found, R first
  SectionHead head;
  MtSection section;
  TipperState tipper;
  std::string stop_cause;            // why a step stopped the site, in one line
  std::optional<IoFailure> failure;  // a read that failed, which ends the site
};

/// Takes the next read of the file in hand, showing its lines and leaving the file where it
/// left it; nullptr, with the failure kept, when the read failed.
const readers::BlockRead* take_read(SiteState& st);

/// Passes over the next read of the file in hand, which the plan made only for want of values.
void pass_read(SiteState& st);

/// The azimuth of the station header of the file in hand (MISSING when it gives none), searched
/// from where the file stands, which then stands where the search left it; nothing, with the
/// failure kept, when the search failed.
std::optional<float> header_azimuth(SiteState& st);

/// Appends a response of `count` periods of `v`, taken, to the section.
void add_response(SiteState& st, Response::Kind kind, int element, PeriodValues&& v, int count);

}  // namespace kelva::section
