/*
 * Turns what the reader recorded about a station's position and elevation fields into warning
 * lines and into the reason for a missing position. The table kKinds drives it all:
 * station_header_warnings walks it for values read otherwise than written, and looks up in it the
 * one unread field the header keeps. For a value read otherwise, otherwise_warning tells the
 * reading and hint proposes what to write instead. An unread latitude or longitude that leaves no
 * value gets no warning line here; unread_position_cause words it for the stop.
 */
#include "driver/header_warnings.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "station/readers/blocks.hpp"
#include "textio/text/fixed_field.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/general_notation.hpp"
#include "textio/text/shortest_text.hpp"

namespace kelva::driver {

namespace {

using readers::HeaderField;
using readers::StationHeader;

// One row for each header field. The member pointers let the same code reach the value and the
// field of any StationHeader, and a `limit` of 0 also serves below as the test for "this is the
// elevation".
struct FieldKind {
  std::string_view keyword;
  const char* name;
  const char* unit;
  float StationHeader::*value;
  HeaderField StationHeader::*field;
  float limit;  // the largest magnitude of a position; 0 for the elevation, which has none
};

const FieldKind kKinds[] = {
    {readers::kLatitudeKeyword, "latitude", "degrees", &StationHeader::latitude,
     &StationHeader::latitude_field, kLargestLatitude},
    {readers::kLongitudeKeyword, "longitude", "degrees", &StationHeader::longitude,
     &StationHeader::longitude_field, kLargestLongitude},
    {readers::kElevationKeyword, "elevation", "m", &StationHeader::elevation,
     &StationHeader::elevation_field, 0.0f},
};

// Gives nullptr for a keyword that is none of the three; both callers take that as no unread field
// to tell of.
const FieldKind* kind_of(std::string_view keyword) {
  for (const FieldKind& kind : kKinds) {
    if (kind.keyword == keyword) return &kind;
  }
  return nullptr;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Strips spaces only, not tabs. A text of blanks alone must return early, since substr from npos
// would throw.
std::string_view without_outer_blanks(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') + 1 - first);
}

std::string without_blanks(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c != ' ') out += c;
  }
  return out;
}

std::string with_unit(float value, const FieldKind& kind) {
  return textio::shortest_text(value) + " " + kind.unit;
}

// The value in the header's own layout: four decimals, as KELVA writes a position.
std::string position_text(float degrees) {
  // The width of 12 is only what format_f asks for; its padding is cut off again, so 48.52 gives
  // "48.5200".
  return std::string(without_outer_blanks(textio::format_f(degrees, 12, 4)));
}

// "site02.dat line 3: the >LATITUDE value "48.5 # GPS""
std::string value_named(std::string_view data_file, const HeaderField& field) {
  return std::string(data_file) + " line " + std::to_string(field.line) + ": the " +
         std::string(field.keyword) + " value \"" + std::string(without_outer_blanks(field.text)) +
         "\"";
}

// The number with ".0" after the digits before its exponent: the text that reads as it shows.
std::string with_point(const std::string& number) {
  // Skips a sign and then the digits: "-815" gives "-815.0" and "48E1" gives "48.0E1", so the
  // value stays as written while the field gains its point.
  std::size_t end = number[0] == '+' || number[0] == '-' ? 1 : 0;
  while (end < number.size() && is_digit(number[end])) ++end;
  return number.substr(0, end) + ".0" + number.substr(end);
}

// The only blanks inside the number stand between its sign and its digits ("- 81.5").
bool blanks_only_after_sign(std::string_view number) {
  // "- 81.5" passes and "48 31" does not, for want of a sign. "-81.5" passes too, so the answer
  // means something only for a number known to hold blanks.
  if (number.empty() || (number[0] != '+' && number[0] != '-')) return false;
  return without_outer_blanks(number.substr(1)).find(' ') == std::string_view::npos;
}

struct DegreesMinutesSeconds {
  std::string meaning;  // "48 degrees 31 minutes 12 seconds"
  std::string degrees;  // "48.5200"
};

// A latitude or longitude written as degrees and minutes, perhaps seconds, apart by blanks
// ("48 31 12", "-81 30.5"): whole degrees and minutes, the last of them perhaps with decimals,
// minutes and seconds below 60, within `limit` degrees.
std::optional<DegreesMinutesSeconds> as_degrees_minutes_seconds(std::string_view number,
                                                                float limit) {
  // The sign is kept apart because whole degrees of 0 would lose it: "-0 30" adds up to 0.5 and
  // must end as -0.5. For "-81 30.5" the groups are "81" and "30.5", the sum is 81.5083 and the
  // result "-81.5083".
  std::string sign;
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
    sign = number.substr(0, 1);
    number = without_outer_blanks(number.substr(1));
  }
  std::vector<std::string_view> groups;
  while (!number.empty()) {
    const std::size_t blank = number.find(' ');
    groups.push_back(number.substr(0, blank));
    number = blank == std::string_view::npos ? std::string_view()
                                             : without_outer_blanks(number.substr(blank));
  }
  if (groups.size() != 2 && groups.size() != 3) return std::nullopt;
  float parts[3] = {0.0f, 0.0f, 0.0f};
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const std::string_view g = groups[i];
    std::size_t whole = 0;
    while (whole < g.size() && is_digit(g[whole])) ++whole;
    const bool last = i + 1 == groups.size();
    // Only the last group may have a point, and digits alone may follow it; none need to, so "12."
    // passes.
    const bool decimals = last && whole < g.size() && g[whole] == '.' &&
                          std::all_of(g.begin() + static_cast<long>(whole) + 1, g.end(), is_digit);
    // A group must begin with a digit, which turns away ".5", letters and a second sign.
    if (whole == 0 || (whole < g.size() && !decimals)) return std::nullopt;
    // Up to three digits for the degrees, as a longitude may need, and two for minutes and
    // seconds.
    if (whole > (i == 0 ? 3u : 2u)) return std::nullopt;
    const std::optional<float> part = textio::read_fixed_field(g, 0);
    if (!part || (i > 0 && *part >= 60.0f)) return std::nullopt;
    parts[i] = *part;
  }
  // With two groups parts[2] is still 0. The limit is held against the magnitude, before the sign
  // is applied: "95 10" is no latitude but may be a longitude.
  float degrees = parts[0] + parts[1] / 60.0f + parts[2] / 3600.0f;
  if (degrees > limit) return std::nullopt;
  if (sign == "-") degrees = -degrees;
  DegreesMinutesSeconds dms;
  dms.meaning = sign + std::string(groups[0]) + " degrees " + std::string(groups[1]) + " minutes";
  if (groups.size() == 3) dms.meaning += " " + std::string(groups[2]) + " seconds";
  dms.degrees = position_text(degrees);
  return dms;
}

bool beyond(float value, float limit) { return value > limit || value < -limit; }

// How to write what a field read otherwise than written probably means.
std::string hint(const FieldKind& kind, const HeaderField& field) {
  // Tries the readings from the most specific on: degrees and minutes, then stray blanks, then a
  // blank after the sign, then a missing decimal point. It needs r.value set, as it is for a value
  // that was read.
  const textio::FixedFieldReading& r = field.reading;
  const std::string_view number = without_outer_blanks(field.text);
  if (r.inner_blanks) {
    if (kind.limit > 0.0f) {
      if (const auto dms = as_degrees_minutes_seconds(number, kind.limit)) {
        return "if it means " + dms->meaning + ", write " + dms->degrees;
      }
    }
    if (!blanks_only_after_sign(number)) {
      const std::string plain = "write the number without blanks inside it";
      return r.implied_decimals ? plain + " and with a decimal point" : plain;
    }
  }
  const std::string compact = without_blanks(number);
  if (!r.implied_decimals) return "write " + compact + ", without a blank after the sign";
  // If "485200" is read as 48.52, the number as written is beyond 90 and the one read is not, so
  // the advice is "48.5200". If "48" is read as 0.0048, 48 is itself a latitude, so the advice
  // further down is "48.0".
  if (kind.limit > 0.0f && (!r.written_value || beyond(*r.written_value, kind.limit)) &&
      !beyond(*r.value, kind.limit)) {
    // As written it would be no position: the implied decimals are probably meant.
    return "write " + position_text(*r.value) + " for " + with_unit(*r.value, kind);
  }
  if (!r.written_value) return "write the number with a decimal point";
  return "write " + with_point(compact) + " for " + with_unit(*r.written_value, kind);
}

std::string otherwise_warning(std::string_view data_file, const FieldKind& kind,
                              const HeaderField& field) {
  const textio::FixedFieldReading& r = field.reading;
  std::string why;
  // Both causes can hold at once and are then joined by ", and ".
  if (r.inner_blanks) why = "blanks inside a field are ignored";
  if (r.inner_blanks && r.implied_decimals) why += ", and ";
  if (r.implied_decimals) why += "a field without a decimal point has implied decimals";
  return "kelva: warning: " + value_named(data_file, field) + " is read as " +
         with_unit(*r.value, kind) + " (" + why + "): " + hint(kind, field);
}

// Why a field gives no value.
std::string unread_reason(const FieldKind& kind, const HeaderField& field) {
  const std::string_view text = without_outer_blanks(field.text);
  // Looked for before the range and the general rule, because a comment that runs into the field
  // explains the failure best.
  if (text.find('#') != std::string_view::npos) {
    return "a comment must begin after the 12 characters that follow \"=\"";
  }
  if (field.reading.fault == textio::FieldFault::out_of_range) {
    return "the number is beyond the range of a 4-byte real";
  }
  std::string reason = "the 12 characters that follow \"=\" must hold one number and blanks only";
  // A hemisphere's letter: N, S or W anywhere, E at an end (within, it opens an exponent).
  const auto is_e = [](char c) { return c == 'E' || c == 'e'; };
  // "81.5W" and "81.5E" count as compass letters, "8.15E1" does not. The test for an empty text
  // guards front() and back(), which are undefined on one.
  const bool compass = text.find_first_of("NSWnsw") != std::string_view::npos ||
                       (!text.empty() && (is_e(text.front()) || is_e(text.back())));
  if (kind.limit > 0.0f && compass) {
    reason += kind.field == &StationHeader::latitude_field
                  ? " (a latitude south of the equator is negative)"
                  : " (a longitude west of Greenwich is negative)";
  }
  return reason;
}

}  // namespace

std::vector<std::string> station_header_warnings(std::string_view data_file,
                                                 const StationHeader& header) {
  // Each line is paired with its line number in the data file, by which they are sorted below; the
  // table's order need not be the file's.
  std::vector<std::pair<std::size_t, std::string>> lines;
  for (const FieldKind& kind : kKinds) {
    const HeaderField& field = header.*kind.field;
    if (field.reading.read_otherwise_than_written()) {
      lines.emplace_back(field.line, otherwise_warning(data_file, kind, field));
    }
  }
  if (const FieldKind* kind = kind_of(header.unread.keyword)) {
    const float value = header.*kind->value;
    const std::string unread = "kelva: warning: " + value_named(data_file, header.unread) +
                               " does not read: " + unread_reason(*kind, header.unread);
    // A value that is present although a field did not read came from another line, which the
    // warning names so that the user sees which one counts.
    if (value != readers::MISSING) {
      const HeaderField& kept = header.*kind->field;
      lines.emplace_back(header.unread.line, unread + "; the " + kind->name + " of line " +
                                                 std::to_string(kept.line) + ", " +
                                                 with_unit(value, *kind) + ", is kept");
    } else if (kind->limit == 0.0f) {
      // A missing latitude or longitude stops the run, which says why.
      lines.emplace_back(header.unread.line,
                         unread + "; the " + kind->name + " is taken as missing");
    }
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> warnings;
  for (auto& line : lines) warnings.push_back(std::move(line.second));
  return warnings;
}

std::optional<std::string> unread_position_cause(std::string_view data_file,
                                                 const StationHeader& header) {
  const FieldKind* kind = kind_of(header.unread.keyword);
  if (kind == nullptr || kind->limit == 0.0f) return std::nullopt;
  // With both coordinates present the unread field cost the station nothing;
  // station_header_warnings tells of the value kept.
  if (header.latitude != readers::MISSING && header.longitude != readers::MISSING) {
    return std::nullopt;
  }
  return value_named(data_file, header.unread) +
         " does not read: " + unread_reason(*kind, header.unread);
}

}  // namespace kelva::driver
