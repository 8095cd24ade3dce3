/*
 * Answers questions about a path with a single stat or lstat call each, keeping nothing between
 * calls.
 */
#include "textio/files/file_identity.hpp"

#include <sys/stat.h>

#include <cerrno>

namespace kelva::textio {

int identity_of(const std::string& path, FileIdentity& identity) {
  struct stat info {};
  // On failure identity keeps its earlier contents.
  if (::stat(path.c_str(), &info) != 0) return errno;
  identity = {info.st_dev, info.st_ino, info.st_size, info.st_mode,
              static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
  return 0;
}

bool is_regular_file(const std::string& path) {
  struct stat info {};
  // A failed stat also gives false, whatever its cause.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool name_in_use(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace kelva::textio
