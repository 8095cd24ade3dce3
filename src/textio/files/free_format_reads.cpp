/*
 * Pulls lines from the file and leaves the parsing of items to the free-format scanner.
 */
#include "textio/files/free_format_reads.hpp"

#include <string_view>

#include "textio/files/text_file.hpp"

namespace kelva::textio {

ReadStatus read_reals(InputFile& file, float* out, int count, int* done) {
  RealsRead read;
  ReadStatus status = ReadStatus::ok;
  std::string_view line;
  // read carries the stored count from line to line; a count of zero or less consumes no line and
  // gives ok.
  while (read.stored < count) {
    if (!file.read_line(line)) {
      status = ReadStatus::eof;
      break;
    }
    status = scan_reals_line(line, out, count, read);
    if (status != ReadStatus::ok) break;
  }
  // Set on failure as well, so the caller learns how many values came before it.
  if (done) *done = read.stored;
  return status;
}

ReadStatus read_int(InputFile& file, int& value) {
  std::string_view line;
  while (file.read_line(line)) {
    if (blank_record(line)) continue;
    const auto item = first_item(line);
    if (!item) return ReadStatus::bad;
    const auto number = parse_int(*item);
    if (!number) return ReadStatus::bad;
    value = *number;
    return ReadStatus::ok;
  }
  return ReadStatus::eof;
}

}  // namespace kelva::textio
