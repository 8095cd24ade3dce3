// Writing a site's EDI file whole: under a temporary name in its folder (on any thread), then
// put in place under its own name (by the run, in list order), never over a file unless the
// run replaces EDI files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "textio/files/file_identity.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/whole_file.hpp"

namespace kelva::driver {

/// Writes `text` for the EDI file `name` under a temporary name into `staged`. Gives why it
/// could not ("cannot write EDI file site01.edi: No space left on device"), or nothing.
std::optional<IoFailure> stage_edi_file(const std::string& name, std::string_view text,
                                        textio::StagedFile& staged);

/// Puts the staged EDI file holding `text` under its name, replacing only `standing`, the file
/// that stood there when the run began (with --replace), and giving the new file its permission
/// bits. Throws IoFailure when another file stands under the name (it is left as it is) or the
/// file cannot be put in place; the temporary file is removed on every way out.
void place_edi_file(textio::StagedFile& staged, std::string_view text,
                    const std::optional<textio::FileIdentity>& standing);

}  // namespace kelva::driver
