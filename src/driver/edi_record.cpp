#include "driver/edi_record.hpp"

#include <cerrno>
#include <cstring>

#include "console/console.hpp"
#include "driver/name_list.hpp"
#include "textio/outcome.hpp"
#include "textio/signals.hpp"

namespace kelva::driver {

EdiRecord::EdiRecord() { note_change(); }

textio::OutputFile& EdiRecord::create(const std::string& name) {
  close();
  if (const int rc = out_.create_new(name); rc != 0) {
    throw IoFailure(rc == EEXIST ? "EDI file " + name + " exists already; it is left as it is"
                                 : "cannot create EDI file " + name + ": " + std::strerror(rc));
  }
  files_.push_back(Entry{name, out_.identity()});
  open_ = files_.size() - 1;
  note_change();
  return out_;
}

textio::OutputFile& EdiRecord::reopen(console::Console& con, std::size_t index) {
  close();
  Entry& entry = files_.at(index);
  // What the name gives now: the file opened, or the file found when it does not open.
  const int rc = out_.open_append(entry.name);
  textio::FileIdentity found;
  int lookup = 0;  // the errno of looking up a name that does not open
  if (rc == 0) {
    found = out_.identity();
  } else {
    lookup = textio::identity_of(entry.name, found);
  }
  if (lookup == ENOENT) {
    lose(entry, "EDI file " + entry.name + " is gone: it was deleted or renamed meanwhile");
  }
  // A file of another length is not the one this run closed, though it may have been given
  // the device and inode of the run's file after that was deleted.
  if (lookup == 0 && (found != entry.identity || found.size != entry.identity.size)) {
    out_.close();  // if it opened: nothing was written to it
    lose(entry, "EDI file " + entry.name + " is not the file this run created: it was replaced " +
                    "meanwhile, and nothing was appended to it");
  }
  if (rc == 0) {
    open_ = index;
    return out_;
  }
  con.free(console::FreeLine() << "Unable to open EDI file >" << entry.name
                               << "< for appending: " << std::strerror(rc));
  throw StopRun{};
}

void EdiRecord::close() { close_open(false); }

void EdiRecord::close_complete() { close_open(true); }

void EdiRecord::close_open(bool complete) {
  if (open_ == kNone) return;
  Entry& entry = files_[open_];
  open_ = kNone;
  out_.close();
  textio::FileIdentity found;
  if (textio::identity_of(entry.name, found) != 0 || found != entry.identity) {
    lose(entry, "EDI file " + entry.name + " was replaced or removed while this run wrote it: " +
                    "what was written is lost");
  }
  entry.identity.size = found.size;
  if (complete) {
    entry.complete = true;
    note_change();
  }
}

void EdiRecord::lose(Entry& entry, const std::string& why) {
  entry.lost = true;
  note_change();
  throw IoFailure(why);
}

std::string EdiRecord::left_behind() const {
  if (files_.empty()) return "no EDI file was created";
  std::size_t kept = 0;
  NameList incomplete;
  for (const Entry& entry : files_) {
    if (entry.lost) continue;
    ++kept;
    if (!entry.complete) incomplete.add(entry.name);
  }
  if (kept == 0) return "no EDI file of this run is left";
  if (incomplete.empty()) {
    return kept == 1 ? "the EDI file it created is complete"
                     : "all " + edi_files(kept) + " it created are complete";
  }
  const bool one = incomplete.size() == 1;
  return std::to_string(incomplete.size()) + " of " + edi_files(kept) +
         (one ? " is incomplete (" : " are incomplete (") + incomplete.text() +
         (one ? "): delete it before running again" : "): delete them before running again");
}

void EdiRecord::note_change() const {
  textio::set_interrupt_line("kelva: interrupted: " + left_behind() + "\n");
}

}  // namespace kelva::driver
