#include "driver/edi_names_check.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "driver/edi_count.hpp"
#include "messages/name_list.hpp"
#include "plot/plot.hpp"
#include "textio/file_identity.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"
#include "textio/whole_file.hpp"

namespace kelva::driver {

namespace {

// Where a file of this name would be: its folder (by device and inode, so that ./s1.edi and
// s1.edi, or two ways into one folder, meet) and its own name in that folder.
using Place = std::tuple<dev_t, ino_t, std::string>;

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The folders of a list looked up once each: a survey's sites share one or a few.
class Places {
 public:
  Place of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string own = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto [known, fresh] = folders_.try_emplace(folder_of(path));
    if (fresh) known->second.found = textio::identity_of(known->first, known->second.identity) == 0;
    if (!known->second.found) return {0, 0, path};
    return {known->second.identity.device, known->second.identity.inode, own};
  }

 private:
  struct Folder {
    bool found = false;
    textio::FileIdentity identity;
  };
  std::map<std::string, Folder> folders_;
};

}  // namespace

void check_edi_names(RunState& run) {
  // Each place once, under the name of its first entry.
  struct Seen {
    std::string name;
    bool exists = false;
    int entries = 0;
  };
  messages::NameList existing, not_regular, repeated;
  std::map<Place, Seen> seen;
  Places places;
  for (Site& site : run.sites) {
    site.fedi = edi_name(site.fin);
    const std::string name(textio::rstrip(site.fedi));
    Seen& place = seen[places.of(name)];
    if (++place.entries == 1) {
      place.name = name;
      place.exists = textio::name_in_use(name);  // a dangling link is in the way too
      if (!place.exists) continue;
      if (!run.replace) {
        existing.add(name);
      } else if (!textio::is_regular_file(name)) {  // a folder, a link to a device or to nothing
        not_regular.add(name);
      }
    } else if (place.entries == 2 && (run.replace || !place.exists)) {
      repeated.add(place.name);
    }
  }
  if (existing.empty() && not_regular.empty() && repeated.empty()) return;

  std::string message = "no EDI file was created";
  const char* separator = ": ";
  if (!existing.empty()) {
    message += separator + edi_files(existing.size()) +
               (existing.size() == 1 ? " exists" : " exist") + " already (" + existing.text() +
               "), which --replace replaces";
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

std::string edi_name(std::string_view fin) {
  std::string_view stem = textio::rstrip(fin);
  const std::size_t slash = stem.rfind('/');
  const std::size_t base = slash == std::string_view::npos ? 0 : slash + 1;
  // A period that begins the base name (".hidden") starts no type.
  if (const std::size_t period = stem.rfind('.');
      period != std::string_view::npos && period > base) {
    stem = stem.substr(0, period);
  }
  return textio::padded(std::string(stem) + ".edi", 80);
}

void check_edi_folders(const RunState& run) {
  std::set<std::string> probed;
  for (const Site& site : run.sites) {
    const std::string name(textio::rstrip(site.fedi));
    const std::string folder = folder_of(name);
    if (!probed.insert(folder).second) continue;
    if (const int rc = textio::probe_folder(folder); rc != 0) {
      throw IoFailure("cannot create EDI file " + name + ": " + std::strerror(rc));
    }
  }
}

std::string picture_of(const RunState& run, const Site& site) {
  return plot::svg_path_for(std::string(textio::rstrip(site.fedi)), run.picture_folder);
}

void check_picture_names(const RunState& run, const std::string& config) {
  if (!run.picture_folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(run.picture_folder, error);
    if (error || !std::filesystem::is_directory(run.picture_folder)) {
      throw IoFailure("cannot make the survey folder " + run.picture_folder + ": " +
                      (error ? error.message() : "a file of that name is in the way"));
    }
  }
  std::vector<textio::FileIdentity> inputs;
  textio::FileIdentity found;
  for (const Site& site : run.sites) {
    const std::string name(textio::rstrip(site.fin));
    if (textio::identity_of(name, found) == 0) inputs.push_back(found);
  }
  if (textio::identity_of(config, found) == 0) inputs.push_back(found);
  messages::NameList in_the_way, shared;
  std::map<Place, int> pictures;
  Places places;
  for (const Site& site : run.sites) {
    const std::string picture = picture_of(run, site);
    if (++pictures[places.of(picture)] == 2) shared.add(picture);
    if (textio::identity_of(picture, found) != 0) continue;
    for (const textio::FileIdentity& input : inputs) {
      if (input == found) {
        in_the_way.add(picture);
        break;
      }
    }
  }
  if (in_the_way.empty() && shared.empty()) return;
  std::string message = "no EDI file was written";
  if (!in_the_way.empty()) {
    message += ": " + std::to_string(in_the_way.size()) +
               (in_the_way.size() == 1 ? " picture" : " pictures") +
               " would replace an input of the run (" + in_the_way.text() + ")";
  }
  if (!shared.empty()) {
    message += std::string(in_the_way.empty() ? ": " : "; ") + std::to_string(shared.size()) +
               (shared.size() == 1 ? " picture" : " pictures") +
               " would be drawn for more than one site (" + shared.text() + ")";
  }
  throw IoFailure(message);
}

bool is_picture_of_the_run(const RunState& run, const std::string& path) {
  if (!run.plot) return false;
  textio::FileIdentity wanted;
  const bool exists = textio::identity_of(path, wanted) == 0;
  for (const Site& site : run.sites) {
    const std::string picture = picture_of(run, site);
    if (picture == path) return true;
    textio::FileIdentity found;
    if (exists && textio::identity_of(picture, found) == 0 && found == wanted) return true;
  }
  return false;
}

}  // namespace kelva::driver
