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

}  // namespace kelva::plot
