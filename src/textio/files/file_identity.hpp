// Which file a name gives: the identity of a file on its device, and whether anything stands
// under a name at all.
#pragma once

#include <sys/types.h>

#include <string>

namespace kelva::textio {

/// Where a file lives on its device: two names give the same file when these are equal. A
/// device and inode freed by a deleted file may be given to the next file made, so `size`, the
/// file's length and the time of its last change when it was looked at, help tell a file from a
/// newcomer in its place (same_version); they are not part of the identity, nor is `mode`, its
/// type and permission bits.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  mode_t mode = 0;
  long long modified_ns = 0;  // since the epoch
  bool operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode;
  }
  bool operator!=(const FileIdentity& other) const { return !(*this == other); }
  /// The same file, unchanged since: a file made anew under a freed inode differs here.
  bool same_version(const FileIdentity& other) const {
    return *this == other && size == other.size && modified_ns == other.modified_ns;
  }
};

/// Puts the identity of the file that `path` gives now (links followed) into `identity`.
/// Returns 0, or the errno of the failure (ENOENT when the name gives no file).
int identity_of(const std::string& path, FileIdentity& identity);

/// True when anything stands under `path`, a link that leads nowhere too.
bool name_in_use(const std::string& path);

/// True when `path` gives a regular file (links followed).
bool is_regular_file(const std::string& path);

}  // namespace kelva::textio
