// The >=DEFINEMEAS block with the reference location and the five channel lines.
#pragma once

#include <string>

#include "messages/sink.hpp"

namespace kelva::edi {

/// Where a site stands, as its station header gives it.
struct Position {
  float lat;   // decimal degrees, north positive
  float lon;   // decimal degrees, east positive
  float elev;  // metres; MISSING of the data files when not given
};

/// Appends the measurement definitions of site number `index` (1 for the first), its own
/// reference location; the position and UTM trace lines go to `sink`.
void append_definemeas(std::string& out, messages::Sink& sink, int index, const Position& site);

}  // namespace kelva::edi
