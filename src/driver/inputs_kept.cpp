/*
 * Keeps a run from writing over the files it reads, and tells whether a path is one of its
 * outputs. The inputs are the data files, the TF data files a name pattern gives, and the
 * configuration file; the outputs are the EDI files, the pictures and the survey page. Both checks
 * throw IoFailure. All that concerns outputs reads `fedi` and `pictures` from the RunState, so
 * these must be set before. Where files are compared here, device and inode decide, so links and
 * other spellings are recognised.
 */
#include "driver/inputs_kept.hpp"

#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "driver/edi_names_check.hpp"
#include "driver/run_types.hpp"
#include "driver/site_questions.hpp"
#include "plot/input_guard.hpp"
#include "textio/files/file_identity.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/messages/name_list.hpp"

namespace kelva::driver {

namespace {

// Guards each use of tf_file_of, which dereferences the pattern and so must not be called unless
// this holds.
bool takes_tf_files_by_pattern(const RunState& run) {
  return run.tf_name_pattern && takes_tf_data_files(run.settings);
}

std::string tf_file_of(const RunState& run, const Site& site) {
  return tf_file_by_pattern(*run.tf_name_pattern, site.fin);
}

}  // namespace

std::optional<std::string> tf_file_named(const RunState& run, const Site& site) {
  if (!takes_tf_files_by_pattern(run)) return std::nullopt;
  return tf_file_of(run, site);
}

namespace {

std::vector<std::string> inputs_of(const RunState& run) {
  std::vector<std::string> inputs;
  for (const Site& site : run.sites) {
    inputs.push_back(site.fin);
    if (takes_tf_files_by_pattern(run)) inputs.push_back(tf_file_of(run, site));
  }
  inputs.push_back(run.config_file);
  return inputs;
}

// "1 EDI file would replace an input of the run (site01.edi)".
std::string over_inputs(const std::vector<std::string>& over, const char* one, const char* many) {
  messages::NameList names;
  for (const std::string& name : over) names.add(name);
  return (over.size() == 1 ? std::string("1 ") + one : std::to_string(over.size()) + " " + many) +
         " would replace an input of the run (" + names.text() + ")";
}

}  // namespace

// Gathers every kind of clash before it throws, so one message tells them all. `pictures` is empty
// without --plot, and the page counts only when the run has a picture folder.
void check_outputs_are_not_inputs(const RunState& run) {
  const std::vector<std::string> inputs = inputs_of(run);
  std::vector<std::string> edi_files;
  for (const Site& site : run.sites) edi_files.push_back(site.fedi);
  std::vector<std::string> parts;
  const std::vector<std::string> edi_over = plot::outputs_that_are_inputs(edi_files, inputs);
  if (!edi_over.empty()) parts.push_back(over_inputs(edi_over, "EDI file", "EDI files"));
  if (run.pictures) {
    const std::vector<std::string> pictures_over = run.pictures->pictures_over(inputs);
    if (!pictures_over.empty()) parts.push_back(over_inputs(pictures_over, "picture", "pictures"));
    if (!run.picture_folder.empty() && run.pictures->page_over(inputs)) {
      parts.push_back("the survey page would replace an input of the run (" + run.pictures->page() +
                      ")");
    }
  }
  if (parts.empty()) return;
  std::string message = "no EDI file was written";
  // Two parts give "no EDI file was written: 1 EDI file would ... (s1.edi); 1 picture would ...".
  for (std::size_t i = 0; i < parts.size(); ++i) message += (i == 0 ? ": " : "; ") + parts[i];
  throw IoFailure(message);
}

void check_tf_files_are_not_listed(const RunState& run) {
  if (!takes_tf_files_by_pattern(run)) return;
  // The data files by device and inode, taken once: each TF data file is then looked up.
  std::map<std::pair<dev_t, ino_t>, std::vector<const Site*>> data_files;
  textio::FileIdentity found;
  // A data file that cannot be looked up is left out here and raises no error. One identity can
  // hold several sites, since a file may be listed twice or through a link.
  for (const Site& site : run.sites) {
    if (textio::identity_of(site.fin, found) == 0) {
      data_files[{found.device, found.inode}].push_back(&site);
    }
  }
  std::vector<std::string> listed;  // "site01t.dat is the TF data file of site01.dat"
  for (const Site& site : run.sites) {
    // A TF data file that is not there cannot be a listed one, so its absence is passed over.
    if (textio::identity_of(tf_file_of(run, site), found) != 0) continue;
    const auto same = data_files.find({found.device, found.inode});
    if (same == data_files.end()) continue;
    for (const Site* other : same->second) {
      if (other->fin == site.fin) continue;  // its own data file: read twice, harmless
      listed.push_back(other->fin + " is the TF data file of " + site.fin);
    }
  }
  if (listed.empty()) return;
  // The entries are whole phrases, so they are set apart by "; ".
  messages::NameList names("; ");
  for (const std::string& line : listed) names.add(line);
  throw IoFailure("no EDI file was written: " + names.text() +
                  " (--tf-name=" + *run.tf_name_pattern + "): give the MT data files alone");
}

namespace {

// `path` with its folder resolved (its links, "." and ".."), the name itself as it stands: the
// place a file of that name is put; empty when the folder does not resolve.
std::string resolved_place(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // Keeps the slash, so "/s1.edi" gives the folder "/" and not an empty one. In /data/run,
  // "../out/s1.edi" becomes "/data/out/s1.edi". Only the folder is resolved, because realpath
  // fails on a file not yet written.
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  char* const real = ::realpath(folder.c_str(), nullptr);
  if (real == nullptr) return {};
  std::string place(real);
  std::free(real);
  // The root folder resolves to "/" and already ends in a slash.
  if (place.back() != '/') place += '/';
  return place + path.substr(slash == std::string::npos ? 0 : slash + 1);
}

// `path` resolved whole, its own link too where it is one; else as resolved_place.
std::string resolved_file(const std::string& path) {
  // With a null buffer realpath allocates the result, which must be freed once it is copied.
  char* const real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return resolved_place(path);
  std::string file(real);
  std::free(real);
  return file;
}

}  // namespace

// Takes a snapshot: each output by its name as spelled, by its resolved place and, if it exists
// now, by device and inode. An output created later is known by name only, and changes to the
// run's sites or pictures are not seen.
RunOutputs::RunOutputs(const RunState& run) {
  std::vector<std::string> outputs;
  for (const Site& site : run.sites) outputs.push_back(site.fedi);
  if (run.pictures) {
    for (std::size_t i = 0; i < run.pictures->size(); ++i) {
      for (std::string& file : run.pictures->files(i)) outputs.push_back(std::move(file));
    }
    if (!run.picture_folder.empty()) outputs.push_back(run.pictures->page());
  }
  textio::FileIdentity found;
  for (const std::string& output : outputs) {
    names_.insert(output);
    const std::string place = resolved_place(output);
    if (!place.empty()) names_.insert(place);
    if (textio::identity_of(output, found) == 0) files_.emplace(found.device, found.inode);
  }
}

// Goes from the cheapest test to the dearest: the spelling, the resolved path, then the identity
// on disk. The second finds an output through a symbolic link or another spelling even if it was
// written after the snapshot; the third finds a hard link, whose path resolves to a name of its
// own.
bool RunOutputs::holds(const std::string& path) const {
  if (names_.count(path) != 0) return true;
  const std::string file = resolved_file(path);
  if (!file.empty() && names_.count(file) != 0) return true;
  textio::FileIdentity found;
  return textio::identity_of(path, found) == 0 && files_.count({found.device, found.inode}) != 0;
}

}  // namespace kelva::driver
