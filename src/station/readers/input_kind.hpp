// What is given as a data file but is none: a folder, or an EDI file, told from a data file by
// its first line, so that either is named as such rather than read for a station it does not
// hold.
#pragma once

#include <optional>
#include <string>

#include "textio/files/text_file.hpp"

namespace kelva::readers {

/// Whether the first line of `file` that is not blank (blanks and tabs only) begins with the
/// EDI file's ">HEAD" (after blanks, and followed by nothing, a blank or a tab): no data file
/// begins so. The file is rewound before and after.
bool begins_as_edi_file(textio::InputFile& file);

enum class InputKind { folder, edi_file };

/// A name given as a data file that is none, and what it is.
struct NotADataFile {
  InputKind kind;
  std::string name;  // the name that is the folder or the EDI file
};

/// What the data file `name` (as the program completes it, ".dat" added to a name without a
/// type) is when it is none: a folder; `as_given` (the name as typed, without blanks around it)
/// when `name` does not exist and it is a folder; an EDI file, by a look at its start (unless
/// `look_inside` is false: a caller that opens the file anyway looks there, with
/// begins_as_edi_file). Nothing for anything else, also a name that cannot be opened.
std::optional<NotADataFile> not_a_data_file(const std::string& name, const std::string& as_given,
                                            bool look_inside = true);

}  // namespace kelva::readers
