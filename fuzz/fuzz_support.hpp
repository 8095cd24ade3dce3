// Shared pieces of the fuzz targets: a scratch folder for the files a target writes, and the
// splitting of one fuzz input into parts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelva::fuzz {

/// A private folder under the system's temporary folder, made once per process.
const std::string& scratch_dir();

/// Writes `content` to `path`, replacing what was there.
void write_file(const std::string& path, std::string_view content);

/// Removes every entry of `dir` (not the folder itself).
void clear_dir(const std::string& dir);

/// Empties the scratch folder and makes it the working folder.
void enter_fresh_scratch_dir();

/// Runs the whole program in the working folder with `answers` as its console input; a stop and
/// an input/output-layer failure are both orderly ends.
void run_kelva(const std::string& answers);

/// Splits `data` at each occurrence of the byte sequence "\n===\n" into at most `parts` pieces;
/// missing pieces are empty.
std::vector<std::string> split_parts(const std::uint8_t* data, std::size_t size, std::size_t parts);

}  // namespace kelva::fuzz
