#include "section/tipper_step.hpp"

#include "console/console.hpp"
#include "console/iofile.hpp"
#include "edi/site_names.hpp"
#include "readers/stathd.hpp"
#include "readers/tfread.hpp"
#include "section/finite_values.hpp"
#include "section/missing_period.hpp"
#include "section/section_head.hpp"
#include "section/tipper_rotate.hpp"
#include "section/tipper_screen.hpp"
#include "textio/fixed_text.hpp"
#include "textio/general_notation.hpp"
#include "textio/outcome.hpp"

namespace kelva::section {

namespace {

using edi::station_name;
using edi::write_value_block;

using console::FreeLine;
using readers::ComplexBlock;

// Reads `entry` from the file open on the unit. A block of more than MAXF periods is not read
// and counts as a failed read (-2).
int read_tippers(Pass3Site& st, const std::string& entry, ComplexBlock& b) {
  std::string type = entry;
  std::string fin = "*";
  int count = -1;
  readers::tfread(st.con, st.unit, fin, st.site.station, type, count, b);
  if (count > readers::MAXF) {
    st.con.free(FreeLine() << "Too many periods in " << entry << " transfer functions: n ="
                           << count << "  MAXF =" << readers::MAXF << "; not read");
    count = -2;
  }
  return count;
}

void dump(Pass3Site& st, const char* label, const std::vector<float>& v, int n) {
  st.con.free(FreeLine() << label);
  FreeLine values;
  for (int i = 0; i < n; ++i) values << v[i];
  st.con.free(values);
}

// The three tipper blocks of `type` (TZX or MZX give the TX blocks, TZY or MZY the TY blocks):
// real parts, imaginary parts, variances, made finite first.
void write_tipper_blocks(Pass3Site& st, const std::string& type, EdiValues& v, int count) {
  keep_values_finite(st, type, v, count);
  const std::string t = std::string(">T") + type[2];
  write_value_block(st.edi, t + "R.EXP  //", v.re.data(), count);
  write_value_block(st.edi, t + "I.EXP  //", v.im.data(), count);
  write_value_block(st.edi, t + "VAR.EXP  //", v.var.data(), count);
}

bool aligns_with_impedances(const Pass3Site& st) {
  return st.head.written && st.head.from_impedance;
}

void show_count_mismatch(Pass3Site& st, int tf_count) {
  st.con.free(FreeLine() << "No. of data in files do not match: " << "mt n=" << st.head.nfreq
                         << "    tf n=" << tf_count);
}

// The start of the alignment of `tf` with the MT periods, after its lines; 0 when the first MT
// period has no match, after the two lines that say so.
int find_alignment_start(Pass3Site& st, const ComplexBlock& tf, int tf_count) {
  show_count_mismatch(st, tf_count);
  const float first = st.head.periods[0];
  const int s = alignment_start(first, tf, tf_count);
  if (s == 0) {
    st.con.line("Could not match first period of MTdata file with periods in TF file");
    st.con.free(FreeLine() << "1st period of MT data file =" << first);
  } else {
    st.con.free(FreeLine() << "Matching period found for period =" << s << tf.period[s - 1]);
  }
  return s;
}

// Steps shared by both sources: the section head, the variances, then the blocks or the store.
void finish_type(Pass3Site& st, const std::string& entry, const ComplexBlock& b, int count) {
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

void from_mt_file(Pass3Site& st, const std::string& entry) {
  ComplexBlock& b = st.complex_block;
  int count = read_tippers(st, entry, b);
  if (count > 0 && !has_frequencies(st, entry, b.period.data(), count)) count = -2;
  if (st.con.at(1)) {
    st.con.line("Read " + entry + " transfer functions in... n =" + textio::format_i(count, 5));
  }
  if (st.con.at(2)) {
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

// Asks for the site's TF data file, checks its station and compares its azimuth.
void open_tf_file(Pass3Site& st) {
  std::string& name = st.carry.tf_name;
  name = textio::fixed(name, 80);
  if (st.settings.gbdata) name = textio::fixed(name.substr(0, 6) + name.substr(7), 80);
  const int rc = console::iofile(st.con, 2, "Give tf data filename (STOP to stop)", st.unit, name);
  name = textio::fixed(name, 80);
  if (rc == 1) throw StopRun{};
  st.tipper.tf_file_open = true;

  // The TF station is the first six characters of the name. A station of fewer than six
  // characters (SIT01.tf) is matched by the name's part before its first ".", as the station
  // of a data file is, so that it can have a TF data file too.
  const std::string station = textio::fixed(st.site.station, 6);
  std::string tf_station = textio::fixed(name, 6);
  console::shiftup(st.con, tf_station);
  bool same = tf_station == station;
  if (!same && station.back() == ' ') {
    std::string stem = station_name(name);
    console::shiftup(st.con, stem);
    same = stem == station;
  }
  if (!same) {
    st.con.free(FreeLine() << "Error in files: mt stat=" << st.site.station << "    tf stat="
                           << tf_station);
    throw StopRun{};
  }

  const float tz = readers::getstathd(st.con, st.unit.in).azimuth;
  st.tipper.tz_azimuth = tz;
  // Without an impedance response there is no MT azimuth to compare with.
  if (!aligns_with_impedances(st)) return;
  const float mt = st.head.azimuth;
  if (tz == readers::MISSING) {
    st.con.free(FreeLine() << "No azimuth in TF data file: TZs taken to be in the MT azimuth:"
                           << mt);
  } else if (tz != mt) {
    st.tipper.rotate = true;
    st.con.free(FreeLine() << "TZs in different azimuth from MT responses");
    st.con.free(FreeLine() << "MT azimuth:" << mt);
    st.con.free(FreeLine() << "TZ azimuth:" << tz);
    st.con.free(FreeLine() << "TZs will be rotated by " << mt - tz << "   degrees");
  }
}

void from_tf_file(Pass3Site& st, const std::string& entry) {
  if (!st.tipper.tf_file_open) open_tf_file(st);
  ComplexBlock tf;
  const int tf_count = read_tippers(st, entry, tf);
  // A block with a period without a frequency is not read, and nothing is written for it.
  if (tf_count > 0 && !has_frequencies(st, entry, tf.period.data(), tf_count)) return;
  if (st.con.at(1)) st.con.line("Read " + entry + " transfer functions in....");
  if (st.con.at(2)) {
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
    if (tf_count <= 0) return;
    align_to_periods(tf, tf_count, 1, tf_count, tf.period.data(), aligned);
    finish_type(st, entry, aligned, tf_count);
    return;
  }
  int s = 1;
  if (tf_count != st.head.nfreq) {
    s = find_alignment_start(st, tf, tf_count);
    if (s == 0) throw StopRun{};
  }
  align_to_periods(tf, tf_count, s, st.head.nfreq, st.head.periods.data(), aligned);
  finish_type(st, entry, aligned, st.head.nfreq);
}

}  // namespace

void convert_tipper_type(Pass3Site& st, const std::string& entry) {
  if (st.settings.tfinmt) {
    from_mt_file(st, entry);
  } else {
    from_tf_file(st, entry);
  }
}

void write_rotated_tippers(Pass3Site& st) {
  if (!st.tipper.rotate) return;
  const int count = st.head.nfreq;
  EdiValues& x = st.tipper.x_store;
  EdiValues& y = st.tipper.y_store;
  rotate_tippers(x, y, count, st.head.azimuth - st.tipper.tz_azimuth);
  write_tipper_blocks(st, st.tipper.x_type, x, count);
  write_tipper_blocks(st, st.tipper.y_type, y, count);
}

}  // namespace kelva::section
