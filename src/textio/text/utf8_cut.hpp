// Texts cut to a field of bytes without splitting a UTF-8 character: a name or a settings text
// with an é or an ø cut in the middle of it would make the EDI file that carries it no UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelva::textio {

/// How many bytes of `s` a field of `n` bytes takes: `n` (all of `s` when it is shorter), moved
/// back to the first byte of a well-formed UTF-8 character that would otherwise be cut. Bytes
/// that do not form UTF-8 are cut where they stand.
std::size_t utf8_cut_length(std::string_view s, std::size_t n);

/// `s` cut to at most `n` bytes by `utf8_cut_length` and blank-padded to exactly `n`.
std::string text_field(std::string_view s, std::size_t n);

}  // namespace kelva::textio
