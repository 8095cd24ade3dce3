#include "driver/edi_names_check.hpp"

#include <map>
#include <string>
#include <tuple>

#include "driver/name_list.hpp"
#include "edi/site_names.hpp"
#include "textio/file_identity.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"

namespace kelva::driver {

namespace {

// Where a file of this name would be: its folder (by device and inode, so that ./s1.edi and
// s1.edi, or two ways into one folder, meet) and its own name in that folder.
using Place = std::tuple<dev_t, ino_t, std::string>;

Place place_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string own = slash == std::string::npos ? path : path.substr(slash + 1);
  textio::FileIdentity in;
  if (textio::identity_of(folder, in) != 0) return {0, 0, path};
  return {in.device, in.inode, own};
}

}  // namespace

void check_edi_names(RunState& run) {
  // Each place once, under the name of its first entry.
  struct Seen {
    std::string name;
    bool exists = false;
    int entries = 0;
  };
  NameList existing, repeated;
  std::map<Place, Seen> seen;
  for (Site& site : run.sites) {
    site.fedi = edi::edi_name(site.fin);
    const std::string name(textio::rstrip(site.fedi));
    Seen& place = seen[place_of(name)];
    if (++place.entries == 1) {
      place.name = name;
      place.exists = textio::name_in_use(name);  // a dangling link is in the way too
      if (place.exists) existing.add(name);
    } else if (place.entries == 2 && !place.exists) {
      repeated.add(place.name);
    }
  }
  if (existing.empty() && repeated.empty()) return;

  std::string message = "no EDI file was created: ";
  if (!existing.empty()) {
    message += edi_files(existing.size()) + (existing.size() == 1 ? " exists" : " exist") +
               " already (" + existing.text() + ")";
  }
  if (!repeated.empty()) {
    if (!existing.empty()) message += "; ";
    message += edi_files(repeated.size()) + " would be written for more than one entry of the " +
               "list (" + repeated.text() + ")";
  }
  throw IoFailure(message);
}

}  // namespace kelva::driver
