// What is no data file, named as such before anything is read or written: a folder, an EDI
// file (known by its content), and a name that an EDI file cannot carry, since the name goes
// into its DATAID="...", its information block and one-line messages, and EDI strings have no
// escape.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "textio/files/text_file.hpp"

namespace kelva::driver {

/// `name` as a one-line message shows it: a newline as \n, a tab as \t, a carriage return as
/// \r, any other control character as \xHH; everything else as it is.
std::string shown_name(const std::string& name);

/// Whether `name` holds a quote or a control character (codes 0-31 and 127).
bool name_not_carried(const std::string& name);

/// The reason of the usage error for the data files `given` on the command line (each
/// completed with ".dat" as the list takes it): the first that is a folder (the name as given
/// when only it is one) or a name an EDI file cannot carry. Nothing when none is: a name that
/// cannot be opened fails, and an EDI file is refused (edi_file_given), when the list reads it.
std::optional<std::string> data_files_refusal(const std::vector<std::string>& given);

/// The reason of the usage error for the data file `name` that is an EDI file.
std::string edi_file_given(const std::string& name);

/// For the data-file dialogue: the status of a failed open (textio::kNameNotCarried) for a name
/// an EDI file cannot carry, so that it is asked for again; 0 to open it.
int data_file_name_refusal(const std::string& path);

/// For the data-file dialogue: textio::kEdiFile for an opened `file` that is an EDI file, so
/// that it is asked for again; 0 to keep it.
int data_file_content_refusal(textio::InputFile& file);

}  // namespace kelva::driver
