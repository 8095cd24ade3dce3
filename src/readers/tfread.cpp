// The reader of complex blocks: finds a station line and a type line, reads the count line and
// then one period per data line (period, real part, imaginary part, error, weight). A "*" in
// column 7 of the station line means its data lines hold raw 4-byte floats instead of digits.
#include "readers/tfread.hpp"

#include <cstring>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/iofile.hpp"
#include "console/pinput.hpp"
#include "readers/line_key.hpp"
#include "readers/type_located.hpp"
#include "textio/fixed_text.hpp"
#include "textio/free_format.hpp"
#include "textio/outcome.hpp"

namespace kelva::readers {

using console::FreeLine;

namespace {

constexpr std::size_t kStatLength = 6;
constexpr std::size_t kTypeLength = 3;
constexpr int kValuesPerPeriod = 5;
constexpr std::size_t kRawFieldWidth = 4;
constexpr int kStationTraceLevel = 5;

// What a search over the file ended with.
enum class Search { found, stopped, failed };

struct Reader {
  console::Console& con;
  textio::InputFile& file;
  std::string& fin;
  std::string& stat;
  std::string& type;
  bool dialogue;
  int pass = 1;
  bool raw_layout = false;
};

bool is_marker(std::string_view text, std::string_view word) {
  return textio::rstrip(text) == word;
}

// The station default from a file name: what follows its first ":", else its first "]".
std::string station_from_name(std::string_view name) {
  std::size_t from = name.find(':');
  if (from == std::string_view::npos) from = name.find(']');
  from = (from == std::string_view::npos) ? 0 : from + 1;
  return textio::fixed(name.substr(from), kStatLength);
}

// Asks for the file until one opens. Returns false (with nper and the flag set) on "0" or "STOP".
bool open_dialogue(Reader& r, console::Unit& unit, int& nper, int& flag) {
  while (true) {
    console::tin(r.con, "Give TF datafile (\"STOP\"=stop; \"0\"=no file) >", r.fin);
    if (is_marker(r.fin, "0")) {
      nper = 0;
      flag = 0;
      return false;
    }
    if (is_marker(r.fin, "STOP")) {
      nper = -1;
      flag = 1;
      return false;
    }
    if (unit.in.open(std::string(textio::rstrip(r.fin))) == 0) return true;
    r.con.free(FreeLine() << " TFREAD: error opening file -- correct name ?");
  }
}

// Reads lines until the station line; notes its layout marker.
Search find_station(Reader& r) {
  std::string_view line;
  const bool traced = r.con.at(kStationTraceLevel) || r.con.at(kTextTraceLevel);
  while (true) {
    if (!r.file.read_line(line)) {
      if (r.pass == 1) {
        r.con.free(FreeLine() << "TFREAD: EOF looking for site " << r.stat << " -- rewind made");
        r.file.rewind();
        r.pass = 2;
        continue;
      }
      r.con.free(FreeLine() << "TFREAD: EOF again, site not found in file");
      return Search::failed;
    }
    if (!traced) {
      if (line_key_matches(line, kStatLength, r.stat)) {
        r.raw_layout = line.size() > kStatLength && line[kStatLength] == '*';
        return Search::found;
      }
      continue;
    }
    const std::string columns = textio::fixed(line, kStatLength + 1);
    std::string name = columns.substr(0, kStatLength);
    console::shiftup(r.con, name);
    if (r.con.at(5)) r.con.free(FreeLine() << "stat=" << r.stat << "  statx read in=" << name);
    if (name == r.stat) {
      r.raw_layout = columns[kStatLength] == '*';
      return Search::found;
    }
  }
}

// Station and type searches; an end of file in the type search of the first pass rewinds and
// looks for the station again, so the two searches share one rewind.
Search find_block(Reader& r) {
  std::string_view line;
  while (true) {
    const Search station = find_station(r);
    if (station != Search::found) return station;
    if (r.dialogue) {
      console::tin(r.con, r.stat + " located; give type (\"XXX\" to stop) >", r.type);
      console::shiftup(r.con, r.type);
      if (r.type == "XXX") return Search::stopped;
    }
    const bool traced = r.con.at(kTextTraceLevel);
    while (true) {
      if (!r.file.read_line(line)) break;
      if (!traced) {
        if (line_key_matches(line, kTypeLength, r.type)) return Search::found;
        continue;
      }
      std::string code = textio::fixed(line, kTypeLength);
      console::shiftup(r.con, code);
      if (code == r.type) return Search::found;
    }
    if (r.pass == 2) {
      r.con.free(FreeLine() << "TFREAD: EOF again, type not found in file");
      return Search::failed;
    }
    r.con.free(FreeLine() << "TFREAD: EOF looking for type " << r.type << " in site " << r.stat
                          << "  -- rewind made");
    r.file.rewind();
    r.pass = 2;
  }
}

// One data line of the raw layout: five fields of four bytes, each a float's bit pattern.
bool read_raw_values(textio::InputFile& file, float* values) {
  std::string_view line;
  if (!file.read_line(line)) return false;
  // Padding to 20 bytes keeps the copies below inside the record when the line is short; the
  // lacking bytes are then blanks, not zeros.
  const std::string record = textio::fixed(line, kRawFieldWidth * kValuesPerPeriod);
  for (int k = 0; k < kValuesPerPeriod; ++k) {
    // The bytes are copied as they stand, so they are taken in the byte order of the machine.
    // memcpy also avoids any demand on the alignment of the record.
    std::memcpy(&values[k], record.data() + kRawFieldWidth * static_cast<std::size_t>(k),
                sizeof(float));
  }
  return true;
}

// Reads the nper data lines of the block. Returns false after its message on a failed read.
bool read_block(Reader& r, int nper, ComplexBlock& b) {
  for (int i = 0; i < nper; ++i) {
    float v[kValuesPerPeriod];
    textio::ReadStatus status = textio::ReadStatus::ok;
    if (r.raw_layout) {
      if (!read_raw_values(r.file, v)) status = textio::ReadStatus::eof;
    } else {
      status = textio::read_reals(r.file, v, kValuesPerPeriod);
    }
    if (status == textio::ReadStatus::bad) {
      r.con.free(FreeLine() << " TFREAD: error during read, i = " << (i + 1));
      return false;
    }
    if (status == textio::ReadStatus::eof) {
      r.con.free(FreeLine() << " TFREAD: eof encountered during read, i = " << (i + 1));
      return false;
    }
    b.period[i] = v[0] < 0.0f ? -1.0f / v[0] : v[0];
    b.re[i] = v[1];
    b.im[i] = v[2];
    b.err[i] = v[3];
    b.wt[i] = v[4];
  }
  return true;
}

}  // namespace

int tfread(console::Console& con, console::Unit& unit, std::string& fin, std::string& stat,
           std::string& type, int& nper, ComplexBlock& b) {
  stat = textio::fixed(stat, kStatLength);
  type = textio::fixed(type, kTypeLength);
  if (con.at(1)) {
    con.free(FreeLine() << "TFREAD entered:");
    con.free(FreeLine() << "          fin = " << fin);
    con.free(FreeLine() << "         stat = " << stat);
    con.free(FreeLine() << "         type = " << type);
  }
  console::shiftup(con, stat);
  console::shiftup(con, type);

  Reader r{con, unit.in, fin, stat, type, !is_marker(fin, "*")};
  if (!r.dialogue) {
    unit.in.rewind();
  } else {
    int flag = 0;
    if (!open_dialogue(r, unit, nper, flag)) return flag;
    if (textio::is_blank(stat) || stat[0] == '\0') stat = station_from_name(textio::rstrip(fin));
    console::tin(con, "Give station (\"XXXXXX\" to stop) >", stat);
    stat = textio::fixed(stat, kStatLength);
    console::shiftup(con, stat);
    if (stat == "XXXXXX") return 1;
  }

  switch (find_block(r)) {
    case Search::found:
      break;
    case Search::stopped:
      return 1;
    case Search::failed:
      nper = -2;
      return 1;
  }

  int count = 0;
  if (textio::read_int(unit.in, count) != textio::ReadStatus::ok) {
    throw IoFailure("TFREAD: no count of periods after type " + type + " of station " +
                    std::string(textio::rstrip(stat)) + " in file " + unit.in.name());
  }
  nper = count;
  show_type_located(con, type, nper);
  if (nper < 0) {
    con.free(FreeLine() << "TFREAD: negative number of periods, nper =" << nper);
    nper = -2;
    return 1;
  }
  // The caller reports a count beyond its arrays; nothing of the block is read.
  if (nper > b.capacity()) return 1;

  if (!read_block(r, nper, b)) {
    nper = -2;
    return 1;
  }
  if (con.at(1)) con.free(FreeLine() << " Successful completion for TFREAD");
  return 0;
}

}  // namespace kelva::readers
