// Text inside an SVG picture: XML escapes, and bytes that are not UTF-8 or not allowed in XML
// replaced, so that a DATAID in another encoding cannot spoil the document.
#pragma once

#include <string>
#include <string_view>

namespace kelva::plot {

/// Appends `text` as XML character data (also fit for a quoted attribute): & < > " escaped,
/// every byte that does not begin a well-formed UTF-8 sequence of a character XML allows
/// (controls other than tab, line feed and carriage return; surrogates; U+FFFE, U+FFFF) shown
/// as U+FFFD.
void append_xml_text(std::string& out, std::string_view text);

/// The length of the well-formed UTF-8 sequence at text[i] (whose first byte is 0x80 or more)
/// of a character that XML allows, or 0 when there is none there.
std::size_t allowed_sequence_length(std::string_view text, std::size_t i);

}  // namespace kelva::plot
