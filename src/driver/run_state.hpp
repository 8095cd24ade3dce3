// What a run keeps from start to end: version, start time, settings, the response-type list and
// the table of sites.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings.hpp"
#include "driver/command_line.hpp"
#include "edi/write/definemeas.hpp"
#include "plot/picture_arguments.hpp"
#include "plot/run_pictures.hpp"
#include "station/readers/blocks.hpp"
#include "textio/files/file_identity.hpp"
#include "version/program_version.hpp"

namespace kelva::driver {

/// The version of the program, written into every EDI file and shown in the banner.
constexpr std::string_view VERSION = kProgramVersion;

/// One data file of the list, its station and what the list read of it.
struct Site {
  std::string fin;      // data-file name, without the blanks that follow it
  std::string fedi;     // EDI file name, likewise
  std::string station;  // 6 characters, case as in the name
  edi::Position position{readers::MISSING, readers::MISSING, readers::MISSING};
  std::optional<std::string> position_cause;     // why a latitude or longitude field did not read
  bool azimuth_given = false;                    // its station header gives its azimuth
  std::vector<std::string> info_records;         // its information lines, 80 characters each
  bool info_ended_by_line = true;                // false: the file ended inside them
  std::vector<std::string> info_lines;           // the same as the information block carries them
  edi::Measurements measurements;                // its measurement definitions
  std::optional<textio::FileIdentity> standing;  // with --replace or --update: the EDI file
                                                 // that stood at the start, which alone may be
                                                 // replaced
  bool up_to_date = false;  // with --update: its EDI file is kept as it stands, not converted
};

struct RunState {
  std::string version{VERSION};
  std::string start_time;  // 24 characters, ctime layout without the newline
  config::Settings settings;
  std::vector<std::string> types;     // the response-type list, 3 characters each
  std::vector<Site> sites;            // in entry order; at most kMostDataFiles
  std::vector<std::string> left_out;  // data files answered beyond the kMostDataFiles-th
  std::string last_name;              // what the data-file dialogue left in its name (80 or more)
  bool plot = false;                  // draw each EDI file written as a picture (`pictures`)
  std::string picture_folder;  // the pictures' folder with a survey page; "": beside the EDI files
  plot::PictureArguments picture_arguments;   // --format, --dpi, --profile
  std::optional<plot::RunPictures> pictures;  // with --plot, once the EDI names are given
  bool replace = false;                       // EDI files that exist already are replaced
  bool update = false;        // only EDI files missing or not up to date are converted
  std::string output_folder;  // the EDI files' folder; "": beside their data files
  std::string config_file;    // where the settings came from
  std::optional<std::string> tf_name_pattern;  // names the TF data files: no question
  int jobs = 1;                                // sites converted at a time
};

}  // namespace kelva::driver
