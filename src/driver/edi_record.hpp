// The EDI files of a run: the ones it created, with the identity of each, whether each is
// complete (ends with >END), and the one open now. Every EDI file is created, reopened and
// closed through it, so that any way out of the run closes the open one through the same
// checked close and can name the files that are not complete.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "textio/text_file.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::driver {

class EdiRecord {
 public:
  /// Prepares the interrupt line, which from now on tells what the run leaves behind.
  EdiRecord();
  EdiRecord(const EdiRecord&) = delete;
  EdiRecord& operator=(const EdiRecord&) = delete;

  /// Creates the EDI file `name` of the next site and makes it the open one. Throws IoFailure
  /// when it cannot be created; an existing file is never touched.
  textio::OutputFile& create(const std::string& name);

  /// Opens the EDI file of site `index` (0 for the first created) again for appending. Throws
  /// IoFailure when its name no longer gives the file this run created (it was deleted or
  /// replaced meanwhile; nothing is written to the file found); shows a line and throws StopRun
  /// when it is that file but does not open.
  textio::OutputFile& reopen(console::Console& con, std::size_t index);

  /// Closes the open EDI file, if any, through its checked close, and makes sure that its name
  /// still gives the file written. Throws IoFailure otherwise.
  void close();
  /// As close; the file now ends with >END and is complete.
  void close_complete();

  /// True once the run has created an EDI file.
  bool any_created() const { return !files_.empty(); }

  /// What the run leaves behind, to follow "stopped: " or the like: "no EDI file was created",
  /// "all 3 EDI files it created are complete", or "2 of 3 EDI files are incomplete (s2.edi
  /// s3.edi): delete them before running again".
  std::string left_behind() const;

 private:
  struct Entry {
    std::string name;
    textio::FileIdentity identity;  // its size: the length this run left it at
    bool complete = false;
    bool lost = false;  // its name gives another file, or none: it is no longer the run's
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  void close_open(bool complete);
  [[noreturn]] void lose(Entry& entry, const std::string& why);
  void note_change() const;

  std::vector<Entry> files_;
  std::size_t open_ = kNone;
  textio::OutputFile out_;
};

}  // namespace kelva::driver
