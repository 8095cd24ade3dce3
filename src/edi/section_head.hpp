// The head of the MT section: the >=MTSECT lines with NFREQ, SECTID and the channel identifiers,
// the frequency block and the rotation block.
#pragma once

#include <string>
#include <string_view>

namespace kelva::edi {

struct SectionHead {
  int count;                 // NFREQ: periods of the response that heads the section
  std::string_view station;  // 6 characters, trailing blanks kept inside the SECTID quotes
  int index;                 // the site's number in the list, from 1: its channel identifiers
  const float* periods;      // `count` periods in seconds, in the data file's order
  float azimuth;             // degrees from true north, written `count` times in >ZROT
};

/// Appends the section head. The frequencies are 1/period from the last period to the first, so
/// that a data file's increasing periods give them increasing, as the block's header says.
void append_section_head(std::string& out, const SectionHead& head);

}  // namespace kelva::edi
