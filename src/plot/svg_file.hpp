// Writing a picture file whole or not at all: through a temporary file in the same folder,
// renamed into place once it is complete (textio/whole_file.hpp).
#pragma once

#include <string>
#include <string_view>

namespace kelva::plot {

/// Writes `bytes` as the file `path`, replacing a file of that name. Until the rename nothing
/// at `path` changes, and on any failure, or an interrupt, the temporary file is removed.
/// Throws IoFailure "cannot write PATH: REASON" when creating, writing or closing the
/// temporary file fails, and "cannot replace PATH: REASON" when the rename does (a folder of
/// that name in the way).
void write_file_replacing(const std::string& path, std::string_view bytes);

}  // namespace kelva::plot
