// Where a file of a given name would stand: its folder, by device and inode, and its own name
// in that folder, so that two names that give one file (./s1.edi and s1.edi, a folder reached
// through a link or "a/../a") are found to be one before either file exists.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <tuple>

#include "textio/files/file_identity.hpp"

namespace kelva::textio {

/// A file's place: the device and inode of its folder and its name there; for a folder that
/// cannot be looked at, zeros and the path itself, made lexically normal ("a/./b" is "a/b").
using FilePlace = std::tuple<dev_t, ino_t, std::string>;

/// The places of the names of a list, each folder looked up once: a survey's files share one
/// or a few.
class FilePlaces {
 public:
  FilePlace of(const std::string& path);

 private:
  struct Folder {
    bool found = false;
    FileIdentity identity;
  };
  std::map<std::string, Folder> folders_;
};

}  // namespace kelva::textio
