// Which reader reads a response type, what its block holds, and the types shown when none is
// asked for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelva::readview {

/// The reader of a block, which decides its values: nine a period (period, rho, phase and
/// their bounds, two carried values) or five (period, real and imaginary part, error, weight).
enum class Reader {
  mt,  // resistivity/phase blocks, model blocks and the averaged types
  tf,  // impedance blocks and transfer functions
};

/// The reader of a type given on the command line (three characters, upper-cased): the TF
/// reader for a code beginning with Z or T, or with MZ (model vertical field); the MT reader
/// for every other code, as the readers' own dialogue sends them.
Reader reader_for(std::string_view type);

/// What a block of `type` read by `reader` holds, for the head of its table: "apparent
/// resistivity and phase", "Berdichevsky average of RXY and RYX", "impedance (ohm)", ...
std::string description(std::string_view type, Reader reader);

/// The blocks an averaged type is formed from, for a report that one of them is missing:
/// "RXY and RYX" for RAV, "RXX, RXY, RYX and RYY" for the others; empty for any other type.
std::string_view formed_from(std::string_view type);

/// The codes among `codes` (a station's blocks in file order) that are shown when no type is
/// asked for: the impedance, resistivity/phase and vertical-field blocks, model data included
/// (RXX ... RYY, ZXX ... ZYY, TZX, TZY, MXY, MYX, MZX, MZY), in the order given.
std::vector<std::string> default_types(const std::vector<std::string>& codes);

}  // namespace kelva::readview
