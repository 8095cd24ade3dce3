#include "edi/write/info_lines.hpp"

#include "textio/text/utf8_cut.hpp"
#include "usertext/messages/text_traces.hpp"

namespace kelva::edi {

std::optional<std::string> information_line(std::string record, messages::Sink& sink) {
  record = textio::text_field(record, kInfoRecordLength);
  if (record[0] != '#' && record[0] != '>') return std::nullopt;
  // The line begins with a non-blank, so left-justifying it moves nothing.
  const int n = messages::trunc(sink, record);
  if (const std::size_t mark = record.find('>'); mark != std::string::npos) record[mark] = ' ';
  return record.substr(1, static_cast<std::size_t>(n) - 1);
}

}  // namespace kelva::edi
