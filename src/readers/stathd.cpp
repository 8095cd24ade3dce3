// The station header lines: a keyword, an "=" and a value within the first 80 characters of a
// line; a "#" turns the rest of its line into a comment.
#include "readers/stathd.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "messages/sink.hpp"
#include "readers/blocks.hpp"
#include "textio/fixed_field.hpp"
#include "textio/fixed_text.hpp"
#include "textio/free_format.hpp"
#include "textio/general_notation.hpp"
#include "textio/outcome.hpp"

namespace kelva::readers {

using messages::FreeLine;

namespace {

constexpr std::size_t kRecord = 80;
// wristathd writes its values in this same width directly after the "=", so both must change
// together.
constexpr std::size_t kFieldWidth = 12;

// One table row ties a keyword to its message, its way of reading and the header members it fills,
// so getstathd needs no branch per keyword.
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
  // Without a "#" this is npos, the largest value, so a keyword at any position passes the test
  // below.
  const std::size_t hash = line.find('#');
  for (std::size_t k = 0; k < kKeywords.size(); ++k) {
    const std::size_t at = line.find(kKeywords[k].tag);
    if (at != std::string_view::npos && at < hash) return static_cast<int>(k);
  }
  return -1;
}

// An empty optional means text that is not a number, which getstathd reports; blanks alone throw
// instead, and the header collected so far is lost to the caller.
std::optional<float> read_azimuth(std::string_view rest, const textio::InputFile& file) {
  if (textio::is_blank(rest)) {
    throw IoFailure("getstathd: no value after \"=\" in the >AZIMUTH line of file " +
                    file.name());
  }
  return textio::read_real_item(rest);
}

// Keeps the field as written beside its reading, so that the caller can show the text and line
// number even when the reading gave no value.
HeaderField read_field(const Keyword& key, std::string_view rest, std::size_t line) {
  HeaderField field;
  field.keyword = key.tag;
  field.line = line;
  field.text = textio::fixed(rest, kFieldWidth);
  field.reading = textio::examine_fixed_field(field.text, key.implied_decimals);
  return field;
}

}  // namespace

StationHeader getstathd(messages::Sink& sink, textio::InputFile& file) {
  StationHeader header;
  std::array<bool, 4> found{};
  int ends_of_file = 0;
  std::string_view text;
  std::string line;

  while (true) {
    // The first end of file rewinds, so lines before the starting position are seen too; the
    // second returns what was found, with the file again at its top.
    if (!file.read_line(text)) {
      ++ends_of_file;
      file.rewind();
      if (ends_of_file == 2) {
        if (sink.at(2)) {
          sink.free(FreeLine() << "getstathd: unable to find all station header keywords");
        }
        return header;
      }
      continue;
    }
    // Every keyword begins with ">": a record without one (a data line) holds none.
    if (text.substr(0, kRecord).find('>') == std::string_view::npos) continue;
    // Copying to the fixed width cuts off anything past column 80 and pads short lines, so a value
    // beyond that column is not seen.
    line = textio::fixed(text, kRecord);
    const int k = keyword_of(line);
    if (k < 0) continue;
    const Keyword& key = kKeywords[static_cast<std::size_t>(k)];

    const std::size_t equals = line.find('=');
    // Such a line does not count as found, and a later line with the same keyword can still supply
    // the value.
    if (equals == std::string::npos) {
      sink.free(FreeLine() << " getstathd: missing = in " << key.tag << " tag");
      continue;
    }
    found[static_cast<std::size_t>(k)] = true;
    const std::string_view rest = std::string_view(line).substr(equals + 1);
    std::optional<float> value;
    // Only the azimuth row has no field pointer, which selects the free-format reading.
    if (key.field == nullptr) {
      value = read_azimuth(rest, file);
    } else {
      HeaderField field = read_field(key, rest, file.line_number());
      // The value is taken out before the field is moved into the header. A field without a value
      // goes to unread, leaving any earlier field of that keyword in place.
      value = field.reading.value;
      (value ? header.*key.field : header.unread) = std::move(field);
    }
    // The search ends at once: keywords not yet met stay MISSING, and this one keeps whatever an
    // earlier line gave it.
    if (!value) {
      sink.free(FreeLine() << "getstathd: unable to convert string to float:"
                          << std::string_view(line).substr(equals));
      return header;
    }
    header.*key.value = *value;
    if (sink.at(2)) sink.free(FreeLine() << key.found_text << *value);

    // Reading stops at the line that completes the set, so a repeated keyword replaces the earlier
    // value only if it comes before that point.
    if (found[0] && found[1] && found[2] && found[3]) return header;
  }
}

// Each line is a 12-character label ending in "=" and a 12-character number, with as many decimals
// for the last three as kKeywords implies.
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
    // The failure goes no further than this message; the azimuth is the caller's only sign of it,
    // and lines already written remain.
    sink.free(FreeLine() << " wristathd: error writing header");
    header.azimuth = MISSING;
  }
}

}  // namespace kelva::readers
