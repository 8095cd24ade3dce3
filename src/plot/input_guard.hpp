// A picture never replaces an input: which of the files a program would write are one of the
// files it reads, found by the files' identities (device and inode), however the names spell
// them: through a link, "a/../a/x.edi" or a second hard link.
#pragma once

#include <string>
#include <vector>

namespace kelva::plot {

/// The names of `outputs` that give the same file as a name of `inputs`, in the order of
/// `outputs`; a name that gives no file now is none of them. Each name is looked up once.
std::vector<std::string> outputs_that_are_inputs(const std::vector<std::string>& outputs,
                                                 const std::vector<std::string>& inputs);

}  // namespace kelva::plot
