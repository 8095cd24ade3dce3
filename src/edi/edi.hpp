// src/edi: every line of an EDI file, from the values of a site: the head and information
// blocks, the measurement definitions with positions and identifiers, the MT section (its head,
// the value blocks) and the end mark. The writers append to a text held in memory; they take
// values, show only the traces of working out positions on a message sink, and know nothing of
// the console or the run. They may use section's values, ediblocks, compute, messages and
// textio.
#pragma once

#include "edi/blocks.hpp"
#include "edi/definemeas.hpp"
#include "edi/edi_file.hpp"
#include "edi/head.hpp"
#include "edi/info_lines.hpp"
#include "edi/mt_section_text.hpp"
