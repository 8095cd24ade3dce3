/*
 * Builds comparable places from paths, keeping each folder's lookup for the life of the object.
 */
#include "textio/files/file_places.hpp"

#include <filesystem>

#include "textio/text/path_names.hpp"

namespace kelva::textio {

FilePlace FilePlaces::of(const std::string& path) {
  const auto [known, fresh] = folders_.try_emplace(folder_of(path));
  // A failed lookup is kept too: a folder made later still counts as not found here.
  if (fresh) known->second.found = identity_of(known->first, known->second.identity) == 0;
  if (!known->second.found) return {0, 0, std::filesystem::path(path).lexically_normal().string()};
  return {known->second.identity.device, known->second.identity.inode,
          std::string(base_name(path))};
}

}  // namespace kelva::textio
