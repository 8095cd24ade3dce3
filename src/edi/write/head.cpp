/*
 * Builds the opening text of a file by appending finished lines to the caller's string, so the
 * blocks stand in the order of the calls: edi_file_text runs append_head before append_info. Some
 * values pass through quoted on the way, others go out bare.
 */
#include "edi/write/head.hpp"

#include "edi/write/blocks.hpp"
#include "edi/write/line.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/general_notation.hpp"

namespace kelva::edi {

namespace {

std::string quoted(std::string_view value) { return "\"" + std::string(value) + "\""; }

}  // namespace

void append_head(std::string& out, const HeadTexts& t, std::string_view station) {
  append_line(out, ">HEAD");
  append_line(out, " ");
  // Blanks are stripped before quoting; afterwards the closing mark would shield them from rstrip.
  append_line(out, "DATAID=" + quoted(textio::rstrip(station)));
  append_line(out, "ACQBY=" + quoted(t.acqby));
  append_line(out, "ACQDATE=" + std::string(t.adate));
  append_line(out, "FILEBY=" + quoted(t.fileby));
  append_line(out, "FILEDATE=" + std::string(t.filedate));
  append_line(out, "COUNTRY=" + std::string(t.country));
  append_line(out, "STATE=" + quoted(t.state));
  append_line(out, "COUNTY=" + quoted(t.area));
  append_line(out, "STDVERS=" + quoted("SEG 1.0"));
  append_line(out, "PROGVERS=" + quoted("QUARN 2.3"));
  append_line(out, "PROGDATE=03/14/98");
  // Taken from the shared constant because the value blocks write missing data as this number.
  append_line(out, "EMPTY=" + textio::format_g(ediblocks::kEmpty, 14, 7));
  append_line(out, " ");
  append_line(out, " ");
}

void append_info(std::string& out, const InfoFacts& facts) {
  append_line(out, ">INFO");
  append_line(out, "MAXINFO=1000");
  append_line(out, " ");
  append_line(out, "-");
  append_line(out, " ");
  append_line(out, "kelva: version " + std::string(facts.version));
  append_line(out, "date : " + textio::fixed(facts.start_time, 24));
  append_line(out, " ");
  append_line(out, "Information block from data file...");
  append_line(out, textio::padded(facts.data_file, 80));
  // The pointer is dereferenced unchecked, so it must be set; an empty vector simply adds nothing
  // here.
  for (const std::string& line : *facts.lines) append_line(out, line);
  append_line(out, " ");
  append_line(out, "-");
}

}  // namespace kelva::edi
