/*
 * Gives each site its EDI file name and refuses the whole run by IoFailure when a name or folder
 * will not do. check_edi_names must run first: it stores the names, the files standing under them
 * and the pictures in the RunState, where the other functions read them. Names in the way are
 * gathered over the whole list and told in one message, while a folder that fails ends the run at
 * once. Two names clash when they lead to one place, however they are spelled.
 */
#include "driver/edi_names_check.hpp"

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "driver/edi_count.hpp"
#include "driver/inputs_kept.hpp"
#include "plot/run_pictures.hpp"
#include "textio/files/file_identity.hpp"
#include "textio/files/file_places.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/whole_file.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/path_names.hpp"
#include "usertext/messages/name_list.hpp"

namespace kelva::driver {

// The order inside matters: the names must be set before the pictures are built from them, and
// both before check_outputs_are_not_inputs compares them with the inputs.
void check_edi_names(RunState& run) {
  // Each place once, under the name of its first entry.
  struct Seen {
    std::string name;
    bool exists = false;
    int entries = 0;
  };
  std::vector<std::string> names;
  for (Site& site : run.sites) {
    site.fedi = edi_name(site.fin, run.output_folder);
    names.emplace_back(site.fedi);
  }
  if (run.plot) {
    plot::PictureOptions options;
    options.dpi = run.picture_arguments.dpi.value_or(plot::kDefaultDpi);
    const plot::PictureFiles files{run.picture_arguments.picture_format(),
                                   !run.picture_folder.empty()};
    run.pictures.emplace(std::move(names), run.picture_folder, files, options);
  }
  // An input in the way is refused first, since --replace would not help.
  check_outputs_are_not_inputs(run);
  messages::NameList existing, not_regular, repeated;
  std::map<textio::FilePlace, Seen> seen;
  textio::FilePlaces places;
  for (Site& site : run.sites) {
    const std::string name(site.fedi);
    // operator[] makes an empty Seen the first time. The EDI files of s1.dat and ./s1.dat share a
    // place, so they raise `entries` of one Seen to 1 and then to 2.
    Seen& place = seen[places.of(name)];
    if (++place.entries == 1) {
      place.name = name;
      place.exists = textio::name_in_use(name);  // a dangling link is in the way too
      if (!place.exists) continue;
      textio::FileIdentity standing;
      // Without --replace and --update, whatever stands here is in the way. With either, only a
      // regular file whose identity can be read may be replaced, and `standing` keeps that
      // identity.
      if (!run.replace && !run.update) {
        existing.add(name);
      } else if (!textio::is_regular_file(name) || textio::identity_of(name, standing) != 0) {
        not_regular.add(name);  // a folder, a link to a device or to nothing
      } else {
        site.standing = standing;
      }
    } else if (place.entries == 2 && (run.replace || run.update || !place.exists)) {
      repeated.add(place.name);
    }
  }
  if (existing.empty() && not_regular.empty() && repeated.empty()) return;

  std::string message = "no EDI file was created";
  // `existing` fills only without --replace and --update, `not_regular` only with one of them, so
  // at most two parts appear: the first after ": ", the next after "; ".
  const char* separator = ": ";
  if (!existing.empty()) {
    message += separator + edi_files(existing.size()) +
               (existing.size() == 1 ? " exists" : " exist") + " already (" + existing.text() +
               "), which --replace replaces and --update keeps when up to date";
    separator = "; ";
  }
  if (!not_regular.empty()) {
    message += separator + std::to_string(not_regular.size()) +
               (not_regular.size() == 1 ? " EDI file name is" : " EDI file names are") +
               " taken by what is no regular file (" + not_regular.text() + ")";
    separator = "; ";
  }
  if (!repeated.empty()) {
    message += separator + edi_files(repeated.size()) +
               " would be written for more than one entry of the list (" + repeated.text() + ")";
  }
  throw IoFailure(message);
}

std::string edi_name(std::string_view fin, std::string_view output_folder) {
  std::string_view stem = fin;
  // For "raw/mt/site01.dat" the base begins at 7 and the period stands at 13: the stem becomes
  // "raw/mt/site01", and with an output folder only "site01" of it is used. A period in a folder's
  // name lies before the base and cuts nothing.
  const std::size_t base = textio::folder_part(stem).size();
  // A period that begins the base name (".hidden") starts no type.
  if (const std::size_t period = stem.rfind('.');
      period != std::string_view::npos && period > base) {
    stem = stem.substr(0, period);
  }
  if (output_folder.empty()) return std::string(stem) + ".edi";
  return textio::folder_prefix(output_folder) + std::string(stem.substr(base)) + ".edi";
}

void check_edi_folders(const RunState& run) {
  if (!run.output_folder.empty()) {
    // As kelva-plot makes the folder of its pictures.
    if (const std::optional<std::string> reason = textio::make_folder(run.output_folder)) {
      throw IoFailure("cannot make the output folder " + run.output_folder + ": " + *reason);
    }
  }
  std::set<std::string> probed;
  for (const Site& site : run.sites) {
    const std::string name(site.fedi);
    const std::string folder = textio::folder_of(name);
    // insert gives false for a folder already probed, so a hundred sites in one folder cost one
    // probe.
    if (!probed.insert(folder).second) continue;
    if (const int rc = textio::probe_folder(folder); rc != 0) {
      throw IoFailure("cannot create EDI file " + name + ": " + std::strerror(rc));
    }
  }
}

std::optional<std::string> remove_left_over_files(const RunState& run) {
  std::set<std::string> folders;
  for (const Site& site : run.sites) folders.insert(textio::folder_of(site.fedi));
  if (run.plot && !run.picture_folder.empty()) folders.insert(run.picture_folder);
  messages::NameList removed;
  for (const std::string& folder : folders) {
    for (const std::string& name : textio::remove_left_over_temporary_files(folder)) {
      removed.add(name.rfind("./", 0) == 0 ? name.substr(2) : name);
    }
  }
  if (removed.empty()) return std::nullopt;
  return "kelva: warning: removed " + std::to_string(removed.size()) +
         (removed.size() == 1 ? " temporary file" : " temporary files") +
         " that a run which was killed left behind (" + removed.text() + ")";
}

void check_picture_names(RunState& run) {
  // check_edi_names sets `pictures` only when run.plot holds; dereferencing it unset is undefined,
  // so this may be called only with --plot and after that check.
  plot::RunPictures& pictures = *run.pictures;
  if (!run.picture_folder.empty()) {
    if (const std::optional<std::string> why = pictures.make_folder()) {
      throw IoFailure("cannot make the survey folder " + run.picture_folder + ": " + *why);
    }
    // Its pictures and page are written after EDI files: a folder that takes no file is found
    // before the first.
    if (const int rc = textio::probe_folder(run.picture_folder); rc != 0) {
      throw IoFailure("cannot write into the survey folder " + run.picture_folder + ": " +
                      std::strerror(rc));
    }
  }
  messages::NameList shared;
  std::vector<bool> told(pictures.size(), false);  // the pictures of more than one site
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // If sites 2 and 5 both give 0 here, site 2 marks told[0] and adds the picture, and site 5
    // finds the mark, so the picture is named once.
    const std::optional<std::size_t> first = pictures.same_picture_as(i);
    if (!first || told[*first]) continue;
    told[*first] = true;
    shared.add(pictures.picture(i));
  }
  if (shared.empty()) return;
  throw IoFailure("no EDI file was written: " + std::to_string(shared.size()) +
                  (shared.size() == 1 ? " picture" : " pictures") +
                  " would be drawn for more than one site (" + shared.text() + ")");
}

}  // namespace kelva::driver
