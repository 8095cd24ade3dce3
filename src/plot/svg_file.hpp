// Writing a picture file whole or not at all: through a temporary file in the same folder,
// renamed into place once it is complete.
#pragma once

#include <string>
#include <string_view>

namespace kelva::plot {

/// Writes `bytes` as the file `path`, replacing a file of that name. Until the rename nothing
/// at `path` changes, and on any failure the temporary file is removed. Throws IoFailure naming
/// `path` when a write, the close or the rename fails.
void write_file_replacing(const std::string& path, std::string_view bytes);

}  // namespace kelva::plot
