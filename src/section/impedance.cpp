#include "section/impedance.hpp"

#include <cmath>
#include <complex>

#include "compute/convsubs.hpp"
#include "edi/blocks.hpp"
#include "readers/mtread.hpp"
#include "readers/tfread.hpp"
#include "section/finite_values.hpp"
#include "section/missing_period.hpp"
#include "section/section_head.hpp"
#include "textio/general_notation.hpp"

namespace kelva::section {

namespace {

using edi::append_constant_block;
using edi::append_value_block;

using messages::FreeLine;
using compute::Complex;

enum class Found { yes, no, too_many };

// Reads `type` (first letter Z) as impedances.
Found read_impedances(SiteState& st, std::string& type) {
  const readers::ReadResult read =
      readers::tfread(st.sink, *st.data, st.station, type, st.complex_block);
  st.station = read.station;
  type = read.type;
  if (read.outcome == readers::ReadOutcome::too_many_periods) {
    st.sink.free(FreeLine() << "Number of data too large: MAXF =" << readers::MAXF);
    st.stop_cause = "Number of data too large: MAXF = " + std::to_string(readers::MAXF) + " (" +
                    type + " of " + std::to_string(read.count) + " periods in " +
                    st.data->name() + ")";
    return Found::too_many;
  }
  int count = read.shown_count();
  // A block with a period without a frequency is not read: the resistivities are tried instead.
  if (count > 0 && !has_frequencies(st, type, st.complex_block.period.data(), count)) count = -2;
  if (count <= 0) {
    st.sink.free(FreeLine() << "Unable to find " << type << " as impedances - "
                            << "reading in as rhos & phases");
    return Found::no;
  }
  if (st.sink.at(1)) {
    st.sink.line("Read MT " + type + " impedances in...  n =" + textio::format_i(count, 5));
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
  return Found::yes;
}

// Reads `type` (first letter R) as resistivities and phases; false when it is not in the file.
bool read_rho_phase(SiteState& st, std::string& type) {
  const readers::ReadResult read =
      readers::mtread(st.sink, *st.data, st.station, type, st.rho_block);
  st.station = read.station;
  type = read.type;
  int count = read.shown_count();
  if (count > 0 && !has_frequencies(st, type, st.rho_block.period.data(), count)) count = -2;
  if (st.sink.at(1)) {
    st.sink.line("Read MT " + type + " rhos and phases in...  n =" + textio::format_i(count, 5));
  }
  if (count <= 0) {
    st.sink.free(FreeLine() << " WARNING: R/Z" << type.substr(1, 2) << " not found");
    st.sink.free(FreeLine() << "          setting type to missing");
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
void convert_rho_phase(SiteState& st) {
  readers::RhoPhaseBlock& b = st.rho_block;
  EdiValues& v = st.values;
  const bool discard = st.conversion.discard;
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
void write_impedance_blocks(SiteState& st, const std::string& type, EdiValues& v, int count) {
  keep_values_finite(st, type, v, count);
  const edi::Keywords blocks = edi::impedance_keywords(std::string_view(type).substr(1, 2));
  append_value_block(st.out, blocks.re, v.re.data(), count);
  append_value_block(st.out, blocks.im, v.im.data(), count);
  append_value_block(st.out, blocks.var, v.var.data(), count);
}

// The diagonal placeholders of Groom-Bailey data, then zero blocks for the types not found.
void write_groom_bailey_blocks(SiteState& st, int count) {
  constexpr float kPlaceholder = 1.0E-10f;
  constexpr float kPlaceholderVariance = 1.0E-9f;
  std::string& out = st.out;
  for (const char* diagonal : {"XX", "YY"}) {
    const edi::Keywords blocks = edi::impedance_keywords(diagonal);
    append_constant_block(out, blocks.re, kPlaceholder, count);
    append_constant_block(out, blocks.im, kPlaceholder, count);
    append_constant_block(out, blocks.var, kPlaceholderVariance, count);
  }
  for (const std::string& type : st.missing_types) {
    const edi::Keywords blocks = edi::impedance_keywords(std::string_view(type).substr(1, 2));
    append_constant_block(out, blocks.re, 0.0f, count);
    append_constant_block(out, blocks.im, 0.0f, count);
    append_constant_block(out, blocks.var, 0.0f, count);
  }
}

}  // namespace

Step convert_impedance_type(SiteState& st, const std::string& entry, int k) {
  std::string type = entry;
  bool as_impedances = false;
  if (!st.conversion.rhopha) {
    type[0] = 'Z';
    const Found found = read_impedances(st, type);
    if (found == Found::too_many) return Step::stop;
    as_impedances = found == Found::yes;
  }
  const float* periods = st.complex_block.period.data();
  if (!as_impedances) {
    type[0] = 'R';
    if (!read_rho_phase(st, type)) return Step::go_on;
    periods = st.rho_block.period.data();
  }
  const int count = st.values.count;
  write_section_head(st, count, periods, true);
  if (!as_impedances) convert_rho_phase(st);
  write_impedance_blocks(st, type, st.values, count);
  if (st.conversion.gbdata && k == 2) write_groom_bailey_blocks(st, count);
  return Step::go_on;
}

}  // namespace kelva::section
