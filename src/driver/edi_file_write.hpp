// Writing a site's EDI file whole: under a temporary name in its folder, then put in place under
// its own name, never over a file.
#pragma once

#include <string>
#include <string_view>

namespace kelva::driver {

/// Writes `text` as the EDI file `name`. Throws IoFailure when a file stands under the name
/// already (it is left as it is) or the file cannot be written; the temporary file is removed on
/// every way out.
void write_edi_file(const std::string& name, std::string_view text);

}  // namespace kelva::driver
