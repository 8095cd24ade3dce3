#include "section/tipper_step.hpp"

#include "edi/blocks.hpp"
#include "messages/text_traces.hpp"
#include "readers/line_key.hpp"
#include "readers/stathd.hpp"
#include "readers/station_names.hpp"
#include "readers/tfread.hpp"
#include "section/finite_values.hpp"
#include "section/missing_period.hpp"
#include "section/section_head.hpp"
#include "section/tipper_rotate.hpp"
#include "section/tipper_screen.hpp"
#include "textio/fixed_text.hpp"
#include "textio/general_notation.hpp"

namespace kelva::section {

namespace {

using edi::append_value_block;

using messages::FreeLine;
using readers::ComplexBlock;

// Reads `entry` from the data file in hand. A block of more than MAXF periods is not read
// and counts as a failed read (-2); `outcome`, when given, receives how the read ended.
int read_tippers(SiteState& st, const std::string& entry, ComplexBlock& b,
                 readers::ReadOutcome* outcome = nullptr) {
  const readers::ReadResult read = readers::tfread(st.sink, *st.data, st.station, entry, b);
  st.station = read.station;
  if (read.outcome == readers::ReadOutcome::too_many_periods) {
    st.sink.free(FreeLine() << "Too many periods in " << entry << " transfer functions: n ="
                            << read.count << "  MAXF =" << readers::MAXF << "; not read");
  }
  if (outcome != nullptr) *outcome = read.outcome;
  return read.shown_count();
}

// Why the TF data file in hand gave no period to align with the MT periods, in one line.
std::string why_no_match(SiteState& st, const std::string& entry, readers::ReadOutcome read) {
  const std::string& file = st.data->name();
  const std::string station(textio::rstrip(st.shown));
  switch (read) {
    case readers::ReadOutcome::not_found:
      if (!readers::holds_station(*st.data, textio::fixed(st.station, 6))) {
        return "station " + station + " is not in TF data file " + file;
      }
      return entry + " of station " + station + " is not in TF data file " + file;
    case readers::ReadOutcome::malformed:
      return "the " + entry + " block of station " + station + " in TF data file " + file +
             " does not read";
    case readers::ReadOutcome::too_many_periods:
      return "the " + entry + " block of station " + station + " in TF data file " + file +
             " holds more than " + std::to_string(readers::MAXF) + " periods";
    case readers::ReadOutcome::read:
      break;
  }
  return "Could not match first period of MTdata file with periods in TF file (" + file + ")";
}

void dump(SiteState& st, const char* label, const std::vector<float>& v, int n) {
  st.sink.free(FreeLine() << label);
  FreeLine values;
  for (int i = 0; i < n; ++i) values << v[i];
  st.sink.free(values);
}

// The three tipper blocks of `type` (TZX or MZX give the TX blocks, TZY or MZY the TY blocks):
// real parts, imaginary parts, variances, made finite first.
void write_tipper_blocks(SiteState& st, const std::string& type, EdiValues& v, int count) {
  keep_values_finite(st, type, v, count);
  const edi::Keywords blocks = edi::tipper_keywords(type[2]);
  append_value_block(st.out, blocks.re, v.re.data(), count);
  append_value_block(st.out, blocks.im, v.im.data(), count);
  append_value_block(st.out, blocks.var, v.var.data(), count);
}

bool aligns_with_impedances(const SiteState& st) {
  return st.head.written && st.head.from_impedance;
}

void show_count_mismatch(SiteState& st, int tf_count) {
  st.sink.free(FreeLine() << "No. of data in files do not match: " << "mt n=" << st.head.nfreq
                         << "    tf n=" << tf_count);
}

// The start of the alignment of `tf` with the MT periods, after its lines; 0 when the first MT
// period has no match, after the two lines that say so.
int find_alignment_start(SiteState& st, const ComplexBlock& tf, int tf_count) {
  show_count_mismatch(st, tf_count);
  const float first = st.head.periods[0];
  const int s = alignment_start(first, tf, tf_count);
  if (s == 0) {
    st.sink.line("Could not match first period of MTdata file with periods in TF file");
    st.sink.free(FreeLine() << "1st period of MT data file =" << first);
  } else {
    st.sink.free(FreeLine() << "Matching period found for period =" << s << tf.period[s - 1]);
  }
  return s;
}

// Steps shared by both sources: the section head, the variances, then the blocks or the store.
void finish_type(SiteState& st, const std::string& entry, const ComplexBlock& b, int count) {
  write_section_head(st, count, b.period.data(), false);
  EdiValues v = edi_values(b, count);
  if (count <= 0) return;
  if (st.tipper.rotate) {
    const bool x = entry[2] == 'X';
    (x ? st.tipper.x_store : st.tipper.y_store) = std::move(v);
    (x ? st.tipper.x_type : st.tipper.y_type) = entry;
    return;
  }
  write_tipper_blocks(st, entry, v, count);
}

void from_mt_file(SiteState& st, const std::string& entry) {
  ComplexBlock& b = st.complex_block;
  int count = read_tippers(st, entry, b);
  if (count > 0 && !has_frequencies(st, entry, b.period.data(), count)) count = -2;
  if (st.sink.at(1)) {
    st.sink.line("Read " + entry + " transfer functions in... n =" + textio::format_i(count, 5));
  }
  if (st.sink.at(2)) {
    const int n = count > 0 ? count : 0;
    dump(st, "Real(TF):", b.re, n);
    dump(st, "Imag(TF):", b.im, n);
  }
  if (count <= 0) return;  // nothing to write for this type
  replace_zero_values(b, count);
  for (int i = 0; i < count; ++i) {
    if (!is_rejected(b, i)) continue;
    show_setting_missing(st, i);
    set_missing(b, i);
  }
  // Tipper blocks go with the frequencies of the section head.
  if (aligns_with_impedances(st) && count != st.head.nfreq) {
    const int s = find_alignment_start(st, b, count);
    if (s == 0) return;
    ComplexBlock aligned;
    align_to_periods(b, count, s, st.head.nfreq, st.head.periods.data(), aligned);
    finish_type(st, entry, aligned, st.head.nfreq);
    return;
  }
  finish_type(st, entry, b, count);
}

// Takes the site's TF data file, checks its station and compares its azimuth.
Step open_tf_file(SiteState& st) {
  const TfDataFile tf = st.questions.tf_data_file();
  if (tf.file == nullptr) {
    st.stop_cause = tf.why_none;
    return Step::stop;
  }
  st.data = tf.file;
  st.tipper.tf_file_open = true;

  // A TF data file carries its station in its name as a data file does, and the message shows
  // the station compared.
  const std::string station = textio::fixed(st.station, 6);
  std::string tf_station = readers::station_name(tf.name);
  messages::shiftup(st.sink, tf_station);
  if (tf_station != station) {
    st.sink.free(FreeLine() << "Error in files: mt stat=" << st.shown << "    tf stat="
                            << tf_station);
    st.stop_cause = "Error in files: mt stat=" + std::string(textio::rstrip(st.shown)) +
                    " tf stat=" + std::string(textio::rstrip(tf_station)) + " (" + tf.name + ")";
    return Step::stop;
  }

  const float tz = readers::getstathd(st.sink, *st.data).azimuth;
  st.tipper.tz_azimuth = tz;
  // Without an impedance response there is no MT azimuth to compare with.
  if (!aligns_with_impedances(st)) return Step::go_on;
  const float mt = st.head.azimuth;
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

Step from_tf_file(SiteState& st, const std::string& entry) {
  if (!st.tipper.tf_file_open && open_tf_file(st) == Step::stop) return Step::stop;
  ComplexBlock tf;
  readers::ReadOutcome read = readers::ReadOutcome::read;
  const int tf_count = read_tippers(st, entry, tf, &read);
  // A block with a period without a frequency is not read, and nothing is written for it.
  if (tf_count > 0 && !has_frequencies(st, entry, tf.period.data(), tf_count)) return Step::go_on;
  if (st.sink.at(1)) st.sink.line("Read " + entry + " transfer functions in....");
  if (st.sink.at(2)) {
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
    finish_type(st, entry, aligned, tf_count);
    return Step::go_on;
  }
  int s = 1;
  if (tf_count != st.head.nfreq) {
    s = find_alignment_start(st, tf, tf_count);
    if (s == 0) {
      st.stop_cause = why_no_match(st, entry, read);
      return Step::stop;
    }
  }
  align_to_periods(tf, tf_count, s, st.head.nfreq, st.head.periods.data(), aligned);
  finish_type(st, entry, aligned, st.head.nfreq);
  return Step::go_on;
}

}  // namespace

Step convert_tipper_type(SiteState& st, const std::string& entry) {
  if (st.conversion.tfinmt) {
    from_mt_file(st, entry);
    return Step::go_on;
  }
  return from_tf_file(st, entry);
}

void write_rotated_tippers(SiteState& st) {
  if (!st.tipper.rotate) return;
  const int count = st.head.nfreq;
  EdiValues& x = st.tipper.x_store;
  EdiValues& y = st.tipper.y_store;
  rotate_tippers(x, y, count, st.head.azimuth - st.tipper.tz_azimuth);
  write_tipper_blocks(st, st.tipper.x_type, x, count);
  write_tipper_blocks(st, st.tipper.y_type, y, count);
}

}  // namespace kelva::section
