// Names derived from a data-file name: the station name and the EDI file name.
#pragma once

#include <string>
#include <string_view>

namespace kelva::edi {

/// The characters of `fin` before its first ".", cut or blank-padded to 6. A directory part is
/// not removed: it counts towards the six characters.
std::string station_name(std::string_view fin);

/// `fin` without trailing blanks, less its last four characters (normally ".dat"), followed by
/// ".edi"; blank-padded to 80. The EDI file thus lies beside its data file.
std::string edi_name(std::string_view fin);

}  // namespace kelva::edi
