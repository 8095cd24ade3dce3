// The MT section of an EDI file from its value: the >=MTSECT lines with NFREQ, SECTID and the
// channel identifiers, the frequency and rotation blocks, then the three blocks of each
// response, a missing value written as the file's EMPTY value.
#pragma once

#include <string>

#include "edi/blocks/mt_section.hpp"

namespace kelva::edi {

/// Appends the section. The frequencies are 1/period from the last period to the first, so
/// that a data file's increasing periods give them increasing, as the block's header says.
void append_mt_section(std::string& out, const ediblocks::MtSection& section);

}  // namespace kelva::edi
