/*
 * Splits paths at the last slash as plain text; base_name and folder_of both rest on folder_part,
 * which alone finds it.
 */
#include "textio/text/path_names.hpp"

namespace kelva::textio {

std::string_view base_name(std::string_view path) { return path.substr(folder_part(path).size()); }

std::string_view folder_part(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

std::string folder_prefix(std::string_view folder) {
  if (folder.empty() || folder.back() == '/') return std::string(folder);
  return std::string(folder) + '/';
}

std::string folder_of(std::string_view path) {
  const std::string_view folder = folder_part(path);
  if (folder.empty()) return ".";
  // Only "/" has size 1 here, and dropping its slash as below would leave an empty name.
  if (folder.size() == 1) return "/";
  return std::string(folder.substr(0, folder.size() - 1));
}

}  // namespace kelva::textio
