// What the conversion of a site takes besides the data file: the settings that change it, the
// facts of the site, and the questions only a person can answer.
#pragma once

#include <string>
#include <vector>

#include "textio/text_file.hpp"

namespace kelva::section {

/// The settings of a run that change the conversion of every site.
struct Conversion {
  bool rhopha = false;   // every type read as resistivities and phases
  bool discard = false;  // a negative resistivity marks its period missing
  bool gbdata = false;   // Groom-Bailey data: diagonal placeholders
  bool tfinmt = true;    // transfer functions in the MT data file, else in a TF data file
  std::vector<std::string> types;  // the response-type list, 3 characters each, in order
};

/// One site as the conversion sees it.
struct SiteFacts {
  int index = 1;        // its number in the list, from 1
  std::string station;  // 6 characters, as the list derived it
};

/// A TF data file, opened by the one who asked for it.
struct TfDataFile {
  textio::InputFile* file = nullptr;  // nullptr: the run is to stop (STOP, or no file opened)
  std::string name;                   // the name it was opened by, without trailing blanks
  std::string why_none;               // without a file: why, in one line
};

/// The answers the conversion of a site may need while it goes, in the order it needs them.
/// Whoever runs the conversion asks them; the conversion itself asks nothing.
class SiteQuestions {
 public:
  /// The x direction (degrees from true north) of a station whose data file gives none.
  virtual float azimuth_for(const std::string& station) = 0;
  /// The site's TF data file, opened for reading.
  virtual TfDataFile tf_data_file() = 0;

 protected:
  SiteQuestions() = default;
  SiteQuestions(const SiteQuestions&) = default;
  SiteQuestions& operator=(const SiteQuestions&) = default;
  ~SiteQuestions() = default;
};

}  // namespace kelva::section
