/*
 * Reads one type with the reader its code calls for, then turns the result into a block for the
 * table writers or a line saying why there is none. read_type passes the chosen reader only its
 * own part of the arrays and records that reader, by which shown later picks the part to point at.
 * The next read with the same arrays may overwrite those values, so a block has to be written out
 * first.
 */
#include "station/view/type_read.hpp"

#include "station/readers/mtread.hpp"
#include "station/readers/tfread.hpp"
#include "textio/text/fixed_text.hpp"

namespace kelva::readview {

TypeRead read_type(messages::Sink& lines, textio::InputFile& file, const std::string& station,
                   const std::string& type, ReadArrays& arrays) {
  TypeRead read;
  read.reader = reader_for(type);
  read.result = read.reader == Reader::tf
                    ? readers::tfread(lines, file, station, type, arrays.complex)
                    : readers::mtread(lines, file, station, type, arrays.rho_phase);
  return read;
}

// Copies the codes and the count but only points at the values, so arrays must outlive the block.
// The pointer for the other reader stays null, which is why users of the block test its reader
// first.
ShownBlock shown(const TypeRead& read, const ReadArrays& arrays) {
  ShownBlock block;
  block.type = read.result.type;
  block.station = read.result.station;
  block.reader = read.reader;
  block.count = read.result.count;
  if (read.reader == Reader::tf) {
    block.complex = &arrays.complex;
  } else {
    block.rho_phase = &arrays.rho_phase;
  }
  return block;
}

std::string not_read_line(std::string_view asked, const readers::ReadResult& read,
                          std::string_view file, bool station_in_file) {
  const std::string code(asked);
  const std::string station(textio::rstrip(read.station));
  const std::string in_hand(textio::rstrip(read.type));  // the component block of an average
  // Empty for a plain type, which makes this the test for an average: RAV gives "RXY and RYX", ZXY
  // gives nothing.
  const std::string_view components = formed_from(asked);
  const bool averaged = !components.empty();
  std::string line = code + " not read: ";
  // Comes before the outcome, because without the station no block could be found and naming one
  // would mislead.
  if (!station_in_file) return line + "station " + station + " is not in " + std::string(file);
  switch (read.outcome) {
    case readers::ReadOutcome::read: break;
    case readers::ReadOutcome::not_found:
      // For RAV stopped at RYX, the line names RYX as the absent block and then adds what RAV is
      // formed from.
      line += std::string(file) + " holds no " + (averaged ? in_hand : code) +
              " block for station " + station;
      if (averaged) line += " (" + code + " is formed from " + std::string(components) + ")";
      break;
    case readers::ReadOutcome::malformed:
      // The block in hand may be unusable itself, or its periods may not match the others.
      line += averaged ? "it cannot be formed from the blocks of " + std::string(file) +
                             " (stopped at " + in_hand + ")"
                       : "its block in " + std::string(file) + " cannot be used";
      break;
    case readers::ReadOutcome::too_many_periods:
      // An average has its own limit, MAX_AVERAGED, and the count belongs to the component in
      // hand; a plain block is measured against MAXF.
      line += averaged
                  ? "block " + in_hand + " of " + std::string(file) + " holds " +
                        std::to_string(read.count) + " periods, more than the " +
                        std::to_string(readers::MAX_AVERAGED) + " an average takes"
                  : "its block in " + std::string(file) + " holds " + std::to_string(read.count) +
                        " periods, more than " + std::to_string(readers::MAXF);
      break;
  }
  return line;
}

}  // namespace kelva::readview
