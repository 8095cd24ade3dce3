/*
 * Decides whether an EDI file already on disk can stand instead of being written again. For each
 * site, mark_up_to_date compares modification times first and reads the file only when it is newer
 * than the site's inputs. The text is then compared with what this run gives for the site without
 * an MT section, passing over the date and allowing for a section before the end mark. The
 * remaining functions answer narrower questions about one file, such as whether it holds data
 * worth keeping.
 */
#include "driver/up_to_date.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

#include "driver/inputs_kept.hpp"
#include "driver/site_files.hpp"
#include "textio/files/file_identity.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"

namespace kelva::driver {

namespace {

constexpr std::string_view kEnd = ">END\n";
constexpr std::string_view kDateLine = "\ndate : ";
constexpr std::string_view kSectionHead = "\n>=MTSECT\n";

// Where the line holding `at` ends, past its line end; the end of `text` when it has none.
std::size_t past_line(std::string_view text, std::size_t at) {
  const std::size_t end = text.find('\n', at);
  return end == std::string_view::npos ? text.size() : end + 1;
}

// Whether an MT section holds an impedance block: one of the blocks of a tensor element.
bool holds_impedances(std::string_view section) {
  // The leading line break ties a match to the start of a line, and the keyword matches as a
  // prefix, so whatever follows it on the header line does not matter. One real-part block of the
  // four is enough.
  for (const char* block : {"\n>ZXXR", "\n>ZXYR", "\n>ZYXR", "\n>ZYYR"}) {
    if (section.find(block) != std::string_view::npos) return true;
  }
  return false;
}

// When the file `path` last changed, in nanoseconds since the epoch; nothing when it gives no
// file.
std::optional<long long> changed_at(const std::string& path) {
  textio::FileIdentity identity;
  if (textio::identity_of(path, identity) != 0) return std::nullopt;
  return identity.modified_ns;
}

// Whether the EDI file of `site`, changed at `edi_ns`, is newer than every input of its site.
bool newer_than_inputs(const RunState& run, const Site& site, long long edi_ns) {
  std::vector<std::string> inputs{site.fin, run.config_file};
  if (std::optional<std::string> tf = tf_file_named(run, site)) inputs.push_back(std::move(*tf));
  for (const std::string& input : inputs) {
    const std::optional<long long> input_ns = changed_at(input);
    // An input whose time cannot be had counts as changed, so the site is not taken as up to date
    // on partial knowledge.
    if (!input_ns || !newer_than(edi_ns, *input_ns)) return false;
  }
  return true;
}

}  // namespace

int read_whole_file(const std::string& path, std::string& bytes) {
  // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  // Cleared only after the open has succeeded: when the open fails, `bytes` keeps what it held
  // before.
  bytes.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved before the close, which may set errno itself.
      const int error = errno;
      ::close(fd);
      return error;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return 0;
}

std::optional<IoFailure> read_edi_file(const std::string& path, std::string& text) {
  const int error = read_whole_file(path, text);
  if (error == 0) return std::nullopt;
  return IoFailure("cannot read EDI file " + path + ": " + std::generic_category().message(error));
}

bool edi_file_holds(const std::string& path, bool impedances) {
  std::string text;
  if (read_whole_file(path, text) != 0) return true;
  const std::size_t section = text.find("\n>=MTSECT");
  if (section == std::string::npos) return false;
  return !impedances || holds_impedances(std::string_view(text).substr(section));
}

bool picture_up_to_date(const std::string& path, long long edi_ns) {
  const std::optional<long long> picture_ns = changed_at(path);
  // Equal times pass here, unlike in newer_than: with `edi_ns` 500, a picture of 500 is up to date
  // and one of 499 is not.
  return picture_ns && *picture_ns >= edi_ns;
}

bool is_current_edi_text(std::string_view text, std::string_view without_section) {
  if (without_section.size() < kEnd.size() ||
      without_section.substr(without_section.size() - kEnd.size()) != kEnd) {
    return false;
  }
  // The end mark is taken off because a file with a section has that section between this text and
  // its own end mark.
  const std::string_view own = without_section.substr(0, without_section.size() - kEnd.size());
  const std::size_t date = own.find(kDateLine);
  if (date == std::string_view::npos) return false;
  // The + 1 steps over the line break that opens kDateLine; without it past_line would stop at
  // that break, ahead of the date line instead of behind it.
  const std::size_t own_rest = past_line(own, date + 1);
  if (text.substr(0, date + kDateLine.size()) != own.substr(0, date + kDateLine.size())) {
    return false;
  }
  // The date line is measured in each text separately, so dates of different lengths still
  // compare. The prefix has matched by now, so `date` + 1 lies within `text`.
  const std::size_t text_rest = past_line(text, date + 1);
  const std::string_view after = own.substr(own_rest);
  if (text.substr(text_rest, after.size()) != after) return false;
  // What is left once the head, information block and definitions have matched. The size test
  // below comes first because the later subtraction of kEnd.size() would wrap on a shorter text.
  const std::string_view section = text.substr(text_rest + after.size());
  // The section's head follows a blank line of its own.
  return section.size() > kSectionHead.size() + kEnd.size() &&
         section.find(kSectionHead) != std::string_view::npos &&
         section.substr(section.size() - kEnd.size()) == kEnd && holds_impedances(section);
}

std::size_t mark_up_to_date(RunState& run) {
  std::size_t kept = 0;
  std::string text;
  for (std::size_t i = 0; i < run.sites.size(); ++i) {
    Site& site = run.sites[i];
    // Cleared before the tests, so that a site skipped by `continue` does not keep an earlier
    // mark.
    site.up_to_date = false;
    if (!site.standing || !newer_than_inputs(run, site, site.standing->modified_ns)) continue;
    if (std::optional<IoFailure> failure = read_edi_file(site.fedi, text)) throw *failure;
    site.up_to_date = is_current_edi_text(text, edi_text_of(run, i, nullptr));
    if (site.up_to_date) ++kept;
  }
  return kept;
}

}  // namespace kelva::driver
