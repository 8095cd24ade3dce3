// Writing a picture file whole or not at all: through a temporary file in the same folder,
// renamed into place once it is complete (textio/files/whole_file.hpp).
#pragma once

#include <string>
#include <string_view>

#include "textio/files/whole_file.hpp"

namespace kelva::plot {

/// Writes `bytes` for the picture `path` under a temporary name beside it, to be put in place
/// by place_picture, on any thread. Throws IoFailure "cannot write PATH: REASON".
textio::StagedFile stage_picture(const std::string& path, std::string_view bytes);

/// Puts a staged picture under its name, replacing a file of that name. Throws IoFailure
/// "cannot replace PATH: REASON" (a folder of that name in the way).
void place_picture(textio::StagedFile& picture);

/// Writes `bytes` as the file `path`, replacing a file of that name. Until the rename nothing
/// at `path` changes, and on any failure, or an interrupt, the temporary file is removed.
/// Throws IoFailure "cannot write PATH: REASON" when creating, writing or closing the
/// temporary file fails, and "cannot replace PATH: REASON" when the rename does (a folder of
/// that name in the way).
void write_file_replacing(const std::string& path, std::string_view bytes);

}  // namespace kelva::plot
