// The numbers of an EDI file: reals in any width with an E, e, D or d exponent, whole counts,
// and angles in decimal degrees or degrees:minutes:seconds.
#pragma once

#include <optional>
#include <string_view>

namespace kelva::ediread {

/// A real: an optional sign, digits with an optional point (2, 2., .5), an optional exponent
/// introduced by E, e, D or d with an optional sign (textio/text/real_scan.hpp). The nearest
/// double, also below the smallest one (1e-330 reads as 0); nullopt for anything else (letters,
/// "inf", "nan", a value beyond the largest double).
std::optional<double> parse_edi_number(std::string_view text);

/// Reads a real in the layout of parse_edi_number at the start of [p, end), up to the first
/// character that cannot continue it, into `value`; returns the end of what it read, or nullptr
/// when no real begins there (or it is beyond the range of a double). The caller decides
/// whether what follows may end a number.
const char* scan_edi_number(const char* p, const char* end, double& value);

/// A whole number: an optional + and decimal digits; nullopt when it does not read or fit.
std::optional<long> parse_whole_number(std::string_view text);

/// An angle in degrees: decimal degrees (-81.5) or degrees:minutes[:seconds] (-081:30:00,
/// 45:30:00.5), the sign applying to the whole; minutes and seconds below 60.
std::optional<double> parse_edi_angle(std::string_view text);

}  // namespace kelva::ediread
