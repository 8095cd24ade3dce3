// What the conversion of a site takes besides its data file: the settings that change it, the
// facts of the site, the reads it takes, and the questions only a person can answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "station/readers/data_file.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::section {

/// The settings of a run that change the conversion of every site.
struct Conversion {
  bool rhopha = false;             // every type read as resistivities and phases
  bool discard = false;            // a negative resistivity marks its period missing
  bool gbdata = false;             // Groom-Bailey data: diagonal placeholders
  bool tfinmt = true;              // transfer functions in the MT data file, else in a TF data file
  std::vector<std::string> types;  // the response-type list, 3 characters each, in order
};

/// One site as the conversion sees it.
struct SiteFacts {
  int index = 1;        // its number in the list, from 1
  std::string station;  // 6 characters, as the list derived it
  messages::PrintLevel print_level = messages::PrintLevel::normal;  // of the lines it shows
};

/// The reads of a site's conversion: those of its data file, and with TF data files those of
/// its TF data file, from the first vertical-field type on.
struct ReadPlans {
  readers::ReadPlan data_file;
  readers::ReadPlan tf_file;
};

/// The reads the conversion of every site takes under `conversion`, in its order: for an
/// impedance type its impedances, and its resistivities and phases for want of them (only these
/// with RHOPHA); for a vertical-field type its transfer functions.
ReadPlans read_plans(const Conversion& conversion);

/// What the TF data file question asks for.
struct TfRequest {
  std::string_view shown;         // the site's lines so far, which come before the question
  const std::string& station;     // the station as the reads leave it, for the reads of the file
  const readers::ReadPlan& plan;  // the reads to make of it
};

/// The TF data file of a site, read by the one who asked for it.
struct TfDataFile {
  const readers::DataFile* file = nullptr;  // nullptr: the run is to stop (STOP, or no file)
  std::string name;                         // the name it was opened by, without trailing blanks
  std::string why_none;                     // without a file: why, in one line
  /// The site's own data file read as its TF data file (the name NULL): it stands where the
  /// conversion left it.
  bool is_data_file = false;
  /// Without a file: the file could not be read, which is a failure, not a stop.
  std::optional<IoFailure> failure;
};

/// The answers the conversion of a site may need while it goes, in the order it needs them.
/// Whoever runs the conversion asks them; the conversion itself asks nothing.
class SiteQuestions {
 public:
  /// The x direction (degrees from true north) of a station whose data file gives none; `shown`
  /// holds the site's lines so far.
  virtual float azimuth_for(const std::string& station, std::string_view shown) = 0;
  /// The site's TF data file, read.
  virtual TfDataFile tf_data_file(const TfRequest& request) = 0;

 protected:
  SiteQuestions() = default;
  SiteQuestions(const SiteQuestions&) = default;
  SiteQuestions& operator=(const SiteQuestions&) = default;
  ~SiteQuestions() = default;
};

}  // namespace kelva::section
