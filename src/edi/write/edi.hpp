// src/edi/write: every line of an EDI file, from the values of a site: the head and information
// blocks, the measurement definitions with positions and identifiers, the MT section (its head,
// the value blocks) and the end mark. The writers append to a text held in memory; they take
// values, show only the traces of working out positions on a message sink, and know nothing of
// the console or the run. They may use edi/blocks (the section's value), compute,
// usertext/messages and textio/text.
#pragma once

#include "edi/write/blocks.hpp"
#include "edi/write/definemeas.hpp"
#include "edi/write/edi_file.hpp"
#include "edi/write/head.hpp"
#include "edi/write/info_lines.hpp"
#include "edi/write/mt_section_text.hpp"
