// What tells an EDI file from a data file, so that one given as a data file is named as such
// rather than read for a station it does not hold.
#pragma once

#include "textio/text_file.hpp"

namespace kelva::readers {

/// Whether the first line of `file` that is not blank (blanks and tabs only) begins with the
/// EDI file's ">HEAD" (after blanks, and followed by nothing, a blank or a tab): no data file
/// begins so. The file is rewound before and after.
bool begins_as_edi_file(textio::InputFile& file);

}  // namespace kelva::readers
