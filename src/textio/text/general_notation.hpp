// src/textio/text: numbers and text, the heart of exactness: the general notation of
// single-precision values, the one scanner of reals with its correctly rounded conversion,
// free-format items, fixed fields and blank-padded texts, the shortest text of a float, texts
// cut never inside a UTF-8 character, value lines, the byte-order mark and the parts of a path.
// It touches no file and depends on nothing else of the program.
// General-notation output of single-precision values (the Gw.d layout of the EDI value blocks
// and of the prompts' defaults), fixed-notation and integer fields.
#pragma once

#include <string>

namespace kelva::textio {

/// Appends `x` in general notation, exactly `w` columns with `d` significant digits: for a
/// magnitude in band k (float(10^(k-1) - 0.5*10^(k-1-d)) <= |x| < float(10^k - 0.5*10^(k-d)),
/// k = 0..d) fixed notation with d-k decimals right-justified in w-4 columns and 4 blanks;
/// zero as fixed notation with d-1 decimals and 4 blanks; otherwise "0.ddddE+xx" form with
/// a leading "-" for negatives, right-justified in w columns. Digits are the exact binary value
/// rounded to nearest, ties to even. w asterisks when the value does not fit.
/// Used with (14, 7) in the EDI file and (12, 5) for a prompt's default.
void append_g(std::string& out, float x, int w, int d);
/// Writes the same w characters at `p` (room for w is the caller's) and gives p + w.
char* write_g(char* p, float x, int w, int d);
/// write_g(p, x, 14, 7), the layout of the EDI value blocks, without the choice of layout.
char* write_g14_7(char* p, float x);
std::string format_g(float x, int w, int d);

/// Fixed notation Fw.d of `x` (exact binary value rounded to d decimals), right-justified in
/// w columns; w asterisks when it does not fit.
std::string format_f(float x, int w, int d);

/// `n` right-justified in `w` columns (wider fields are not cut: the caller decides what fits).
std::string format_i(long long n, int w);

/// Appends `n` right-justified in `w` columns.
void append_i(std::string& out, long long n, int w);

}  // namespace kelva::textio
