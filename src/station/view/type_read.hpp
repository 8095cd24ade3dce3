// One type of a station read through its reader, and the line that names a type not read.
#pragma once

#include <string>
#include <string_view>

#include "station/readers/blocks.hpp"
#include "station/view/block_kinds.hpp"
#include "station/view/tables.hpp"
#include "textio/files/text_file.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readview {

/// The arrays of both readers, with room for what the conversion reads (MAXF periods).
struct ReadArrays {
  readers::RhoPhaseBlock rho_phase;
  readers::ComplexBlock complex;
};

struct TypeRead {
  readers::ReadResult result;
  Reader reader = Reader::mt;
};

/// Reads `type` (three characters, upper-cased) of `station` from `file` with the reader of the
/// type, as the conversion reads (the file rewound first, nothing asked), into `arrays`.
TypeRead read_type(messages::Sink& lines, textio::InputFile& file, const std::string& station,
                   const std::string& type, ReadArrays& arrays);

/// The block of a read that ended well, for its table.
ShownBlock shown(const TypeRead& read, const ReadArrays& arrays);

/// The report of a type not read, without the program's name: `asked` is the code asked for,
/// `read` how its read ended, `file` the data file's name, `station_in_file` whether the file
/// holds the station line at all. "RAV not read: site01.dat holds no RXY block for station
/// SITE01 (RAV is formed from RXY and RYX)".
std::string not_read_line(std::string_view asked, const readers::ReadResult& read,
                          std::string_view file, bool station_in_file);

}  // namespace kelva::readview
