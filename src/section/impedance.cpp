#include "section/impedance.hpp"

#include <cmath>
#include <complex>
#include <stdexcept>

#include "compute/convsubs.hpp"
#include "edi/blocks/block_names.hpp"
#include "section/finite_values.hpp"
#include "section/missing_period.hpp"
#include "section/section_head.hpp"
#include "textio/text/general_notation.hpp"

namespace kelva::section {

using messages::PrintLevel;

namespace {

using compute::Complex;
using messages::FreeLine;

enum class Found { yes, no, too_many, failed };

// Takes the read of `type` (first letter Z) as impedances.
Found read_impedances(SiteState& st, std::string& type, const float*& periods) {
  const readers::BlockRead* taken = take_read(st);
  if (taken == nullptr) return Found::failed;
  const readers::ReadResult& read = taken->result;
  type = read.type;
  if (read.outcome == readers::ReadOutcome::too_many_periods) {
    st.sink.free(FreeLine() << "Number of data too large: MAXF =" << readers::MAXF);
    st.stop_cause = "Number of data too large: MAXF = " + std::to_string(readers::MAXF) + " (" +
                    type + " of " + std::to_string(read.count) + " periods in " + st.data->name +
                    ")";
    return Found::too_many;
  }
  const readers::ComplexBlock& b = taken->complex;
  int count = read.shown_count();
  // A block with a period without a frequency is not read: the resistivities are tried instead.
  if (count > 0 && !has_frequencies(st, type, b.period.data(), count)) count = -2;
  if (count <= 0) {
    st.sink.free(FreeLine() << "Unable to find " << type << " as impedances - "
                            << "reading in as rhos & phases");
    return Found::no;
  }
  if (st.sink.at(PrintLevel::steps)) {
    st.sink.line("Read MT " + type + " impedances in...  n =" + textio::format_i(count, 5));
  }
  PeriodValues& v = st.values;
  v.count = count;
  for (int i = 0; i < count; ++i) {
    if (b.err[i] <= 0.0f || b.wt[i] < 0.0f) {
      show_setting_missing(st, i);
      set_missing(v, i);
      continue;
    }
    v.re[i] = number(b.re[i] / kFieldUnit);
    v.im[i] = number(b.im[i] / kFieldUnit);
    const float e = b.err[i] / kFieldUnit;
    v.var[i] = number(e * e);
  }
  periods = b.period.data();
  return Found::yes;
}

// Takes the read of `type` (first letter R) as resistivities and phases; Found::no when it is
// not in the file.
Found read_rho_phase(SiteState& st, std::string& type, const readers::BlockRead*& taken) {
  taken = take_read(st);
  if (taken == nullptr) return Found::failed;
  const readers::ReadResult& read = taken->result;
  type = read.type;
  int count = read.shown_count();
  if (count > 0 && !has_frequencies(st, type, taken->rho_phase.period.data(), count)) count = -2;
  if (st.sink.at(PrintLevel::steps)) {
    st.sink.line("Read MT " + type + " rhos and phases in...  n =" + textio::format_i(count, 5));
  }
  if (count <= 0) {
    st.sink.free(FreeLine() << " WARNING: R/Z" << type.substr(1, 2) << " not found");
    st.sink.free(FreeLine() << "          setting type to missing");
    st.missing_types.push_back(type);
    return Found::no;
  }
  st.values.count = count;
  return Found::yes;
}

// Divides by the same kFieldUnit as read_impedances, so both ways of reading give one unit.
Complex field_units(float rho, float pha, float period) {
  return compute::convr2z(rho, pha, period) / kFieldUnit;
}

// Impedances and variances from the resistivities, phases and their bounds.
void convert_rho_phase(SiteState& st, readers::RhoPhaseBlock b) {
  PeriodValues& v = st.values;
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
    v.re[i] = number(z.real() + 0.0f);
    v.im[i] = number(z.imag() + 0.0f);
    if (b.rhomax[i] < 0.0f || b.rhomin[i] < 0.0f || b.phamax[i] == readers::MISSING ||
        b.phamin[i] == readers::MISSING) {
      v.var[i] = std::nullopt;
      continue;
    }
    const Complex z1 = field_units(b.rhomax[i], b.pha[i], b.period[i]);
    const Complex z2 = field_units(b.rhomin[i], b.pha[i], b.period[i]);
    const Complex z3 = field_units(b.rho[i], b.phamax[i], b.period[i]);
    const Complex z4 = field_units(b.rho[i], b.phamin[i], b.period[i]);
    v.var[i] = number(std::abs(z4 - z3) * std::abs(z1 - z2) / 4.0f);
  }
}

// The element of an impedance type ("ZXY" or "RXY" give xy).
int element_of(const std::string& type) {
  const int i = ediblocks::impedance_index(std::string_view(type).substr(1, 2));
  if (i < 0) throw std::logic_error("no impedance element " + type.substr(1, 2));
  return i;
}

// The response of `type` as read (ZXY or RXY), its values made finite first.
void add_impedance(SiteState& st, const std::string& type, PeriodValues& v, int count) {
  keep_values_finite(st, type, v, count);
  add_response(st, Response::Kind::impedance, element_of(type), std::move(v), count);
}

// A response of `count` periods of the value `value` and the variance `variance`.
void add_constant(SiteState& st, int element, float value, float variance, int count) {
  PeriodValues v(count > 0 ? count : 0);
  for (int i = 0; i < count; ++i) {
    v.re[static_cast<std::size_t>(i)] = number(value);
    v.im[static_cast<std::size_t>(i)] = number(value);
    v.var[static_cast<std::size_t>(i)] = number(variance);
  }
  add_response(st, Response::Kind::impedance, element, std::move(v), count);
}

// The diagonal placeholders of Groom-Bailey data, then zero responses for the types not found.
void add_groom_bailey_responses(SiteState& st, int count) {
  constexpr float kPlaceholder = 1.0E-10f;
  constexpr float kPlaceholderVariance = 1.0E-9f;
  for (const char* diagonal : {"XX", "YY"}) {
    add_constant(st, ediblocks::impedance_index(diagonal), kPlaceholder, kPlaceholderVariance,
                 count);
  }
  for (const std::string& type : st.missing_types) {
    add_constant(st, element_of(type), 0.0f, 0.0f, count);
  }
}

}  // namespace

Step convert_impedance_type(SiteState& st, const std::string& entry, int k) {
  st.values = PeriodValues();  // the last type's were taken into the section
  std::string type = entry;
  const float* periods = nullptr;
  bool as_impedances = false;
  if (!st.conversion.rhopha) {
    type[0] = 'Z';
    const Found found = read_impedances(st, type, periods);
    if (found == Found::too_many || found == Found::failed) return Step::end;
    as_impedances = found == Found::yes;
  }
  const readers::BlockRead* rho_phase = nullptr;
  if (as_impedances) {
    pass_read(st);  // its resistivities and phases are not wanted
  } else {
    type[0] = 'R';
    const Found found = read_rho_phase(st, type, rho_phase);
    if (found == Found::failed) return Step::end;
    if (found == Found::no) return Step::go_on;
    periods = rho_phase->rho_phase.period.data();
  }
  const int count = st.values.count;
  if (make_section_head(st, count, periods, true) == Step::end) return Step::end;
  if (!as_impedances) convert_rho_phase(st, rho_phase->rho_phase);
  add_impedance(st, type, st.values, count);
  if (st.conversion.gbdata && k == 2) add_groom_bailey_responses(st, count);
  return Step::go_on;
}

}  // namespace kelva::section
