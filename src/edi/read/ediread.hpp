// src/edi/read: the reader of EDI files, their head, measurement definitions and MT section as
// numbers, for showing a file. It may use textio and edi/blocks (the block names), nothing else.
#pragma once

#include <string>
#include <string_view>

#include "edi/read/edi_error.hpp"
#include "edi/read/edi_site.hpp"

namespace kelva::ediread {

/// Reads the EDI file at `path`. Throws EdiError (the file, the 1-based line, the reason) when
/// the file holds no MT section that can be read, and IoFailure when it cannot be opened (no
/// regular file: a folder, a device, a named pipe) or read. The file is read piece by piece and
/// never held whole: besides the values it keeps, a read needs its longest line and a constant.
EdiSite read_edi_file(const std::string& path);

/// Reads an EDI file held in `text` (lines ended by LF or CR LF); `name` only names it in an
/// EdiError. The same bytes give the same site, and the same EdiError, as read_edi_file.
EdiSite read_edi_text(std::string_view text, const std::string& name);

}  // namespace kelva::ediread
