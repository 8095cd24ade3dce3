// Free-format reads from a text file: one read of reals spans as many lines as it needs, the rest
// of its last line ignored; the grammar of the items is that of text/free_format.
#pragma once

#include "textio/text/free_format.hpp"

namespace kelva::textio {

class InputFile;

/// Reads `count` reals from `file`, starting at its next line and going on over as many lines as
/// needed; whatever follows the last number on its line is ignored. Blanks (and tabs) and commas
/// separate numbers; a blank line gives no numbers. bad: an item that does not read (two commas
/// with nothing between, a slash, letters); eof: the file ended first. `*done` (if given)
/// receives how many values were stored.
ReadStatus read_reals(InputFile& file, float* out, int count, int* done = nullptr);

/// Reads the first item from the next line on (blank lines are passed over) as a 4-byte integer;
/// the rest of its line is ignored. bad: the item is not an integer or does not fit; eof: the
/// file ended before an item.
ReadStatus read_int(InputFile& file, int& value);

}  // namespace kelva::textio
