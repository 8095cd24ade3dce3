// The two layouts of a station's blocks: a text table per block, and one CSV table of all.
#pragma once

#include <iosfwd>
#include <string>

#include "station/readers/blocks.hpp"
#include "station/view/block_kinds.hpp"

namespace kelva::readview {

/// One block read, as its table shows it: its code, the reader that read it, and its values,
/// periods 1 to `count` of the reader's arrays (the nine of an MT reader's block or the five of
/// a TF reader's).
struct ShownBlock {
  std::string type;     // upper-cased code
  std::string station;  // 6 characters, upper-cased
  Reader reader = Reader::mt;
  int count = 0;
  const readers::RhoPhaseBlock* rho_phase = nullptr;  // Reader::mt
  const readers::ComplexBlock* complex = nullptr;     // Reader::tf
};

/// The text table of `block`: a head line ("RXY of station SITE02: apparent resistivity and
/// phase, 13 periods"), a line of column names, then one line per period; the columns are
/// right-justified to their widest entry, two blanks apart, a missing value (-999.0) shown as
/// "missing". Resistivity/phase columns: period (s), rho (ohm-m), phase (deg), rho max, rho min,
/// phase max, phase min; complex columns: period (s), real, imaginary, error, weight.
void write_text_table(std::ostream& out, const ShownBlock& block);

/// The header row of the CSV table, with its line end.
void write_csv_header(std::ostream& out);

/// The rows of `block` in the CSV table: its code, the period, then the resistivity/phase
/// cells or the complex cells, the others empty; a missing value (-999.0) is an empty cell.
void write_csv_rows(std::ostream& out, const ShownBlock& block);

}  // namespace kelva::readview
