// src/section: the conversion of one site into the MT section of its EDI file: impedance types,
// section head, tipper steps and rotation. It takes the site's data file and settings and appends
// text; its messages go to a message sink, and the answers it needs come through SiteQuestions.
// It asks nothing and never stops the run itself. It may use readers, edi, messages, compute and
// textio, never the console or the run.
#pragma once

#include <string>

#include "messages/sink.hpp"
#include "section/conversion.hpp"
#include "textio/text_file.hpp"

namespace kelva::section {

/// How the conversion of a site ended.
enum class SiteEnd {
  complete,  // the MT section ends with >END
  stopped,   // a stop of the conversion (after its lines): too many periods in an impedance
             // block, STOP or no file at the TF data file question, a TF data file of another
             // station, no TF period matching the first MT period
};

struct SiteResult {
  SiteEnd end = SiteEnd::complete;
  /// Whether any response type was found: the section has its head (>=MTSECT).
  bool has_data = false;
  /// Whether an impedance type was found: the section head came from one.
  bool has_impedances = false;
  /// The station, upper-cased by the readers, as they compare it.
  std::string station;
  /// The station as it is written and shown (capitals of a-z alone).
  std::string shown_station;
  /// stopped: why, in one line: the first of the stop's lines and the file it concerns.
  std::string stop_cause;
};

/// Converts the response types of `conversion` for one site, in list order, reading `data` (the
/// site's MT data file, open), and appends the MT section, the impedance and tipper blocks and
/// >END to `out`. On a stop, what was appended is incomplete. Throws IoFailure as the readers do.
SiteResult convert_site(messages::Sink& sink, const Conversion& conversion, const SiteFacts& site,
                        textio::InputFile& data, SiteQuestions& questions, std::string& out);

}  // namespace kelva::section
