// Writing a site's EDI file whole: under a temporary name in its folder (on any thread), then
// put in place under its own name (by the run, in list order), never over a file unless the
// run replaces EDI files.
#pragma once

#include <string>
#include <string_view>

#include "textio/whole_file.hpp"

namespace kelva::driver {

/// Writes `text` for the EDI file `name` under a temporary name into `staged`. Returns "" or
/// why it could not ("cannot write EDI file site01.edi: No space left on device").
std::string stage_edi_file(const std::string& name, std::string_view text,
                           textio::StagedFile& staged);

/// Puts the staged EDI file holding `text` under its name, replacing a file of that name only
/// with `replace`. Throws IoFailure when a file stands under the name already and is not to be
/// replaced (it is left as it is) or the file cannot be put in place; the temporary file is
/// removed on every way out.
void place_edi_file(textio::StagedFile& staged, std::string_view text, bool replace);

}  // namespace kelva::driver
