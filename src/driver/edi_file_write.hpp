// Writing a site's EDI file whole: under a temporary name in its folder, then put in place under
// its own name, never over a file.
#pragma once

#include <string>
#include <string_view>

namespace kelva::driver {

/// Writes `text` as the EDI file `name`, replacing a file of that name only with `replace`.
/// Throws IoFailure when a file stands under the name already and is not to be replaced (it is
/// left as it is) or the file cannot be written; the temporary file is removed on every way out.
void write_edi_file(const std::string& name, std::string_view text, bool replace);

}  // namespace kelva::driver
