#include "section/section.hpp"

#include "console/console.hpp"
#include "section/impedance.hpp"
#include "section/tipper_step.hpp"

namespace kelva::section {

namespace {

// The impedance types: every code beginning with R, and the model types MXY and MYX.
bool is_impedance_type(const std::string& entry) {
  return entry[0] == 'R' || entry == "MXY" || entry == "MYX";
}

}  // namespace

void convert_site(console::Console& con, const config::Settings& settings,
                  const std::vector<std::string>& types, int index, edi::Site& site,
                  console::Unit& unit, textio::OutputFile& edi, Pass3Carry& carry) {
  Pass3Site st(con, settings, index, site, unit, edi, carry);
  for (std::size_t k = 0; k < types.size(); ++k) {
    const std::string& entry = types[k];
    if (con.at(1)) con.free(console::FreeLine() << "Doing type..." << entry);
    if (is_impedance_type(entry)) {
      convert_impedance_type(st, entry, static_cast<int>(k) + 1);
    } else {
      convert_tipper_type(st, entry);
    }
  }
  write_rotated_tippers(st);
  edi.write_line(">END");
}

}  // namespace kelva::section
