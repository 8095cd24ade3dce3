// The averaged response types of the MT reader: RAV (Berdichevsky average of RXY and RYX) and
// RDE, REG, REM, REP (determinant average and Eggers eigenstate responses of the whole tensor).
#pragma once

#include <string>
#include <string_view>

#include "readers/blocks.hpp"

namespace kelva::readers::mtread_detail {

class MtDataFile;

enum class Averaged { none, rav, rde, reg, rem, rep };

/// The averaged type named by a 3-character code; none for every other code.
Averaged averaged_code(std::string_view type);

/// Continues a call whose first component block (RXY for RAV, RXX for the others) stands checked
/// in b[0..nper-1]: reads the later blocks from where the file stands, matches their periods and
/// forms the average in b. Returns 0 with `type` set to the averaged code and `nper` to the
/// count of the last block, or 1 with `nper` -2 and `type` the code of the block then in hand.
int form_averaged(MtDataFile& file, Averaged kind, std::string& type, int& nper,
                  RhoPhaseBlock& b);

/// Bounds of an averaged resistivity and phase from the relative error r of its impedance.
struct AveragedBounds {
  float rhomax, rhomin, phamax, phamin;
};
AveragedBounds averaged_bounds(float rho, float pha, float r);

}  // namespace kelva::readers::mtread_detail
