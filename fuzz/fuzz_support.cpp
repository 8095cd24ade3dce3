/*
 * Gives the fuzz targets a folder and a console: a target empties the folder, writes its files
 * there and starts a run whose answers come from a string. The working folder belongs to the whole
 * process, so runs must follow one another. A failed set-up or an internal error aborts, which the
 * fuzzer records as a crash.
 */
#include "fuzz_support.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/run.hpp"
#include "textio/files/outcome.hpp"
#include "usertext/console/console.hpp"

namespace kelva::fuzz {

const std::string& scratch_dir() {
  static const std::string dir = [] {
    std::string templ = (std::filesystem::temp_directory_path() / "kelva-fuzz-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so templ holds the real path afterwards.
    if (!mkdtemp(templ.data())) std::abort();
    return templ;
  }();
  return dir;
}

void write_file(const std::string& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

void clear_dir(const std::string& dir) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    std::filesystem::remove_all(entry.path(), ec);
  }
}

void enter_fresh_scratch_dir() {
  const std::string& dir = scratch_dir();
  clear_dir(dir);
  if (chdir(dir.c_str()) != 0) std::abort();
}

void run_kelva(const std::string& answers) {
  std::istringstream in(answers);
  std::ostringstream out, err;
  console::Console con(in, out, err);
  // A stop and a failure are orderly ends; an internal error is a finding.
  if (driver::run(con, driver::CommandLine{}).end == driver::RunEnd::internal_error) std::abort();
}

std::vector<std::string> split_parts(const std::uint8_t* data, std::size_t size,
                                     std::size_t parts) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> out;
  constexpr std::string_view mark = "\n===\n";
  // Stops one short of `parts`, so the last piece keeps later marks: "a\n===\nb\n===\nc" in 2
  // parts gives "a" and "b\n===\nc".
  while (out.size() + 1 < parts) {
    std::size_t at = rest.find(mark);
    if (at == std::string_view::npos) break;
    out.emplace_back(rest.substr(0, at));
    rest.remove_prefix(at + mark.size());
  }
  out.emplace_back(rest);
  // Pads with empty strings, so callers index every part unchecked.
  out.resize(parts);
  return out;
}

}  // namespace kelva::fuzz
