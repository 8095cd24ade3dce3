// kelva-read with a data file: the types asked for, or the default ones, read one after the
// other from the file, each shown as soon as it is read.
#include <new>
#include <ostream>

#include "station/readers/block_codes.hpp"
#include "station/readers/line_key.hpp"
#include "station/readers/station_names.hpp"
#include "station/view/readview.hpp"
#include "station/view/type_read.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/console/iofile.hpp"

namespace kelva::readview {
namespace {

constexpr std::size_t kStationLength = 6;
constexpr std::size_t kTypeLength = 3;

std::string upper_fixed(std::string_view text, std::size_t n) {
  std::string fixed = textio::fixed(text, n);
  textio::shiftup(fixed);
  return fixed;
}

void report(messages::Sink& lines, const std::string& text) {
  lines.line(std::string(kProgramName) + ": " + text);
}

// The types to read: those asked for, upper-cased; else the default ones of the file, or none
// after a line that says why there are none.
std::vector<std::string> types_to_read(const StationRequest& request, textio::InputFile& file,
                                       const std::string& station, messages::Sink& lines) {
  std::vector<std::string> types;
  if (!request.types.empty()) {
    for (const std::string& type : request.types) types.push_back(upper_fixed(type, kTypeLength));
    return types;
  }
  const std::string shown_station(textio::rstrip(station));
  const auto codes = readers::block_codes(file, station);
  if (!codes) {
    report(lines, "station " + shown_station + " is not in " + file.name());
    return types;
  }
  types = default_types(*codes);
  if (types.empty()) {
    report(lines, file.name() + " holds no impedance, resistivity/phase or vertical-field " +
                      "block for station " + shown_station);
  }
  return types;
}

}  // namespace

ViewOutcome show_station(const StationRequest& request, std::ostream& out, messages::Sink& lines) {
  ViewOutcome outcome;
  const std::string name = console::completed_name(request.data_file, ".dat");
  try {
    textio::InputFile file;
    if (const int status = file.open(name); status != 0) {
      return {ViewEnd::failed,
              "cannot open data file " + name + ": " + textio::open_error_text(status)};
    }
    const std::string station = upper_fixed(
        request.station.empty() ? readers::station_name(name) : request.station, kStationLength);
    const std::vector<std::string> types = types_to_read(request, file, station, lines);
    if (types.empty()) return {ViewEnd::not_all_read, {}};
    const bool station_in_file = readers::holds_station(file, station);

    if (request.layout == Layout::csv) {
      write_csv_header(out);
      out.flush();
    }
    ReadArrays arrays;
    bool first = true;
    for (const std::string& type : types) {
      const TypeRead read = read_type(lines, file, station, type, arrays);
      if (!read.result.ok()) {
        report(lines, not_read_line(type, read.result, name, station_in_file));
        outcome.end = ViewEnd::not_all_read;
        continue;
      }
      if (request.layout == Layout::csv) {
        write_csv_rows(out, shown(read, arrays));
      } else {
        if (!first) out << '\n';
        write_text_table(out, shown(read, arrays));
      }
      first = false;
      out.flush();  // before the lines of the next read
    }
  } catch (const IoFailure& e) {
    return {ViewEnd::failed, e.what()};
  } catch (const std::bad_alloc&) {
    return {ViewEnd::failed, "not enough memory to read " + name};
  }
  return outcome;
}

}  // namespace kelva::readview
