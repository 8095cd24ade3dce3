// The reader of complex blocks: finds a station line and a type line, reads the count line and
// then one period per data line (period, real part, imaginary part, error, weight). A "*" in
// column 7 of the station line means its data lines hold raw 4-byte floats instead of digits.
#include "station/readers/tfread.hpp"

#include <cstring>

#include "station/readers/line_key.hpp"
#include "station/readers/type_located.hpp"
#include "textio/files/free_format_reads.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/utf8_cut.hpp"
#include "usertext/messages/text_traces.hpp"

namespace kelva::readers {

using messages::FreeLine;
using messages::PrintLevel;

namespace {

constexpr std::size_t kStatLength = 6;
constexpr std::size_t kTypeLength = 3;
constexpr int kValuesPerPeriod = 5;
constexpr std::size_t kRawFieldWidth = 4;
// Must not lie above the level at which find_station prints its "statx" lines, or the untraced
// path could be taken and those lines lost.
constexpr PrintLevel kStationTraceLevel = PrintLevel::values;

// One data line of the raw layout: five fields of four bytes, each a float's bit pattern.
bool read_raw_values(textio::InputFile& file, float* values) {
  std::string_view line;
  if (!file.read_line(line)) return false;
  // Padding to 20 bytes keeps the copies below inside the record when a line is short.
  const std::string record = textio::fixed(line, kRawFieldWidth * kValuesPerPeriod);
  for (int k = 0; k < kValuesPerPeriod; ++k) {
    // Copies the bit pattern unchanged, in the byte order of the machine; memcpy avoids any
    // alignment demand on the text buffer.
    std::memcpy(&values[k], record.data() + kRawFieldWidth * static_cast<std::size_t>(k),
                sizeof(float));
  }
  return true;
}

}  // namespace

// Leaves the file just after the station line and records that line's layout for read_block. The
// end of the file is forgiven once per search: pass_ is shared with find_type, so a rewind made by
// either uses up the only one.
bool TfSearch::find_station() {
  std::string_view line;
  // With tracing on, every line has to come through here to be shown and upper-cased; otherwise
  // read_keyed_line goes straight to the next matching line.
  const bool traced = sink_.at(kStationTraceLevel) || sink_.at(kTextTraceLevel);
  while (true) {
    const bool read =
        traced ? file_.read_line(line) : read_keyed_line(file_, kStatLength, station_, line);
    if (!read) {
      if (pass_ == 1) {
        sink_.free(FreeLine() << "TFREAD: EOF looking for site " << station_ << " -- rewind made");
        file_.rewind();
        pass_ = 2;
        continue;
      }
      sink_.free(FreeLine() << "TFREAD: EOF again, site not found in file");
      return false;
    }
    if (!traced) {  // a station line
      // The size is tested first because a station line may end right after the name; it then has
      // digit data lines.
      raw_layout_ = line.size() > kStatLength && line[kStatLength] == '*';
      return true;
    }
    // Padded to seven characters so that column 7 can be read even on a short line, where it is
    // blank.
    const std::string columns = textio::fixed(line, kStatLength + 1);
    std::string name = textio::text_field(line, kStatLength);  // cut as line_key_equals cuts
    messages::shiftup(sink_, name);
    if (sink_.at(PrintLevel::values)) {
      sink_.free(FreeLine() << "stat=" << station_ << "  statx read in=" << name);
    }
    if (name == station_) {
      raw_layout_ = columns[kStatLength] == '*';
      return true;
    }
  }
}

// Expects the type in upper case and three characters long, as tfread_entry leaves it, and
// searches on from the station line. After rewound the file stands at its start, so the station
// must be found again before the type.
TypeSearch TfSearch::find_type(const std::string& type) {
  std::string_view line;
  if (!sink_.at(kTextTraceLevel)) {
    if (read_keyed_line(file_, kTypeLength, type, line)) return TypeSearch::found;
  } else {
    while (file_.read_line(line)) {
      std::string code = textio::fixed(line, kTypeLength);
      messages::shiftup(sink_, code);
      if (code == type) return TypeSearch::found;
    }
  }
  if (pass_ == 2) {
    sink_.free(FreeLine() << "TFREAD: EOF again, type not found in file");
    return TypeSearch::failed;
  }
  sink_.free(FreeLine() << "TFREAD: EOF looking for type " << type << " in site " << station_
                        << "  -- rewind made");
  file_.rewind();
  pass_ = 2;
  return TypeSearch::rewound;
}

ReadResult TfSearch::read_block(const std::string& type, ComplexBlock& b) {
  // Starts as malformed with count 0, so the early returns for a negative count or a failed data
  // line need to set nothing.
  ReadResult result{ReadOutcome::malformed, 0, station_, type};
  int count = 0;
  if (textio::read_int(file_, count) != textio::ReadStatus::ok) {
    throw IoFailure("TFREAD: no count of periods after type " + type + " of station " +
                    std::string(textio::rstrip(station_)) + " in file " + file_.name());
  }
  show_type_located(sink_, type, count);
  if (count < 0) {
    sink_.free(FreeLine() << "TFREAD: negative number of periods, nper =" << count);
    return result;
  }
  // The caller reports a count beyond its arrays; nothing of the block is read.
  if (count > b.capacity()) {
    result.outcome = ReadOutcome::too_many_periods;
    result.count = count;
    return result;
  }
  for (int i = 0; i < count; ++i) {
    float v[kValuesPerPeriod];
    textio::ReadStatus status = textio::ReadStatus::ok;
    // The raw layout can only fail by running out of lines, since any four bytes form a float; bad
    // arises from the digit layout alone.
    if (raw_layout_) {
      if (!read_raw_values(file_, v)) status = textio::ReadStatus::eof;
    } else {
      status = textio::read_reals(file_, v, kValuesPerPeriod);
    }
    // Periods before i have already been stored in b, so after a failure its contents must not be
    // taken for a block.
    if (status == textio::ReadStatus::bad) {
      sink_.free(FreeLine() << " TFREAD: error during read, i = " << (i + 1));
      return result;
    }
    if (status == textio::ReadStatus::eof) {
      sink_.free(FreeLine() << " TFREAD: eof encountered during read, i = " << (i + 1));
      return result;
    }
    // A negative first value is a frequency with its sign turned: -4 becomes a period of 0.25.
    // Zero and positive values are kept as periods.
    b.period[i] = v[0] < 0.0f ? -1.0f / v[0] : v[0];
    b.re[i] = v[1];
    b.im[i] = v[2];
    b.err[i] = v[3];
    b.wt[i] = v[4];
  }
  if (sink_.at(PrintLevel::steps)) sink_.free(FreeLine() << " Successful completion for TFREAD");
  result.outcome = ReadOutcome::read;
  result.count = count;
  return result;
}

void tfread_entry(messages::Sink& sink, std::string_view fin, std::string& stat,
                  std::string& type) {
  stat = textio::fixed(stat, kStatLength);
  type = textio::fixed(type, kTypeLength);
  // Traced before the upper-casing, so the lines show the letters as given, though already cut or
  // padded.
  if (sink.at(PrintLevel::steps)) {
    sink.free(FreeLine() << "TFREAD entered:");
    sink.free(FreeLine() << "          fin = " << fin);
    sink.free(FreeLine() << "         stat = " << stat);
    sink.free(FreeLine() << "         type = " << type);
  }
  messages::shiftup(sink, stat);
  messages::shiftup(sink, type);
}

ReadResult tfread(messages::Sink& sink, textio::InputFile& file, std::string stat, std::string type,
                  ComplexBlock& b) {
  tfread_entry(sink, "*", stat, type);
  file.rewind();
  TfSearch search(sink, file, stat);
  // Ends after at most two rounds: find_type returns rewound only on the first pass and moves the
  // search to the second.
  for (;;) {
    if (!search.find_station()) return ReadResult{ReadOutcome::not_found, 0, stat, type};
    switch (search.find_type(type)) {
      case TypeSearch::found: return search.read_block(type, b);
      case TypeSearch::rewound: continue;
      case TypeSearch::failed: return ReadResult{ReadOutcome::not_found, 0, stat, type};
    }
  }
}

}  // namespace kelva::readers
