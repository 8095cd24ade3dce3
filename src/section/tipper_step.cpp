#include "section/tipper_step.hpp"

#include <stdexcept>

#include "edi/blocks/block_names.hpp"
#include "section/finite_values.hpp"
#include "section/missing_period.hpp"
#include "section/section_head.hpp"
#include "section/tipper_rotate.hpp"
#include "section/tipper_screen.hpp"
#include "station/readers/station_names.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/general_notation.hpp"
#include "usertext/messages/text_traces.hpp"

namespace kelva::section {

using messages::PrintLevel;

namespace {

using messages::FreeLine;
using readers::ComplexBlock;

// Takes the read of `entry` from the file in hand: nullptr when it failed. A block of more than
// MAXF periods is not read and counts as a failed read (-2).
const readers::BlockRead* read_tippers(SiteState& st, const std::string& entry) {
  const readers::BlockRead* read = take_read(st);
  if (read == nullptr) return nullptr;
  if (read->result.outcome == readers::ReadOutcome::too_many_periods) {
    st.sink.free(FreeLine() << "Too many periods in " << entry << " transfer functions: n ="
                            << read->result.count << "  MAXF =" << readers::MAXF << "; not read");
  }
  return read;
}

// Why the TF data file in hand gave no period to align with the MT periods, in one line.
std::string why_no_match(const SiteState& st, const std::string& entry, readers::ReadOutcome read) {
  const std::string& file = st.data->name;
  const std::string station(textio::rstrip(st.shown));
  switch (read) {
    case readers::ReadOutcome::not_found:
      if (!st.data->holds_station) return "station " + station + " is not in TF data file " + file;
      return entry + " of station " + station + " is not in TF data file " + file;
    case readers::ReadOutcome::malformed:
      return "the " + entry + " block of station " + station + " in TF data file " + file +
             " does not read";
    case readers::ReadOutcome::too_many_periods:
      return "the " + entry + " block of station " + station + " in TF data file " + file +
             " holds more than " + std::to_string(readers::MAXF) + " periods";
    case readers::ReadOutcome::read: break;
  }
  return "Could not match first period of MTdata file with periods in TF file (" + file + ")";
}

void dump(SiteState& st, const char* label, const std::vector<float>& v, int n) {
  st.sink.free(FreeLine() << label);
  FreeLine values;
  for (int i = 0; i < n; ++i) values << v[static_cast<std::size_t>(i)];
  st.sink.free(values);
}

// The response of `type` (TZX or MZX give the x component, TZY or MZY the y component), made
// finite first.
void add_tipper(SiteState& st, const std::string& type, PeriodValues& v, int count) {
  keep_values_finite(st, type, v, count);
  const int element = ediblocks::tipper_index(type[2]);
  if (element < 0) throw std::logic_error(std::string("no tipper component ") + type[2]);
  add_response(st, Response::Kind::tipper, element, std::move(v), count);
}

bool aligns_with_impedances(const SiteState& st) { return st.head.made && st.head.from_impedance; }

void show_count_mismatch(SiteState& st, int tf_count) {
  st.sink.free(FreeLine() << "No. of data in files do not match: "
                          << "mt n=" << st.head.nfreq << "    tf n=" << tf_count);
}

// The start of the alignment of `tf` with the MT periods, after its lines; 0 when the first MT
// period has no match, after the two lines that say so.
int find_alignment_start(SiteState& st, const ComplexBlock& tf, int tf_count) {
  show_count_mismatch(st, tf_count);
  const float first = st.section.periods[0];
  const int s = alignment_start(first, tf, tf_count);
  if (s == 0) {
    st.sink.line("Could not match first period of MTdata file with periods in TF file");
    st.sink.free(FreeLine() << "1st period of MT data file =" << first);
  } else {
    st.sink.free(FreeLine() << "Matching period found for period =" << s << tf.period[s - 1]);
  }
  return s;
}

// Steps shared by both sources: the section head, the variances, then the response or the store.
Step finish_type(SiteState& st, const std::string& entry, const ComplexBlock& b, int count) {
  if (make_section_head(st, count, b.period.data(), false) == Step::end) return Step::end;
  PeriodValues v = period_values(b, count);
  if (count <= 0) return Step::go_on;
  if (st.tipper.rotate) {
    const bool x = entry[2] == 'X';
    (x ? st.tipper.x_store : st.tipper.y_store) = std::move(v);
    (x ? st.tipper.x_type : st.tipper.y_type) = entry;
    return Step::go_on;
  }
  add_tipper(st, entry, v, count);
  return Step::go_on;
}

Step from_mt_file(SiteState& st, const std::string& entry) {
  const readers::BlockRead* read = read_tippers(st, entry);
  if (read == nullptr) return Step::end;
  ComplexBlock b = read->complex;
  int count = read->result.shown_count();
  if (count > 0 && !has_frequencies(st, entry, b.period.data(), count)) count = -2;
  if (st.sink.at(PrintLevel::steps)) {
    st.sink.line("Read " + entry + " transfer functions in... n =" + textio::format_i(count, 5));
  }
  if (st.sink.at(PrintLevel::findings)) {
    const int n = count > 0 ? count : 0;
    dump(st, "Real(TF):", b.re, n);
    dump(st, "Imag(TF):", b.im, n);
  }
  if (count <= 0) return Step::go_on;  // nothing to take for this type
  replace_zero_values(b, count);
  for (int i = 0; i < count; ++i) {
    if (!is_rejected(b, i)) continue;
    show_setting_missing(st, i);
    set_missing(b, i);
  }
  // Tipper blocks go with the frequencies of the section head.
  if (aligns_with_impedances(st) && count != st.head.nfreq) {
    const int s = find_alignment_start(st, b, count);
    if (s == 0) return Step::go_on;
    ComplexBlock aligned;
    align_to_periods(b, count, s, st.head.nfreq, st.section.periods.data(), aligned);
    return finish_type(st, entry, aligned, st.head.nfreq);
  }
  return finish_type(st, entry, b, count);
}

// Takes the site's TF data file, checks its station and compares its azimuth.
Step open_tf_file(SiteState& st, const ReadPlans& plans) {
  const TfDataFile tf = st.questions.tf_data_file({st.sink.text(), st.station, plans.tf_file});
  if (tf.file == nullptr) {
    st.failure = tf.failure;
    st.stop_cause = tf.why_none;
    return Step::end;
  }
  st.data = tf.file;
  st.next_read = 0;
  if (!tf.is_data_file) st.position = 0;
  st.tipper.tf_file_open = true;

  // A TF data file carries its station in its name as a data file does, and the message shows
  // the station compared.
  const std::string station = textio::fixed(st.station, 6);
  std::string tf_station = readers::station_name(tf.name);
  messages::shiftup(st.sink, tf_station);
  if (tf_station != station) {
    st.sink.free(FreeLine() << "Error in files: mt stat=" << st.shown
                            << "    tf stat=" << tf_station);
    st.stop_cause = "Error in files: mt stat=" + std::string(textio::rstrip(st.shown)) +
                    " tf stat=" + std::string(textio::rstrip(tf_station)) + " (" + tf.name + ")";
    return Step::end;
  }

  const std::optional<float> found = header_azimuth(st);
  if (!found) return Step::end;
  const float tz = *found;
  st.tipper.tz_azimuth = tz;
  // Without an impedance response there is no MT azimuth to compare with.
  if (!aligns_with_impedances(st)) return Step::go_on;
  const float mt = st.section.azimuth;
  if (tz == readers::MISSING) {
    st.sink.free(FreeLine() << "No azimuth in TF data file: TZs taken to be in the MT azimuth:"
                            << mt);
  } else if (tz != mt) {
    st.tipper.rotate = true;
    st.sink.free(FreeLine() << "TZs in different azimuth from MT responses");
    st.sink.free(FreeLine() << "MT azimuth:" << mt);
    st.sink.free(FreeLine() << "TZ azimuth:" << tz);
    st.sink.free(FreeLine() << "TZs will be rotated by " << mt - tz << "   degrees");
  }
  return Step::go_on;
}

Step from_tf_file(SiteState& st, const std::string& entry, const ReadPlans& plans) {
  if (!st.tipper.tf_file_open && open_tf_file(st, plans) == Step::end) return Step::end;
  const readers::BlockRead* read = read_tippers(st, entry);
  if (read == nullptr) return Step::end;
  ComplexBlock tf = read->complex;
  const int tf_count = read->result.shown_count();
  // A block with a period without a frequency is not read, and nothing is taken for it.
  if (tf_count > 0 && !has_frequencies(st, entry, tf.period.data(), tf_count)) return Step::go_on;
  if (st.sink.at(PrintLevel::steps)) st.sink.line("Read " + entry + " transfer functions in....");
  if (st.sink.at(PrintLevel::findings)) {
    const int n = tf_count > 0 ? tf_count : 0;
    dump(st, "Real(TF):", tf.re, n);
    dump(st, "Imag(TF):", tf.im, n);
    dump(st, "Err(TF):", tf.err, n);
    dump(st, "Weight(TF):", tf.wt, n);
  }
  replace_zero_values(tf, tf_count);
  clip_large_values(tf, tf_count);

  ComplexBlock aligned;
  if (!aligns_with_impedances(st)) {
    // No MT periods: the transfer functions keep their own.
    if (tf_count <= 0) return Step::go_on;
    align_to_periods(tf, tf_count, 1, tf_count, tf.period.data(), aligned);
    return finish_type(st, entry, aligned, tf_count);
  }
  int s = 1;
  if (tf_count != st.head.nfreq) {
    s = find_alignment_start(st, tf, tf_count);
    if (s == 0) {
      st.stop_cause = why_no_match(st, entry, read->result.outcome);
      return Step::end;
    }
  }
  align_to_periods(tf, tf_count, s, st.head.nfreq, st.section.periods.data(), aligned);
  return finish_type(st, entry, aligned, st.head.nfreq);
}

}  // namespace

Step convert_tipper_type(SiteState& st, const std::string& entry, const ReadPlans& plans) {
  if (st.conversion.tfinmt) return from_mt_file(st, entry);
  return from_tf_file(st, entry, plans);
}

void add_rotated_tippers(SiteState& st) {
  if (!st.tipper.rotate) return;
  const int count = st.head.nfreq;
  PeriodValues& x = st.tipper.x_store;
  PeriodValues& y = st.tipper.y_store;
  rotate_tippers(x, y, count, st.section.azimuth - st.tipper.tz_azimuth);
  add_tipper(st, st.tipper.x_type, x, count);
  add_tipper(st, st.tipper.y_type, y, count);
}

}  // namespace kelva::section
