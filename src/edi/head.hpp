// The >HEAD and >INFO blocks that open every EDI file.
#pragma once

#include <string_view>

#include "config/settings.hpp"
#include "edi/site.hpp"
#include "textio/text_file.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::edi {

/// What the head and information blocks tell of the run that writes the file.
struct HeadFacts {
  const config::Settings& settings;  // the texts of the head block
  std::string_view version;          // the program's version
  std::string_view start_time;       // when the run began, 24 characters (ctime layout)
};

/// Writes the head block and the information block (with the data file's leading "#" and ">"
/// lines) of `site` to `edi`; `data` stands at its first line. The measuring of each copied line
/// shows its traces on `con` at print level 20 or more. Throws IoFailure when the data file ends
/// while its information lines are copied.
void write_head_info(console::Console& con, const HeadFacts& run, const Site& site,
                     textio::InputFile& data, textio::OutputFile& edi);

}  // namespace kelva::edi
