// Synthetic surveys for the benchmarks, written by tools/gen_survey.py into temporary folders.
#pragma once

#include <string>

namespace kelva::bench {

/// The folder of a survey made by the generator with `options` (e.g. "--sites 1 --rhopha").
/// Each distinct set of options is generated once per process; the folders are removed at exit.
/// Throws std::runtime_error when the generator fails.
const std::string& survey(const std::string& options);

/// The whole content of a file.
std::string read_file(const std::string& path);

}  // namespace kelva::bench
