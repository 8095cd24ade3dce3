/*
 * Writes the blocks of both readers into one table of twelve columns. Each row fills the cells of
 * its own reader and leaves bare commas for the other's, so a value stays under its heading
 * whichever reader supplied it.
 */
#include <initializer_list>
#include <ostream>
#include <string>

#include "station/view/tables.hpp"
#include "station/view/value_text.hpp"

namespace kelva::readview {
namespace {

// The cells of a resistivity/phase row and of a complex row, after the type and the period.
constexpr int kRhoPhaseCells = 6;
// These counts must agree with the header: type and period, then 6 and 4 cells, make 12 columns.
constexpr int kComplexCells = 4;

// A comma precedes each value, so the row must already hold its type code.
void cells(std::string& row, std::initializer_list<float> values) {
  for (const float v : values) {
    row += ',';
    row += value_text(v, "");
  }
}

// Each comma opens one empty cell.
void empty_cells(std::string& row, int n) { row.append(static_cast<std::size_t>(n), ','); }

}  // namespace

void write_csv_header(std::ostream& out) {
  out << "type,period,rho,phase,rho_max,rho_min,phase_max,phase_min,real,imag,error,weight\n";
}

void write_csv_rows(std::ostream& out, const ShownBlock& block) {
  for (int n = 0; n < block.count; ++n) {
    const auto i = static_cast<std::size_t>(n);
    std::string row = block.type;
    if (block.reader == Reader::tf) {
      const readers::ComplexBlock& b = *block.complex;
      cells(row, {b.period[i]});
      empty_cells(row, kRhoPhaseCells);
      cells(row, {b.re[i], b.im[i], b.err[i], b.wt[i]});
    } else {
      const readers::RhoPhaseBlock& b = *block.rho_phase;
      cells(row,
            {b.period[i], b.rho[i], b.pha[i], b.rhomax[i], b.rhomin[i], b.phamax[i], b.phamin[i]});
      empty_cells(row, kComplexCells);
    }
    out << row << '\n';
  }
}

}  // namespace kelva::readview
