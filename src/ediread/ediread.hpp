// The EDI reader: the MT section of an EDI file (head, measurement definitions, frequencies,
// impedance and tipper blocks) as numbers, for showing a file rather than converting one.
// It depends on textio and the C++ library only, never on any part of the conversion run.
#pragma once

#include <string>
#include <string_view>

#include "ediread/edi_error.hpp"
#include "ediread/edi_site.hpp"

namespace kelva::ediread {

/// Reads the EDI file at `path`. Throws EdiError (the file, the 1-based line, the reason) when
/// the file holds no MT section that can be read, and IoFailure when it cannot be opened or
/// read.
EdiSite read_edi_file(const std::string& path);

/// Reads an EDI file held in `text` (lines ended by LF or CR LF); `name` only names it in an
/// EdiError.
EdiSite read_edi_text(std::string_view text, const std::string& name);

}  // namespace kelva::ediread
