#include "station/readers/input_kind.hpp"

#include <sys/stat.h>

#include <string_view>

namespace kelva::readers {

namespace {

// Whether `path` is a folder; `exists` tells whether anything stands under that name.
bool is_folder(const std::string& path, bool* exists = nullptr) {
  struct stat info {};
  const bool found = ::stat(path.c_str(), &info) == 0;
  if (exists != nullptr) *exists = found;
  return found && S_ISDIR(info.st_mode);
}

}  // namespace

bool begins_as_edi_file(textio::InputFile& file) {
  file.rewind();
  std::string_view line;
  bool head = false;
  while (file.read_line(line)) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) continue;
    const std::string_view rest = line.substr(first);
    constexpr std::string_view kHead = ">HEAD";
    head = rest.substr(0, kHead.size()) == kHead &&
           (rest.size() == kHead.size() || rest[kHead.size()] == ' ' || rest[kHead.size()] == '\t');
    break;
  }
  file.rewind();
  return head;
}

std::optional<NotADataFile> not_a_data_file(const std::string& name, const std::string& as_given,
                                            bool look_inside) {
  bool exists = false;
  if (is_folder(name, &exists)) return NotADataFile{InputKind::folder, name};
  if (!exists) {
    // "raw" for the folder raw, when raw.dat is not there
    if (!as_given.empty() && is_folder(as_given)) return NotADataFile{InputKind::folder, as_given};
    return std::nullopt;
  }
  if (!look_inside) return std::nullopt;
  constexpr std::size_t kLook = 4096;  // the start of the file, before the list reads it
  textio::InputFile file;
  file.read_at_open(kLook);
  if (file.open(name) == 0 && begins_as_edi_file(file)) {
    return NotADataFile{InputKind::edi_file, name};
  }
  return std::nullopt;
}

}  // namespace kelva::readers
