// The station header lines: a keyword, an "=" and a value within the first 80 characters of a
// line; a "#" turns the rest of its line into a comment.
#include "station/readers/stathd.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "station/readers/blocks.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_field.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/free_format.hpp"
#include "textio/text/general_notation.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readers {

using messages::FreeLine;
using messages::PrintLevel;

namespace {

constexpr std::size_t kRecord = 80;
constexpr std::size_t kFieldWidth = 12;

struct Keyword {
  std::string_view tag;
  const char* found_text;
  int implied_decimals;  // of the fixed field; -1 for the free-format azimuth
  float StationHeader::*value;
  HeaderField StationHeader::*field;  // nullptr for the azimuth
};

// In the order of precedence when one line holds several keywords.
const std::array<Keyword, 4> kKeywords{{
    {kAzimuthKeyword, " getstathd: azimuth found: ", -1, &StationHeader::azimuth, nullptr},
    {kLatitudeKeyword, " getstathd: latitude found: ", 4, &StationHeader::latitude,
     &StationHeader::latitude_field},
    {kLongitudeKeyword, " getstathd: longitude found: ", 4, &StationHeader::longitude,
     &StationHeader::longitude_field},
    {kElevationKeyword, " getstathd: elev found: ", 1, &StationHeader::elevation,
     &StationHeader::elevation_field},
}};

// The first keyword of the line that stands before its first "#", or -1.
int keyword_of(std::string_view line) {
  const std::size_t hash = line.find('#');
  for (std::size_t k = 0; k < kKeywords.size(); ++k) {
    const std::size_t at = line.find(kKeywords[k].tag);
    if (at != std::string_view::npos && at < hash) return static_cast<int>(k);
  }
  return -1;
}

std::optional<float> read_azimuth(std::string_view rest, const std::string& file_name) {
  if (textio::is_blank(rest)) {
    throw IoFailure("getstathd: no value after \"=\" in the >AZIMUTH line of file " + file_name);
  }
  return textio::read_real_item(rest);
}

HeaderField read_field(const Keyword& key, std::string_view rest, std::size_t line) {
  HeaderField field;
  field.keyword = key.tag;
  field.line = line;
  field.text = textio::fixed(rest, kFieldWidth);
  field.reading = textio::examine_fixed_field(field.text, key.implied_decimals);
  return field;
}

// The record of a line when the search looks at it: every keyword begins with ">", so a line
// without one among its first 80 characters (a data line) holds none.
std::optional<std::string> header_record(std::string_view text) {
  if (text.substr(0, kRecord).find('>') == std::string_view::npos) return std::nullopt;
  std::string record = textio::fixed(text, kRecord);
  if (keyword_of(record) < 0) return std::nullopt;
  return record;
}

// The search over the header lines as they come, and the ends of the file it meets.
class Search {
 public:
  Search(messages::Sink& sink, const std::string& file_name) : sink_(sink), file_(file_name) {}

  // Takes header line `number`; false when the search ends with it.
  bool take(const std::string& line, std::size_t number) {
    const Keyword& key = kKeywords[static_cast<std::size_t>(keyword_of(line))];
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
      sink_.free(FreeLine() << " getstathd: missing = in " << key.tag << " tag");
      return true;
    }
    const std::size_t k = static_cast<std::size_t>(&key - kKeywords.data());
    found_[k] = true;
    const std::string_view rest = std::string_view(line).substr(equals + 1);
    std::optional<float> value;
    if (key.field == nullptr) {
      value = read_azimuth(rest, file_);
    } else {
      HeaderField field = read_field(key, rest, number);
      value = field.reading.value;
      (value ? header.*key.field : header.unread) = std::move(field);
    }
    if (!value) {
      sink_.free(FreeLine() << "getstathd: unable to convert string to float:"
                            << std::string_view(line).substr(equals));
      return false;
    }
    header.*key.value = *value;
    if (sink_.at(PrintLevel::findings)) sink_.free(FreeLine() << key.found_text << *value);
    return !(found_[0] && found_[1] && found_[2] && found_[3]);
  }

  // The end of the file is met; false when it is the second, after which the search ends.
  bool go_on_after_end() {
    if (++ends_of_file_ < 2) return true;
    if (sink_.at(PrintLevel::findings)) {
      sink_.free(FreeLine() << "getstathd: unable to find all station header keywords");
    }
    return false;
  }

  StationHeader header;

 private:
  messages::Sink& sink_;
  const std::string& file_;
  std::array<bool, 4> found_{};
  int ends_of_file_ = 0;
};

}  // namespace

StationHeader getstathd(messages::Sink& sink, textio::InputFile& file) {
  Search search(sink, file.name());
  std::string_view text;
  while (true) {
    if (!file.read_line(text)) {
      file.rewind();
      if (!search.go_on_after_end()) return search.header;
      continue;
    }
    const std::optional<std::string> record = header_record(text);
    if (record && !search.take(*record, file.line_number())) return search.header;
  }
}

std::vector<HeaderLine> header_lines(textio::InputFile& file) {
  std::vector<HeaderLine> lines;
  file.rewind();
  std::string_view text;
  while (file.read_line(text)) {
    if (std::optional<std::string> record = header_record(text)) {
      lines.push_back({file.line_number(), std::move(*record)});
    }
  }
  return lines;
}

HeaderSearch search_header(messages::Sink& sink, const std::vector<HeaderLine>& lines,
                           std::size_t from, const std::string& file_name) {
  Search search(sink, file_name);
  HeaderSearch found;
  try {
    // From where the file stands to its end, then from its start once more.
    for (int pass = 1;; ++pass) {
      for (const HeaderLine& line : lines) {
        if (pass == 1 && line.number <= from) continue;
        if (!search.take(line.record, line.number)) {
          found.header = search.header;
          found.end_line = line.number;
          return found;
        }
      }
      if (!search.go_on_after_end()) break;
    }
  } catch (const IoFailure& e) {
    found.failure = e;
  }
  found.header = search.header;
  return found;
}

void wristathd(messages::Sink& sink, textio::OutputFile& file, StationHeader& header) {
  const struct {
    const char* label;
    float value;
    int decimals;
  } lines[] = {
      {">AZIMUTH   =", header.azimuth, 1},
      {">LATITUDE  =", header.latitude, 4},
      {">LONGITUDE =", header.longitude, 4},
      {">ELEVATION =", header.elevation, 1},
  };
  try {
    for (const auto& l : lines) {
      file.write_line(std::string(l.label) + textio::format_f(l.value, 12, l.decimals));
    }
  } catch (const IoFailure&) {
    sink.free(FreeLine() << " wristathd: error writing header");
    header.azimuth = MISSING;
  }
}

}  // namespace kelva::readers
