/*
 * Lays out one block as an aligned table in two passes. columns_of pairs headings with the value
 * vectors of the block's reader; write_text_table then turns the values into text while measuring
 * them, and write_row pads each cell to the final width. No row can go out before the last value
 * is measured, since that value may widen the heading line too.
 */
#include <algorithm>
#include <ostream>
#include <vector>

#include "station/view/tables.hpp"
#include "station/view/value_text.hpp"
#include "textio/text/fixed_text.hpp"

namespace kelva::readview {
namespace {

constexpr std::string_view kMissing = "missing";
constexpr std::size_t kGap = 2;

// Borrows its values from the block's arrays, which must outlive it.
struct Column {
  std::string name;
  const std::vector<float>* values;
};

std::vector<Column> columns_of(const ShownBlock& block) {
  if (block.reader == Reader::tf) {
    const readers::ComplexBlock& b = *block.complex;
    return {{"period (s)", &b.period},
            {"real", &b.re},
            {"imaginary", &b.im},
            {"error", &b.err},
            {"weight", &b.wt}};
  }
  const readers::RhoPhaseBlock& b = *block.rho_phase;
  return {{"period (s)", &b.period}, {"rho (ohm-m)", &b.rho}, {"phase (deg)", &b.pha},
          {"rho max", &b.rhomax},    {"rho min", &b.rhomin},  {"phase max", &b.phamax},
          {"phase min", &b.phamin}};
}

void write_row(std::ostream& out, const std::vector<std::string>& cells,
               const std::vector<std::size_t>& widths) {
  std::string line;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (k > 0) line.append(kGap, ' ');
    // The subtraction is unsigned, so a width below the cell's size would wrap to a huge count.
    // Under "rho (ohm-m)", 11 wide, "missing" gets 4 blanks in front.
    line.append(widths[k] - cells[k].size(), ' ');
    line += cells[k];
  }
  out << line << '\n';
}

}  // namespace

void write_text_table(std::ostream& out, const ShownBlock& block) {
  out << block.type << " of station " << textio::rstrip(block.station) << ": "
      << description(block.type, block.reader) << ", " << block.count
      << (block.count == 1 ? " period" : " periods") << '\n';

  const std::vector<Column> columns = columns_of(block);
  std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(block.count));
  std::vector<std::string> names;
  std::vector<std::size_t> widths;
  for (const Column& column : columns) {
    names.push_back(column.name);
    // Starting from the heading's length keeps the heading line valid even for a block of no
    // periods.
    widths.push_back(column.name.size());
  }
  // The count sets the rows, not the vectors' size, so each vector must hold at least that many
  // values.
  for (int i = 0; i < block.count; ++i) {
    std::vector<std::string>& row = rows[static_cast<std::size_t>(i)];
    for (std::size_t k = 0; k < columns.size(); ++k) {
      row.push_back(value_text((*columns[k].values)[static_cast<std::size_t>(i)], kMissing));
      widths[k] = std::max(widths[k], row.back().size());
    }
  }
  write_row(out, names, widths);
  for (const auto& row : rows) write_row(out, row, widths);
}

}  // namespace kelva::readview
