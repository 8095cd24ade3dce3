// A station's data file (MT or TF) read for the conversion of its site: the blocks a read plan
// asks for, in its order, each with how its read ended and the lines the read shows, and the
// file's station-header lines, so that the conversion reads no file itself.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "station/readers/blocks.hpp"
#include "station/readers/stathd.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/text_file.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readers {

/// The reader of a block: tfread's complex blocks or mtread's resistivities and phases.
enum class Reader { complex, rho_phase };

struct BlockRequest {
  Reader reader = Reader::complex;
  std::string type;  // the block's code, 3 characters
  /// Read only when the read before it gives no values (gives_values): an impedance element
  /// taken from its resistivities and phases where its impedances are not to be had.
  bool only_without_values_before = false;
};

/// The reads of a file in the order the conversion takes them.
using ReadPlan = std::vector<BlockRequest>;

/// One read of a plan.
struct BlockRead {
  /// Whether the block was read: not when the read before it gave values and this one is only
  /// for want of them, nor after a read that failed.
  bool taken = false;
  Reader reader = Reader::complex;
  ReadResult result;
  ComplexBlock complex{0};     // the complex reader's block
  RhoPhaseBlock rho_phase{0};  // the resistivity/phase reader's block
  std::string lines;           // the lines the read shows, each with its line end
  std::size_t end_line = 0;    // where the file stands after it: the line read last
  /// A count line that does not read, or a file that cannot be read: the read ended there.
  std::optional<IoFailure> failure;
};

struct DataFile {
  std::string name;              // as the file was opened
  std::vector<BlockRead> reads;  // one for each request of the plan
  std::vector<HeaderLine> header_lines;
  /// The station as the reads left it: the one given, upper-cased by the first read.
  std::string station;
  /// Whether a line of the file is the station line of `station`, as the readers find it.
  bool holds_station = false;
};

/// Reads the blocks of `plan` for station `station` (6 characters) from `file`, with the lines
/// each read shows at `print_level`: every read of a station after the first takes the station
/// as the read before left it. Then the header lines and whether the file holds the station.
DataFile read_data_file(textio::InputFile& file, std::string station, const ReadPlan& plan,
                        messages::PrintLevel print_level);

/// The index (from 0) of the first of periods[0] to periods[count-1] whose frequency
/// 1/period is not finite (a period of 0 among them); -1 when every one has a finite frequency.
int first_period_without_frequency(const float* periods, int count);

/// Whether a read gives values to convert: its block was read, holds periods, and every period
/// has a finite frequency.
bool gives_values(const BlockRead& read);

}  // namespace kelva::readers
