#include "section/impedance.hpp"

#include <cmath>
#include <complex>

#include "compute/convsubs.hpp"
#include "console/console.hpp"
#include "readers/mtread.hpp"
#include "readers/tfread.hpp"
#include "section/finite_values.hpp"
#include "section/missing_period.hpp"
#include "section/section_head.hpp"
#include "textio/general_notation.hpp"
#include "textio/outcome.hpp"

namespace kelva::section {

namespace {

using edi::write_constant_block;
using edi::write_value_block;

using console::FreeLine;
using compute::Complex;

// Reads `type` (first letter Z) as impedances; false when it is not in the file.
bool read_impedances(Pass3Site& st, std::string& type) {
  int count = -1;
  std::string fin = "*";
  readers::tfread(st.con, st.unit, fin, st.site.station, type, count, st.complex_block);
  if (count > readers::MAXF) {
    st.con.free(FreeLine() << "Number of data too large: MAXF =" << readers::MAXF);
    throw StopRun{};
  }
  // A block with a period without a frequency is not read: the resistivities are tried instead.
  if (count > 0 && !has_frequencies(st, type, st.complex_block.period.data(), count)) count = -2;
  if (count <= 0) {
    st.con.free(FreeLine() << "Unable to find " << type << " as impedances - "
                           << "reading in as rhos & phases");
    return false;
  }
  if (st.con.at(1)) {
    st.con.line("Read MT " + type + " impedances in...  n =" + textio::format_i(count, 5));
  }
  const readers::ComplexBlock& b = st.complex_block;
  EdiValues& v = st.values;
  v.count = count;
  for (int i = 0; i < count; ++i) {
    if (b.err[i] <= 0.0f || b.wt[i] < 0.0f) {
      show_setting_missing(st, i);
      set_missing(v, i);
      continue;
    }
    v.re[i] = b.re[i] / kFieldUnit;
    v.im[i] = b.im[i] / kFieldUnit;
    const float e = b.err[i] / kFieldUnit;
    v.var[i] = e * e;
  }
  return true;
}

// Reads `type` (first letter R) as resistivities and phases; false when it is not in the file.
bool read_rho_phase(Pass3Site& st, std::string& type) {
  int count = -1;
  std::string fin = "*";
  readers::mtread(st.con, st.unit, fin, st.site.station, type, count, st.rho_block);
  if (count > 0 && !has_frequencies(st, type, st.rho_block.period.data(), count)) count = -2;
  if (st.con.at(1)) {
    st.con.line("Read MT " + type + " rhos and phases in...  n =" + textio::format_i(count, 5));
  }
  if (count <= 0) {
    st.con.free(FreeLine() << " WARNING: R/Z" << type.substr(1, 2) << " not found");
    st.con.free(FreeLine() << "          setting type to missing");
    st.missing_types.push_back(type);
    return false;
  }
  st.values.count = count;
  return true;
}

Complex field_units(float rho, float pha, float period) {
  return compute::convr2z(rho, pha, period) / kFieldUnit;
}

// Impedances and variances from the resistivities, phases and their bounds.
void convert_rho_phase(Pass3Site& st) {
  readers::RhoPhaseBlock& b = st.rho_block;
  EdiValues& v = st.values;
  const bool discard = st.settings.discard;
  for (int i = 0; i < v.count; ++i) {
    if (b.rho[i] < 0.0f && b.rho[i] != readers::MISSING && !discard) b.rho[i] = std::fabs(b.rho[i]);
    if (b.rho[i] < 0.0f || b.pha[i] == readers::MISSING) {
      show_setting_missing(st, i);
      set_missing(v, i);
      continue;
    }
    const Complex z = field_units(b.rho[i], b.pha[i], b.period[i]);
    // Adding zero turns the -0 of a zero resistivity at a negative cosine into a plain 0.
    v.re[i] = z.real() + 0.0f;
    v.im[i] = z.imag() + 0.0f;
    if (b.rhomax[i] < 0.0f || b.rhomin[i] < 0.0f || b.phamax[i] == readers::MISSING ||
        b.phamin[i] == readers::MISSING) {
      v.var[i] = GT_MISDAT;
      continue;
    }
    const Complex z1 = field_units(b.rhomax[i], b.pha[i], b.period[i]);
    const Complex z2 = field_units(b.rhomin[i], b.pha[i], b.period[i]);
    const Complex z3 = field_units(b.rho[i], b.phamax[i], b.period[i]);
    const Complex z4 = field_units(b.rho[i], b.phamin[i], b.period[i]);
    v.var[i] = std::abs(z4 - z3) * std::abs(z1 - z2) / 4.0f;
  }
}

// The three blocks of `type` as read (ZXY or RXY), its values made finite first.
void write_impedance_blocks(Pass3Site& st, const std::string& type, EdiValues& v, int count) {
  keep_values_finite(st, type, v, count);
  const std::string components = type.substr(1, 2);
  write_value_block(st.edi, ">Z" + components + "R  //", v.re.data(), count);
  write_value_block(st.edi, ">Z" + components + "I  //", v.im.data(), count);
  write_value_block(st.edi, ">Z" + components + ".VAR  //", v.var.data(), count);
}

// The diagonal placeholders of Groom-Bailey data, then zero blocks for the types not found.
void write_groom_bailey_blocks(Pass3Site& st, int count) {
  constexpr float kPlaceholder = 1.0E-10f;
  constexpr float kPlaceholderVariance = 1.0E-9f;
  textio::OutputFile& edi = st.edi;
  write_constant_block(edi, ">ZXXR  //", kPlaceholder, count);
  write_constant_block(edi, ">ZXXI  //", kPlaceholder, count);
  write_constant_block(edi, ">ZXX.VAR  //", kPlaceholderVariance, count);
  write_constant_block(edi, ">ZYYR  //", kPlaceholder, count);
  write_constant_block(edi, ">ZYYI  //", kPlaceholder, count);
  write_constant_block(edi, ">ZYY.VAR  //", kPlaceholderVariance, count);
  for (const std::string& type : st.missing_types) {
    const std::string components = type.substr(1, 2);
    write_constant_block(edi, ">Z" + components + "R  //", 0.0f, count);
    write_constant_block(edi, ">Z" + components + "I  //", 0.0f, count);
    write_constant_block(edi, ">Z" + components + ".VAR  //", 0.0f, count);
  }
}

}  // namespace

void convert_impedance_type(Pass3Site& st, const std::string& entry, int k) {
  std::string type = entry;
  bool as_impedances = false;
  if (!st.settings.rhopha) {
    type[0] = 'Z';
    as_impedances = read_impedances(st, type);
  }
  const float* periods = st.complex_block.period.data();
  if (!as_impedances) {
    type[0] = 'R';
    if (!read_rho_phase(st, type)) return;
    periods = st.rho_block.period.data();
  }
  const int count = st.values.count;
  write_section_head(st, count, periods, true);
  if (!as_impedances) convert_rho_phase(st);
  write_impedance_blocks(st, type, st.values, count);
  if (st.settings.gbdata && k == 2) write_groom_bailey_blocks(st, count);
}

}  // namespace kelva::section
