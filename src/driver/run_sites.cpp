#include "driver/run_sites.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <map>
#include <optional>

#include "driver/data_file_kinds.hpp"
#include "driver/header_warnings.hpp"
#include "driver/stop.hpp"
#include "station/readers/blocks.hpp"
#include "station/readers/information_records.hpp"
#include "station/readers/stathd.hpp"
#include "station/readers/station_names.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/text_file.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/console/console.hpp"
#include "usertext/console/iofile.hpp"

namespace kelva::driver {

using messages::PrintLevel;

namespace {

using console::FreeLine;

// Names are blank-padded to 80 characters at least, and never cut.
constexpr std::size_t kNameLength = 80;

// What the list reads of a data file at first: its information lines and station header, which
// stand at its top; the rest only when they go on beyond it. The conversion reads it whole.
constexpr std::size_t kListRead = 8 * 1024;

void show_not_added(console::Console& con, std::string_view name) {
  con.free(FreeLine() << "Too many data files (at most " << std::to_string(kMostDataFiles)
                      << "), not added >" << textio::rstrip(name));
}

// The data file open as `in` under `name` as a site of the list: its station name, the position
// of its station header, and its information lines, which the EDI file will carry; its lines
// go to `lines`, among them a warning at every print level for each header value read
// otherwise than written. Closes the file.
Site read_site(messages::Transcript& lines, textio::InputFile& in, std::string_view name) {
  Site site;
  site.fin = std::string(textio::rstrip(name));
  site.station = readers::station_name(site.fin);
  if (lines.at(PrintLevel::steps)) {
    lines.free(FreeLine() << "file in >" << site.fin << "   stat >" << site.station);
  }
  const readers::StationHeader header = readers::getstathd(lines, in);
  site.position = {header.latitude, header.longitude, header.elevation};
  site.azimuth_given = header.azimuth != readers::MISSING;
  const std::string_view file = site.fin;
  for (const std::string& warning : station_header_warnings(file, header)) {
    lines.error_line(warning);
  }
  site.position_cause = unread_position_cause(file, header);
  readers::InformationRecords info = readers::read_information_records(in);
  site.info_records = std::move(info.records);
  site.info_ended_by_line = info.ended_by_line;
  in.close();
  return site;
}

// Adds the data file open as `file` under `name` and shows its lines at once.
void add_site(console::Console& con, RunState& run, textio::InputFile& file,
              std::string_view name) {
  messages::Transcript lines(con.print_level);
  run.sites.push_back(read_site(lines, file, name));
  con.show(lines);
}

void show_count(console::Console& con, const RunState& run) {
  con.free(FreeLine() << "All data files opened: nfile =" << static_cast<int>(run.sites.size()));
}

}  // namespace

void collect_data_files(console::Console& con, RunState& run) {
  textio::InputFile file;
  file.read_at_open(kListRead);
  std::string name;
  for (;;) {
    name = textio::fixed(".dat", kNameLength);
    if (console::iofile(con, "Give data filename (STOP to stop)", file, name, {},
                        data_file_name_refusal,
                        data_file_content_refusal) == console::OpenEnd::stopped) {
      break;
    }
    if (run.sites.size() >= kMostDataFiles) {
      show_not_added(con, name);
      run.left_out.emplace_back(textio::rstrip(name));
      file.close();
      continue;
    }
    add_site(con, run, file, name);
  }
  run.last_name = textio::padded(name, kNameLength);
  show_count(con, run);
}

namespace {

// What the list takes of one data file of the command line: its site, or why not.
struct ListedFile {
  std::optional<Site> site;
  messages::Transcript lines;
  std::optional<std::string> failure;     // an open that fails
  std::optional<std::string> not_a_data;  // an EDI file
  std::exception_ptr thrown;              // what its read threw, to be thrown in its turn
};

ListedFile read_listed_file(const std::string& given, messages::PrintLevel print_level) {
  ListedFile listed;
  listed.lines = messages::Transcript(print_level);
  if (textio::is_blank(given)) {
    listed.failure = "a data file name on the command line is blank";
    return listed;
  }
  const std::string name = console::completed_name(given, ".dat");
  textio::InputFile in;
  in.read_at_open(kListRead);
  if (const int rc = in.open(name); rc != 0) {
    listed.failure = "cannot open data file " + name + ": " + textio::open_error_text(rc);
    return listed;
  }
  if (data_file_content_refusal(in) != 0) {
    listed.not_a_data = edi_file_given(name);
    return listed;
  }
  try {
    listed.site = read_site(listed.lines, in, name);
  } catch (...) {
    listed.thrown = std::current_exception();
  }
  return listed;
}

}  // namespace

ListedFiles read_data_files(const std::vector<std::string>& names, messages::PrintLevel print_level,
                            textio::WorkerPool& pool) {
  ListedFiles listed;
  const std::size_t taken = std::min(names.size(), kMostDataFiles);
  for (std::size_t i = taken; i < names.size(); ++i) {
    listed.beyond.push_back(console::completed_name(names[i], ".dat"));
  }
  // A few files a job, so that the jobs cost little beside the reads.
  constexpr std::size_t kFilesAJob = 8;
  std::vector<std::future<std::vector<ListedFile>>> jobs;
  for (std::size_t first = 0; first < taken; first += kFilesAJob) {
    const std::size_t last = std::min(taken, first + kFilesAJob);
    jobs.push_back(pool.run([&names, first, last, print_level] {
      std::vector<ListedFile> read;
      for (std::size_t i = first; i < last; ++i)
        read.push_back(read_listed_file(names[i], print_level));
      return read;
    }));
  }
  // Every file is looked at for an EDI file, the sites up to the first that fails are kept.
  bool ended = false;
  for (std::future<std::vector<ListedFile>>& job : jobs) {
    for (ListedFile& file : pool.wait(job)) {
      if (file.not_a_data) throw NotADataFileGiven{*file.not_a_data};
      if (ended) continue;
      if (file.failure || file.thrown) {
        listed.failure = file.failure;
        listed.thrown = file.thrown;
        ended = true;
        continue;
      }
      listed.sites.push_back(std::move(*file.site));
      listed.lines.push_back(std::move(file.lines));
    }
  }
  return listed;
}

void take_data_files(console::Console& con, RunState& run, ListedFiles listed) {
  for (std::size_t i = 0; i < listed.sites.size(); ++i) {
    con.show(listed.lines[i]);
    run.sites.push_back(std::move(listed.sites[i]));
  }
  if (listed.thrown) std::rethrow_exception(listed.thrown);
  if (listed.failure) throw IoFailure(*listed.failure);
  for (const std::string& name : listed.beyond) show_not_added(con, name);
  // As if the list had been ended by STOP: the first TF data file question offers "stop".
  run.last_name = textio::fixed("stop", kNameLength);
  show_count(con, run);
}

namespace {

// A latitude beyond the poles or a longitude beyond a full turn is no position: kept, it would
// give degrees, minutes and seconds that do not fit their integers, and UTM values that overflow.
bool usable_position(const edi::Position& p) {
  if (p.lat == readers::MISSING || p.lon == readers::MISSING) return false;
  return std::fabs(p.lat) <= kLargestLatitude && std::fabs(p.lon) <= kLargestLongitude;
}

}  // namespace

void check_positions(console::Console& con, const RunState& run) {
  const Site* first = nullptr;
  int more = 0;
  for (const Site& site : run.sites) {
    if (!usable_position(site.position)) {
      con.free(console::FreeLine() << " Error in lat or long for site " << site.station);
      if (first == nullptr) {
        first = &site;
      } else {
        ++more;
      }
    }
  }
  if (first == nullptr) return;
  const std::string others = std::to_string(more) + (more == 1 ? " more site" : " more sites");
  if (first->position_cause) {
    std::string cause = *first->position_cause;
    if (more > 0) cause += " (and " + others + " with an error in lat or long)";
    throw StopRun{cause};
  }
  std::string cause = "Error in lat or long for site " +
                      std::string(textio::rstrip(first->station)) + " (" + first->fin;
  if (more > 0) cause += " and " + others;
  throw StopRun{cause + ")"};
}

void warn_shared_station_names(console::Console& con, const RunState& run) {
  std::map<std::string, std::vector<std::string>> by_station;
  std::vector<std::string> order;  // stations in the order of their first site
  for (const Site& site : run.sites) {
    std::string key = site.station;
    textio::shiftup(key);
    std::vector<std::string>& files = by_station[key];
    if (files.empty()) order.push_back(key);
    files.emplace_back(site.fin);
  }
  for (const std::string& station : order) {
    const std::vector<std::string>& files = by_station[station];
    if (files.size() < 2) continue;
    std::string names;
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (i > 0) names += i + 1 == files.size() ? " and " : ", ";
      names += files[i];
    }
    con.error_line("kelva: warning: " + names + " share the station name " +
                   std::string(textio::rstrip(station)) + " (DATAID and SECTID keep 6 characters)");
  }
}

}  // namespace kelva::driver
