// The averaged response types of the MT reader: RAV (Berdichevsky average of RXY and RYX) and
// RDE, REG, REM, REP (determinant average and Eggers eigenstate responses of the whole tensor).
#pragma once

#include <string>
#include <string_view>

#include "station/readers/blocks.hpp"

namespace kelva::readers {

class MtSearch;

enum class Averaged { none, rav, rde, reg, rem, rep };

/// The averaged type named by a 3-character code; none for every other code.
Averaged averaged_code(std::string_view type);

/// The component block an averaged type is read through first: RXY for RAV, RXX for the others.
std::string_view first_component(Averaged kind);

/// Continues a read whose first component block (RXY for RAV, RXX for the others) stands checked
/// in b[0..nper-1]: reads the later blocks from where the file stands, matches their periods and
/// forms the average in b. read: the search's type is the averaged code and `nper` the count of
/// the last block; otherwise the search's type is the code of the block then in hand, and for
/// too_many_periods `nper` is the count of that block.
ReadOutcome form_averaged(MtSearch& search, Averaged kind, int& nper, RhoPhaseBlock& b);

/// Bounds of an averaged resistivity and phase from the relative error r of its impedance.
struct AveragedBounds {
  float rhomax, rhomin, phamax, phamin;
};
AveragedBounds averaged_bounds(float rho, float pha, float r);

}  // namespace kelva::readers
