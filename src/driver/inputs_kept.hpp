// No file a run writes is one of its inputs: before the first site, the EDI files, the pictures
// and the survey page are checked against the data files, the TF data files that --tf-name
// names and the settings file, and so is every data file of the list against the TF data files
// of the others.
#pragma once

#include <sys/types.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "driver/run_state.hpp"

namespace kelva::driver {

/// Throws IoFailure, before anything is written, when an EDI file, a picture (with --plot) or
/// the survey page of the run is the same file as one of its inputs, however the names spell
/// it, with --replace too; the message names them.
void check_outputs_are_not_inputs(const RunState& run);

/// With TF data files named by --tf-name: throws IoFailure, before anything is written, when a
/// data file of the list is the TF data file of another site of the list, naming both.
void check_tf_files_are_not_listed(const RunState& run);

/// The TF data file of `site` that --tf-name names, when the settings take TF data files;
/// nothing when no TF data file is read or the run asks for them.
std::optional<std::string> tf_file_named(const RunState& run, const Site& site);

/// The files a run writes (the EDI files of the list, the pictures, the survey page), taken
/// once, so that each site's TF data file is told from them without looking at every one of
/// them again: a TF data file answered under such a name is asked for again.
class RunOutputs {
 public:
  explicit RunOutputs(const RunState& run);
  /// Whether `path` is one of them: the same name, the same path once its folders and links
  /// are resolved (which also finds a file the run has put in place since), or the same file,
  /// by device and inode, as one that stood when they were taken.
  bool holds(const std::string& path) const;

 private:
  std::set<std::string> names_;  // as the run spells them, and resolved
  std::set<std::pair<dev_t, ino_t>> files_;
};

}  // namespace kelva::driver
