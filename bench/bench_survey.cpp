/*
 * Runs a Python generator to fill temporary folders with survey files, and reads files back as
 * strings. The options string is both the cache key and the tail of the shell command, so a
 * repeated string returns the folder already made. The cache is a function-local static, whose
 * destructor deletes the folders at normal exit.
 */
#include "bench_survey.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace kelva::bench {
namespace {

namespace fs = std::filesystem;

// Owns the generated folders and removes them when the program ends.
class Surveys {
 public:
  ~Surveys() {
    std::error_code ignored;
    for (const auto& entry : folders_) fs::remove_all(entry.second, ignored);
  }

  const std::string& get(const std::string& options) {
    auto found = folders_.find(options);
    if (found != folders_.end()) return found->second;
    std::string pattern = (fs::temp_directory_path() / "kelva-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    const std::string command = std::string("\"") + KELVA_PYTHON + "\" \"" + KELVA_SOURCE_DIR +
                                "/tools/gen_survey.py\" \"" + pattern + "\" " + options;
    if (std::system(command.c_str()) != 0) {
      fs::remove_all(pattern);
      throw std::runtime_error("survey generator failed: " + command);
    }
    // Reached only after the generator succeeded, so failed options are tried again next time.
    return folders_.emplace(options, pattern).first->second;
  }

 private:
  std::map<std::string, std::string> folders_;
};

}  // namespace

const std::string& survey(const std::string& options) {
  static Surveys surveys;
  return surveys.get(options);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace kelva::bench
