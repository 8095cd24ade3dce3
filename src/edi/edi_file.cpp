/*
 * Joins the blocks of an EDI file into one string in file order, leaving out the MT section when
 * none is given.
 */
#include "edi/edi_file.hpp"

#include "edi/blocks.hpp"
#include "edi/mt_section.hpp"

namespace kelva::edi {

std::string edi_file_text(const EdiFile& file) {
  std::string text;
  append_head(text, file.head, file.station);
  append_info(text, file.info);
  append_definemeas(text, *file.measurements);
  if (file.section != nullptr) append_mt_section(text, *file.section);
  append_end(text);
  return text;
}

}  // namespace kelva::edi
