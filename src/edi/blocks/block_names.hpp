// src/edi/blocks: the data blocks of an EDI file's MT section: their names and the EMPTY value,
// shared by the writer of EDI files and their reader so that both spell every block alike, and
// the section as a value (mt_section.hpp), which the conversion gives and the writer formats.
// It depends on nothing.
#pragma once

#include <string_view>

namespace kelva::ediblocks {

/// The EMPTY value of the head block: a value of the MT section that is not given.
inline constexpr float kEmpty = 1.0E32f;

/// The three blocks of one complex response: real parts, imaginary parts, variances.
struct ResponseBlocks {
  std::string_view re, im, var;
};

/// The impedance tensor's elements, in the order xx, xy, yx, yy.
inline constexpr ResponseBlocks kImpedanceBlocks[4] = {{"ZXXR", "ZXXI", "ZXX.VAR"},
                                                       {"ZXYR", "ZXYI", "ZXY.VAR"},
                                                       {"ZYXR", "ZYXI", "ZYX.VAR"},
                                                       {"ZYYR", "ZYYI", "ZYY.VAR"}};

/// The tipper's components, in the order tx, ty.
inline constexpr ResponseBlocks kTipperBlocks[2] = {{"TXR.EXP", "TXI.EXP", "TXVAR.EXP"},
                                                    {"TYR.EXP", "TYI.EXP", "TYVAR.EXP"}};

/// The four blocks of one element's apparent resistivity and phase, with their errors.
struct ResistivityPhaseBlocks {
  std::string_view rho, rho_err, phase, phase_err;
};

/// The resistivity and phase blocks of the impedance tensor's elements, in the order xx, xy,
/// yx, yy.
inline constexpr ResistivityPhaseBlocks kResistivityPhaseBlocks[4] = {
    {"RHOXX", "RHOXX.ERR", "PHSXX", "PHSXX.ERR"},
    {"RHOXY", "RHOXY.ERR", "PHSXY", "PHSXY.ERR"},
    {"RHOYX", "RHOYX.ERR", "PHSYX", "PHSYX.ERR"},
    {"RHOYY", "RHOYY.ERR", "PHSYY", "PHSYY.ERR"}};

/// The index into kImpedanceBlocks of the element named by two letters ("XY"), -1 for none.
constexpr int impedance_index(std::string_view letters) {
  if (letters == "XX") return 0;
  if (letters == "XY") return 1;
  if (letters == "YX") return 2;
  if (letters == "YY") return 3;
  return -1;
}

/// The index into kTipperBlocks of the component named by its letter (X or Y), -1 for none.
constexpr int tipper_index(char letter) { return letter == 'X' ? 0 : letter == 'Y' ? 1 : -1; }

}  // namespace kelva::ediblocks
