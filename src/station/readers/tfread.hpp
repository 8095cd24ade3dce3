// The reader of complex blocks (impedances, vertical-field transfer functions) of one station
// in an MT or TF data file.
#pragma once

#include <string>
#include <string_view>

#include "station/readers/blocks.hpp"
#include "textio/files/text_file.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readers {

/// How a search of the type line ended.
enum class TypeSearch {
  found,
  rewound,  // not found before the end of the file, which was rewound: the station line is
            // to be found again, and the type searched after it
  failed,   // not found after the rewind
};

/// One tfread's view of a data file: a station line, then a type line after it, then the block.
/// The station and the type searches share one rewind: a call that needed a rewind to find the
/// station gives up at the first end of file in the type search.
class TfSearch {
 public:
  TfSearch(messages::Sink& sink, textio::InputFile& file, std::string station)
      : sink_(sink), file_(file), station_(std::move(station)) {}

  /// Reads lines until the station line; notes its layout marker (column 7). False, after the
  /// reader's line, when the station is not in the file.
  bool find_station();
  /// Reads lines until a line whose first three characters, left-justified and upper-cased, are
  /// `type` (3 characters, upper-cased).
  TypeSearch find_type(const std::string& type);
  /// Reads the count line and the block of `type` found last into `b`. A block of more periods
  /// than b holds is not read: too_many_periods with its count. Throws IoFailure when the count
  /// line holds no integer or the file ends before it.
  ReadResult read_block(const std::string& type, ComplexBlock& b);

  const std::string& station() const { return station_; }

 private:
  messages::Sink& sink_;
  textio::InputFile& file_;
  std::string station_;
  int pass_ = 1;
  bool raw_layout_ = false;  // "*" in column 7 of the station line: raw 4-byte values
};

/// The start of every tfread: at print level 1 or more the four entry lines with `fin` (the file
/// argument as given: "*" for the file in hand), `stat` and `type` as given, cut or padded to 6
/// and 3 characters; then both upper-cased.
void tfread_entry(messages::Sink& sink, std::string_view fin, std::string& stat, std::string& type);

/// Reads the block of `type` of station `stat` from `file`, rewound first: the read of the
/// conversion, which asks nothing. Periods stay in the file's order, unchecked.
ReadResult tfread(messages::Sink& sink, textio::InputFile& file, std::string stat, std::string type,
                  ComplexBlock& b);

}  // namespace kelva::readers
