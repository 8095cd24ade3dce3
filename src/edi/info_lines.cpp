/*
 * Carries the comment lines at the top of a data file over into the information block, one record
 * at a time, until a line with another first character turns up.
 */
#include "edi/info_lines.hpp"

#include "console/console.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"

namespace kelva::edi {

std::optional<std::string> information_line(std::string record, console::Console* traces) {
  record = textio::fixed(record, kInfoRecordLength);
  if (record[0] != '#' && record[0] != '>') return std::nullopt;
  // The line begins with a non-blank, so left-justifying it moves nothing.
  const int n = traces ? console::trunc(*traces, record) : textio::trunc(record);
  // Only the first ">" is replaced: "# a>b>c" gives " a b>c".
  if (const std::size_t mark = record.find('>'); mark != std::string::npos) record[mark] = ' ';
  // The first character is not blank, so n is at least 1 and n - 1 cannot wrap; a lone "#" gives
  // an empty line.
  return record.substr(1, static_cast<std::size_t>(n) - 1);
}

void copy_information_lines(textio::InputFile& data, textio::OutputFile& edi,
                            console::Console* traces) {
  std::string record;
  for (;;) {
    if (!data.read_record(record, kInfoRecordLength)) {
      throw IoFailure("data file " + data.name() +
                      " ended while its information lines were copied into " + edi.name());
    }
    const std::optional<std::string> text = information_line(record, traces);
    // The record that ends the copy has already been taken from `data` by then.
    if (!text) return;
    edi.write_line(*text);
  }
}

}  // namespace kelva::edi
