// A file written whole or not at all: its bytes go into a temporary file in the folder of the
// final name, which is then put in its place. Nothing stands under the final name before it is
// complete, and the temporary file is removed on every way out (a failed write or close, an
// exception, an interrupt of the program). A program that is killed cannot remove it: every
// temporary file is locked for as long as its program may need it (an open file description
// lock, which the system releases with the program), so that a later run can tell it is left
// over and remove it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "textio/files/file_identity.hpp"

namespace kelva::textio {

/// What happens to a file that stands under the final name already.
enum class ReplaceMode {
  never,    // it is left untouched and the placing fails with EEXIST
  replace,  // it is replaced (rename(2)); a folder of that name makes the placing fail
};

/// How a write of a whole file went.
struct WholeFileOutcome {
  enum class Step {
    none,   // nothing failed: the file stands complete under its name
    write,  // creating, writing or closing the file failed; nothing was placed
    place,  // putting the complete file under its name failed (EEXIST in ReplaceMode::never)
  };
  Step failed = Step::none;
  int error = 0;  // the errno of the step that failed
  bool ok() const { return failed == Step::none; }
};

/// Writes `bytes` as the file `path` through a temporary file in the same folder. The
/// temporary name is short and hidden (".kelva-PID-N"), so it fits wherever `path` fits, and
/// is made unique by an exclusive create. In ReplaceMode::never the complete file is renamed
/// to `path` without replacing anything (renameat2 RENAME_NOREPLACE, one call); where the file
/// system has no such rename it is linked to `path` and its temporary name removed, and where
/// it has neither, `path` is created exclusively and the bytes written into it at once (removed
/// again if that write fails). The temporary file (and such a file being written under `path`) is
/// removed on an interrupt (signals.hpp). Thread-safe; reports each failure in the outcome
/// instead of throwing.
WholeFileOutcome write_whole_file(const std::string& path, std::string_view bytes,
                                  ReplaceMode mode);

namespace detail {
class TemporaryFile;
}

/// A whole file written under its temporary name in the folder of its final name and not yet in
/// place, so that the writing and the placing can happen at different times or on different
/// threads. Until it is placed nothing at the final name changes; the temporary file is removed
/// when the object ends unplaced, and on an interrupt.
class StagedFile {
 public:
  StagedFile();
  StagedFile(StagedFile&&) noexcept;
  StagedFile& operator=(StagedFile&&) noexcept;
  ~StagedFile();

  /// Writes `bytes` for the file `path`; the outcome's failure, if any, is of Step::write, and
  /// the staged file is then empty.
  static StagedFile stage(const std::string& path, std::string_view bytes,
                          WholeFileOutcome& outcome);

  /// Puts the staged file under its name as write_whole_file does in `mode`; a failure is of
  /// Step::place, or of Step::write where the file system can only take `bytes` (the bytes
  /// staged) written in place. An empty staged file fails with EINVAL.
  WholeFileOutcome place(ReplaceMode mode, std::string_view bytes);
  /// The same in ReplaceMode::replace, which needs no bytes.
  WholeFileOutcome place_replacing() { return place(ReplaceMode::replace, {}); }
  /// Replaces the file `standing` that stood under the name, and gives the new file its
  /// permission bits. Fails with EEXIST when another file stands there now (or that file was
  /// written to meanwhile: it is not the one that stood); where nothing stands
  /// there any more, places as ReplaceMode::never does with `bytes`.
  WholeFileOutcome place_over(const FileIdentity& standing, std::string_view bytes);

  const std::string& path() const { return path_; }

 private:
  std::unique_ptr<detail::TemporaryFile> temporary_;
  std::string path_;
};

/// Makes `folder` and the folders above it where they are missing, as an output folder is made.
/// Gives nothing when it stands as a folder afterwards, else why not: the system's description,
/// or "a file of that name is in the way".
std::optional<std::string> make_folder(const std::string& folder);

/// Whether a file can be created in `folder` ("" is the working folder): a temporary file is
/// created there and removed again. Returns 0, or the errno of the failure.
int probe_folder(const std::string& folder);

/// Removes from `folder` ("" is the working folder) the temporary files of this program that a
/// run which was killed left there: those whose lock can be taken, so that no running program
/// holds them, and that are a few seconds old. Gives their names; a file that cannot be looked
/// at is left alone.
std::vector<std::string> remove_left_over_temporary_files(const std::string& folder);

namespace detail {

/// The calls that put a complete file in place without replacing anything, replaceable (for
/// tests) by ones that fail as a file system without them does: link(2) with EPERM, renameat2
/// with EINVAL. Each returns 0 or -1 with errno set.
struct PlacingCalls {
  int (*link)(const char* from, const char* to);
  int (*rename_without_replacing)(const char* from, const char* to);
};

/// The calls in use; set them only while no file is being written.
PlacingCalls& placing_calls();

}  // namespace detail

}  // namespace kelva::textio
