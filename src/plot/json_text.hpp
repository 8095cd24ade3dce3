// Texts of the survey page's data, which stands in the page as JSON inside a <script> element:
// quoted and escaped so that no name can end the element or break the data, and bytes that are
// not UTF-8 replaced, as in the pictures.
#pragma once

#include <string>
#include <string_view>

namespace kelva::plot {

/// Appends `text` as a JSON string with its quotes: " and \ escaped, controls, < > & as \uXXXX
/// (so that "</script>" cannot stand in it), every byte that does not begin a well-formed
/// UTF-8 sequence of a character XML allows as \ufffd.
void append_json_string(std::string& out, std::string_view text);

}  // namespace kelva::plot
