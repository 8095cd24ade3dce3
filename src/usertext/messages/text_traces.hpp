// The text routines of textio with their trace lines: left-justifying a text (traces at print
// level 20 or more) and upper-casing it (30, and every character at 50).
#pragma once

#include <string>

#include "textio/text/fixed_text.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::messages {

/// `textio::trunc` with its traces.
int trunc(Sink& sink, std::string& text);

/// `textio::shiftup` with its traces.
void shiftup(Sink& sink, std::string& text, textio::UpperCode upper = textio::upper_code);

}  // namespace kelva::messages
