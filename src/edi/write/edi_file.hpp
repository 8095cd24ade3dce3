// A site's EDI file whole, from its values: head, information, measurement definitions, the MT
// section when it has one, and the end mark.
#pragma once

#include <string>
#include <string_view>

#include "edi/blocks/mt_section.hpp"
#include "edi/write/definemeas.hpp"
#include "edi/write/head.hpp"

namespace kelva::edi {

/// What one EDI file holds.
struct EdiFile {
  HeadTexts head;
  std::string_view station;  // DATAID without trailing blanks
  InfoFacts info;
  const Measurements* measurements = nullptr;
  const ediblocks::MtSection* section = nullptr;  // nullptr: the file holds no MT section
};

/// The bytes of the file.
std::string edi_file_text(const EdiFile& file);

}  // namespace kelva::edi
