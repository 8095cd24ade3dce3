/*
 * Collects the leading "#" and ">" lines, noting whether another line or the end of the file
 * stopped it.
 */
#include "readers/information_records.hpp"

namespace kelva::readers {

InformationRecords read_information_records(textio::InputFile& file) {
  InformationRecords info;
  file.rewind();
  std::string record;
  for (;;) {
    if (!file.read_record(record, kInformationRecordLength)) {
      info.ended_by_line = false;
      return info;
    }
    // The line that stops the loop is already consumed.
    if (record[0] != '#' && record[0] != '>') return info;
    info.records.push_back(record);
  }
}

}  // namespace kelva::readers
