// The reader of the MT section: one pass over the lines, the block being read and what has been
// seen so far, then the checks that need the whole file.
#include <map>

#include "edi/blocks/block_names.hpp"
#include "edi/read/edi_line.hpp"
#include "edi/read/edi_lines.hpp"
#include "edi/read/edi_numbers.hpp"
#include "edi/read/ediread.hpp"

namespace kelva::ediread {

namespace {

// A piece of the file as it may stand in a message: at most 24 characters, anything but
// printable ASCII shown as '?'.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  const std::size_t n = text.size() < 24 ? text.size() : 24;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
  }
  if (n < text.size()) out += "...";
  return out + "\"";
}

using ediblocks::kImpedanceBlocks;
using ediblocks::kResistivityPhaseBlocks;
using ediblocks::kTipperBlocks;
using ediblocks::ResistivityPhaseBlocks;
using ediblocks::ResponseBlocks;

// The tables of block names are indexed by Element and by TipperComponent.
static_assert(ediblocks::impedance_index("XX") == xx && ediblocks::impedance_index("YY") == yy);
static_assert(ediblocks::tipper_index('X') == tx && ediblocks::tipper_index('Y') == ty);

std::vector<double>* response_slot(const std::string& name, const ResponseBlocks& blocks,
                                   Response& r) {
  if (name == blocks.re) return &r.re;
  if (name == blocks.im) return &r.im;
  if (name == blocks.var) return &r.var;
  return nullptr;
}

std::vector<double>* resistivity_phase_slot(const std::string& name,
                                            const ResistivityPhaseBlocks& blocks,
                                            ResistivityPhase& r) {
  if (name == blocks.rho) return &r.rho;
  if (name == blocks.rho_err) return &r.rho_err;
  if (name == blocks.phase) return &r.phase;
  if (name == blocks.phase_err) return &r.phase_err;
  return nullptr;
}

// The blocks of the MT section that are read; any other is passed over.
std::vector<double>* slot_for(const std::string& name, EdiSite& site) {
  if (name == "FREQ") return &site.freq;
  if (name == "ZROT") return &site.zrot;
  if (name == "TROT") return &site.trot;
  for (int e = 0; e < 4; ++e) {
    if (auto* slot = response_slot(name, kImpedanceBlocks[e], site.z[e])) return slot;
  }
  for (int t = 0; t < 2; ++t) {
    if (auto* slot = response_slot(name, kTipperBlocks[t], site.tipper[t])) return slot;
  }
  if (name.size() > 3 && (name.compare(0, 3, "RHO") == 0 || name.compare(0, 3, "PHS") == 0)) {
    for (int e = 0; e < 4; ++e) {
      auto* slot = resistivity_phase_slot(name, kResistivityPhaseBlocks[e], site.rho_phase[e]);
      if (slot != nullptr) return slot;
    }
  }
  return nullptr;
}

class Reader {
 public:
  /// `size` is the length of the input, which bounds the values a block can hold: each needs
  /// a character and a separator.
  Reader(const std::string& name, std::size_t size) : name_(name), size_(size) {}

  // Takes the next line; false once >END has been read.
  bool take(std::string_view line) {
    ++line_;
    const EdiLine kind = classify_line(line);
    switch (kind.kind) {
      case EdiLine::comment: return true;  // a comment does not end the block it stands in
      case EdiLine::section:
        end_block();
        start_section(kind);
        return true;
      case EdiLine::block: end_block(); return start_block(kind);
      case EdiLine::text: break;
    }
    switch (mode_) {
      case Mode::head: for_each_option(line, [&](const Option& o) { head_option(o); }); break;
      case Mode::definemeas:
        for_each_option(line, [&](const Option& o) { definemeas_option(o); });
        break;
      case Mode::mtsect: for_each_option(line, [&](const Option& o) { mtsect_option(o); }); break;
      case Mode::values: value_line(line); break;
      case Mode::skip: break;
    }
    return true;
  }

  EdiSite finish() {
    end_block();
    if (mt_line_ == 0) {
      if (spectra_line_ != 0) {
        fail(spectra_line_,
             "a spectra section (>=SPECTRASECT) and no MT section; spectra are "
             "not plotted");
      }
      fail(line_ > 0 ? line_ : 1, "no MT section (>=MTSECT)");
    }
    if (nfreq_ == 0) no_nfreq();
    if (site_.freq.empty()) fail(mt_line_, "the MT section has no >FREQ block");
    bool any = false;
    for (int e = 0; e < 4; ++e) {
      check_pair(site_.z[e], kImpedanceBlocks[e]);
      any = any || site_.z[e].present();
    }
    for (int t = 0; t < 2; ++t) {
      check_pair(site_.tipper[t], kTipperBlocks[t]);
      any = any || site_.tipper[t].present();
    }
    for (ResistivityPhase& r : site_.rho_phase) {
      if (r.rho.empty()) r.rho_err.clear();  // an error without its values is passed over
      if (r.phase.empty()) r.phase_err.clear();
      any = any || r.present();
    }
    if (!any) fail(mt_line_, "the MT section holds no impedance or tipper block");
    return std::move(site_);
  }

 private:
  enum class Mode { skip, head, definemeas, mtsect, values };

  [[noreturn]] void fail(int line, const std::string& reason) const {
    throw EdiError(name_, line, reason);
  }
  [[noreturn]] void no_nfreq() const { fail(mt_line_, "the MT section gives no NFREQ"); }

  void start_section(const EdiLine& kind) {
    in_mt_ = false;
    mode_ = Mode::skip;
    if (kind.name == "MTSECT") {
      if (mt_line_ != 0) fail(line_, "a second MT section (>=MTSECT)");
      mt_line_ = line_;
      in_mt_ = true;
      mode_ = Mode::mtsect;
      for_each_option(kind.rest, [&](const Option& o) { mtsect_option(o); });
    } else if (kind.name == "DEFINEMEAS") {
      mode_ = Mode::definemeas;
      for_each_option(kind.rest, [&](const Option& o) { definemeas_option(o); });
    } else if (kind.name == "SPECTRASECT" && spectra_line_ == 0) {
      spectra_line_ = line_;
    }
  }

  bool start_block(const EdiLine& kind) {
    mode_ = Mode::skip;
    if (kind.name == "END") return false;
    if (kind.name == "HEAD") {
      mode_ = Mode::head;
      for_each_option(kind.rest, [&](const Option& o) { head_option(o); });
      return true;
    }
    if (!in_mt_) return true;
    std::vector<double>* slot = slot_for(kind.name, site_);
    if (slot == nullptr) return true;  // a block that is not plotted (>RHOROT, >COH ...)
    const std::string block = ">" + kind.name;
    if (!seen_.emplace(kind.name, line_).second) fail(line_, block + " appears a second time");
    if (nfreq_ == 0) no_nfreq();
    const auto declared = declared_count(kind.rest);
    if (declared && *declared < 0)
      fail(line_, "the count after // of " + block + " is not a whole number");
    if (declared && *declared != nfreq_) {
      fail(line_, block + " declares " + std::to_string(*declared) + " values, NFREQ is " +
                      std::to_string(nfreq_));
    }
    mode_ = Mode::values;
    values_ = slot;
    count_ = 0;
    // Room for NFREQ values at once where the input can hold them: a complete block then takes
    // the memory of its values and no more, and the room of a block cut short is never used
    // (nor, in pages, taken).
    const std::size_t nfreq = static_cast<std::size_t>(nfreq_), most = size_ / 2 + 1;
    values_->reserve(nfreq < most ? nfreq : most);
    block_ = block;
    block_line_ = line_;
    is_freq_ = kind.name == "FREQ";
    return true;
  }

  void end_block() {
    if (mode_ != Mode::values) return;
    mode_ = Mode::skip;
    if (count_ != nfreq_) {
      fail(block_line_, block_ + " holds " + std::to_string(count_) + " values, NFREQ is " +
                            std::to_string(nfreq_));
    }
  }

  void value_line(std::string_view line) {
    const char* p = line.data();
    const char* const end = p + line.size();
    auto separator = [](char c) { return c == ' ' || c == '\t' || c == ','; };
    for (;;) {
      while (p < end && separator(*p)) ++p;
      if (p == end) break;
      const char* const begin = p;
      double value = 0;
      p = scan_edi_number(begin, end, value);
      if (p == nullptr || (p < end && !separator(*p))) {
        const char* item_end = begin;
        while (item_end < end && !separator(*item_end)) ++item_end;
        fail(line_, quoted(std::string_view(begin, static_cast<std::size_t>(item_end - begin))) +
                        " in " + block_ + " is not a number");
      }
      if (is_freq_)
        check_frequency(value, std::string_view(begin, static_cast<std::size_t>(p - begin)));
      // Values beyond NFREQ are only counted, for the message at the block's end.
      if (count_++ < nfreq_) keep(value);
    }
  }

  // Keeps a value of the block. Where the room runs out (a file that grew after its length was
  // taken) it grows by doubling, but never beyond NFREQ values.
  void keep(double value) {
    if (values_->size() == values_->capacity()) {
      const std::size_t twice = 2 * values_->capacity();
      const std::size_t most = static_cast<std::size_t>(nfreq_);
      values_->reserve(twice < most ? twice : most);
    }
    values_->push_back(value);
  }

  void check_frequency(double value, std::string_view item) const {
    if (site_.is_empty(value)) fail(line_, "an EMPTY frequency in >FREQ");
    if (!(value > 0)) fail(line_, "the frequency " + quoted(item) + " is not above 0");
  }

  std::optional<double> angle(const Option& o, double limit, const char* what) const {
    const std::string_view text = trim(o.value);
    if (text.empty()) return std::nullopt;
    const auto value = parse_edi_angle(text);
    if (!value || *value < -limit || *value > limit) {
      fail(line_, o.key + "=" + quoted(text) + " is not " + what);
    }
    return value;
  }

  std::optional<double> number(const Option& o) const {
    const std::string_view text = trim(o.value);
    if (text.empty()) return std::nullopt;
    const auto value = parse_edi_number(text);
    if (!value) fail(line_, o.key + "=" + quoted(text) + " is not a number");
    return value;
  }

  void head_option(const Option& o) {
    if (o.key == "DATAID") {
      site_.dataid = std::string(trim(o.value));
    } else if (o.key == "LAT") {
      site_.lat = angle(o, 90, "a latitude");
    } else if (o.key == "LONG" || o.key == "LON") {
      site_.lon = angle(o, 360, "a longitude");
    } else if (o.key == "ELEV") {
      site_.elev = number(o);
    } else if (o.key == "EMPTY") {
      if (const auto value = number(o)) site_.empty = *value;
    }
  }

  void definemeas_option(const Option& o) {
    if (o.key == "REFLAT") {
      site_.ref_lat = angle(o, 90, "a latitude");
    } else if (o.key == "REFLONG" || o.key == "REFLON") {
      site_.ref_lon = angle(o, 360, "a longitude");
    } else if (o.key == "REFELEV") {
      site_.ref_elev = number(o);
    }
  }

  void mtsect_option(const Option& o) {
    if (o.key != "NFREQ") return;
    const auto n = parse_whole_number(trim(o.value));
    if (!n || *n < 1 || *n > 100000000) {
      fail(line_, "NFREQ=" + quoted(trim(o.value)) + " is not a whole number above 0");
    }
    nfreq_ = *n;
  }

  // Both parts of a response, or neither; a variance without them is passed over.
  void check_pair(Response& r, const ResponseBlocks& blocks) const {
    if (r.re.empty() != r.im.empty()) {
      const std::string re(blocks.re), im(blocks.im);
      const bool has_re = !r.re.empty();
      fail(seen_.at(has_re ? re : im),
           ">" + (has_re ? re : im) + " without >" + (has_re ? im : re));
    }
    if (r.re.empty()) r.var.clear();
  }

  std::string name_;
  std::size_t size_;
  int line_ = 0;
  Mode mode_ = Mode::skip;
  EdiSite site_;
  int mt_line_ = 0;       // the line of >=MTSECT; 0 before it
  int spectra_line_ = 0;  // the line of the first >=SPECTRASECT
  bool in_mt_ = false;
  long nfreq_ = 0;                   // 0 until NFREQ is read
  std::map<std::string, int> seen_;  // the blocks read, with their lines
  std::vector<double>* values_ = nullptr;
  long count_ = 0;  // the values of the block being read
  std::string block_;
  int block_line_ = 0;
  bool is_freq_ = false;
};

// Hands the lines to a reader until >END or the last line.
template <typename Lines>
EdiSite read_lines(Lines& lines, Reader& reader) {
  std::string_view line;
  while (lines.next(line) && reader.take(line)) {
  }
  return reader.finish();
}

}  // namespace

EdiSite read_edi_file(const std::string& path) {
  FileLines lines(path);
  Reader reader(path, lines.size());
  return read_lines(lines, reader);
}

EdiSite read_edi_text(std::string_view text, const std::string& name) {
  TextLines lines(text);
  Reader reader(name, text.size());
  return read_lines(lines, reader);
}

}  // namespace kelva::ediread
