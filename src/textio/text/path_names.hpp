// The parts of a path as the programs name them: its folder and its base name. Every rule of the
// programs that splits a path at its last "/", or puts a folder before a name, stands here.
#pragma once

#include <string>
#include <string_view>

namespace kelva::textio {

/// What follows the last "/" of `path`, all of it when it has none: "site01.dat" of
/// "survey/site01.dat".
std::string_view base_name(std::string_view path);

/// The folder part of `path` with its slash, so that it and base_name give the path again:
/// "survey/" of "survey/site01.dat", "" for a bare name.
std::string_view folder_part(std::string_view path);

/// `folder` as the start of the paths of its files: ending in "/" ("survey/" of "survey" and of
/// "survey/"), "" for "" (the working folder, whose files are named bare).
std::string folder_prefix(std::string_view folder);

/// The folder in which a file of this path stands, as the system names it: "survey" of
/// "survey/site01.dat", "." for a bare name, "/" for a file at the root.
std::string folder_of(std::string_view path);

}  // namespace kelva::textio
