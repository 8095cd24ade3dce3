/*
 * Gathers the leading marked lines of a file, stopping at the first unmarked line or the end of
 * the file.
 */
#include "station/readers/information_records.hpp"

#include "textio/text/utf8_cut.hpp"

namespace kelva::readers {

InformationRecords read_information_records(textio::InputFile& file) {
  InformationRecords info;
  file.rewind();
  std::string_view line;
  for (;;) {
    if (!file.read_line(line)) {
      info.ended_by_line = false;
      return info;
    }
    // Emptiness is tested first because line[0] needs a character; an empty line also ends the
    // records.
    if (line.empty() || (line[0] != '#' && line[0] != '>')) return info;
    info.records.push_back(textio::text_field(line, kInformationRecordLength));
  }
}

}  // namespace kelva::readers
