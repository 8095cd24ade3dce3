// src/edi: every line of an EDI file: the head and information blocks, the measurement
// definitions with positions and identifiers, the MT section head, the value blocks and the end
// mark. The writers append to a text held in memory; they take values, show only traces on a
// message sink, and know nothing of the console or the run. They may use ediblocks, compute,
// messages and textio.
#pragma once

#include "edi/blocks.hpp"
#include "edi/definemeas.hpp"
#include "edi/head.hpp"
#include "edi/info_lines.hpp"
#include "edi/section_head.hpp"
