// src/section: the conversion of one site into the MT section of its EDI file: impedance types,
// section head, tipper steps and rotation. It takes what the readers read of the site's data
// file and the settings, and gives the MT section as a value with the site's lines; the answers
// it needs come through SiteQuestions. It asks nothing, shows nothing and never stops the run
// itself. It may use station/readers, edi/blocks, usertext/messages, compute and textio, never
// the EDI writers, the console or the run.
#pragma once

#include <optional>
#include <string>

#include "edi/blocks/mt_section.hpp"
#include "section/conversion.hpp"
#include "station/readers/data_file.hpp"
#include "textio/files/outcome.hpp"

namespace kelva::section {

/// How the conversion of a site ended.
enum class SiteEnd {
  complete,  // the MT section is whole (or the site has none)
  stopped,   // a stop of the conversion (after its lines): too many periods in an impedance
             // block, STOP or no file at the TF data file question, a TF data file of another
             // station, no TF period matching the first MT period
  failed,    // a read that failed: a count line that does not read, a file that cannot be read
};

struct ConvertedSite {
  SiteEnd end = SiteEnd::complete;
  /// The MT section, when any response type was found: the section has its head.
  std::optional<ediblocks::MtSection> section;
  /// Whether an impedance type was found: the section head came from one.
  bool has_impedances = false;
  /// The station, upper-cased by the readers, as they compare it.
  std::string station;
  /// The station as it is written and shown (capitals of a-z alone).
  std::string shown_station;
  /// The site's own lines, as shown at its print level, each with its line end.
  std::string lines;
  /// stopped: why, in one line: the first of the stop's lines and the file it concerns.
  std::string stop_cause;
  /// failed: the failure of the read.
  std::optional<IoFailure> failure;
};

/// Converts the response types of `conversion` for one site, in list order, from `data`, its
/// data file as read_data_file read it with the plan of read_plans(conversion).
ConvertedSite convert_site(const Conversion& conversion, const SiteFacts& site,
                           const readers::DataFile& data, SiteQuestions& questions);

}  // namespace kelva::section
