// The >=DEFINEMEAS block: the reference location and the five channel lines of a site, first as
// a value (with the traces of working out its positions), then as the block's lines.
#pragma once

#include <string>

#include "edi/write/position.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::edi {

/// Where a site stands, as its station header gives it.
struct Position {
  float lat;   // decimal degrees, north positive
  float lon;   // decimal degrees, east positive
  float elev;  // metres; MISSING of the data files when not given
};

/// The measurement definitions of one site.
struct Measurements {
  int index = 1;            // the site's place in the list, from 1: its channel identifiers
  Dms lat, lon;             // REFLAT and REFLONG
  float elev = 0;           // REFELEV
  int x = 0, y = 0, z = 0;  // where the channels stand, in metres from the reference
};

/// The measurement definitions of site number `index` (1 for the first), its own reference
/// location; the position and UTM trace lines go to `sink`.
Measurements measurements_of(messages::Sink& sink, int index, const Position& site);

/// Appends the block of `m`.
void append_definemeas(std::string& out, const Measurements& m);

}  // namespace kelva::edi
