/*
 * Writes the opening of an EDI file: the head block, filled mostly from the settings, then the
 * information block, which ends with lines copied from the data file. The head takes nothing from
 * `data`; the information block reads it from where it stands.
 */
#include "edi/head.hpp"

#include <string>
#include <string_view>

#include "edi/blocks.hpp"
#include "edi/info_lines.hpp"
#include "textio/fixed_text.hpp"
#include "textio/general_notation.hpp"

namespace kelva::edi {

namespace {

std::string quoted(std::string_view value) {
  return "\"" + std::string(value) + "\"";
}

void write_head(const HeadFacts& run, const Site& site, textio::OutputFile& edi) {
  const config::Settings& s = run.settings;
  edi.write_line(">HEAD");
  edi.write_line(" ");
  // Trailing blanks of the station go before the quotes are put on, so "S01   " becomes
  // DATAID="S01".
  edi.write_line("DATAID=" + quoted(textio::rstrip(site.station)));
  edi.write_line("ACQBY=" + quoted(s.acqby.value()));
  edi.write_line("ACQDATE=" + std::string(s.adate.value()));
  edi.write_line("FILEBY=" + quoted(s.fileby.value()));
  edi.write_line("FILEDATE=" + std::string(s.filedate.value()));
  edi.write_line("COUNTRY=" + std::string(s.country.value()));
  edi.write_line("STATE=" + quoted(s.state.value()));
  edi.write_line("COUNTY=" + quoted(s.area.value()));
  edi.write_line("STDVERS=" + quoted("SEG 1.0"));
  edi.write_line("PROGVERS=" + quoted("QUARN 2.3"));
  edi.write_line("PROGDATE=03/14/98");
  // Declares the number that stands for a missing value, so the value blocks of the same file have
  // to use this one.
  edi.write_line("EMPTY=" + textio::format_g(GT_MISDAT, 14, 7));
  edi.write_line(" ");
  edi.write_line(" ");
}

void write_info(const HeadFacts& run, const Site& site, textio::InputFile& data,
                textio::OutputFile& edi, console::Console* traces) {
  edi.write_line(">INFO");
  edi.write_line("MAXINFO=1000");
  edi.write_line(" ");
  edi.write_line("-");
  edi.write_line(" ");
  edi.write_line("kelva: version " + std::string(run.version));
  // The label must stay as it is and begin its line: is_current_edi_text searches for it to pass
  // over the date, and without it takes no file as current.
  edi.write_line("date : " + textio::fixed(run.start_time, 24));
  edi.write_line(" ");
  edi.write_line("Information block from data file...");
  edi.write_line(textio::fixed(site.fin, 80));
  copy_information_lines(data, edi, traces);
  edi.write_line(" ");
  edi.write_line("-");
}

}  // namespace

void write_head_info(console::Console& con, const HeadFacts& run, const Site& site,
                     textio::InputFile& data, textio::OutputFile& edi) {
  write_head(run, site, edi);
  write_info(run, site, data, edi, &con);
}

}  // namespace kelva::edi
