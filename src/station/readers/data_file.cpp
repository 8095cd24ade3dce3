/*
 * Runs a read plan over one file and keeps what each read gave. Requests go in order through
 * read_block, which stores a reader's failure instead of passing it on; the next request is then
 * taken, skipped or not reached according to the read before it. The station text passes from read
 * to read. The header lines and the station check come last, also after a failure.
 */
#include "station/readers/data_file.hpp"

#include <cmath>

#include "station/readers/line_key.hpp"
#include "station/readers/mtread.hpp"
#include "station/readers/tfread.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readers {

namespace {

BlockRead read_block(textio::InputFile& file, const std::string& station,
                     const BlockRequest& request, messages::PrintLevel print_level) {
  BlockRead read;
  read.taken = true;
  read.reader = request.reader;
  messages::TextSink lines(print_level);
  try {
    if (request.reader == Reader::complex) {
      read.complex = ComplexBlock(MAXF);
      read.result = tfread(lines, file, station, request.type, read.complex);
    } else {
      read.rho_phase = RhoPhaseBlock(MAXF);
      read.result = mtread(lines, file, station, request.type, read.rho_phase);
    }
  } catch (const IoFailure& e) {
    read.failure = e;
  }
  // Taken after the catch, so that the lines written before a failure are kept with it.
  read.lines = lines.text();
  read.end_line = file.line_number();
  return read;
}

const float* periods_of(const BlockRead& read) {
  return read.reader == Reader::complex ? read.complex.period.data() : read.rho_phase.period.data();
}

}  // namespace

DataFile read_data_file(textio::InputFile& file, std::string station, const ReadPlan& plan,
                        messages::PrintLevel print_level) {
  DataFile data;
  data.name = file.name();
  data.reads.resize(plan.size());
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const BlockRequest& request = plan[i];
    // Just the entry before this one counts. A skipped entry gives no values, so a conditional
    // request that follows it is read.
    if (request.only_without_values_before && i > 0 && gives_values(data.reads[i - 1])) continue;
    BlockRead& read = data.reads[i] = read_block(file, station, request, print_level);
    if (read.failure) break;
    station = read.result.station;
  }
  data.header_lines = header_lines(file);
  data.holds_station = holds_station(file, textio::fixed(station, 6));
  data.station = std::move(station);
  return data;
}

int first_period_without_frequency(const float* periods, int count) {
  for (int i = 0; i < count; ++i) {
    // The quotient is tested rather than the period, since a tiny period fails too: 1e-39 gives
    // 1e39, beyond the largest float.
    if (!std::isfinite(1.0f / periods[i])) return i;
  }
  return -1;
}

bool gives_values(const BlockRead& read) {
  if (!read.taken || read.failure || !read.result.ok() || read.result.count <= 0) return false;
  return first_period_without_frequency(periods_of(read), read.result.count) < 0;
}

}  // namespace kelva::readers
