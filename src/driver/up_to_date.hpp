// --update: the sites whose EDI file stands up to date are kept as they stand and not converted.
// Up to date is what make would say, and more: the file is newer than each input of its site
// (its data file, its TF data file of --tf-name, the settings file), compared to the
// nanosecond; it holds an MT section with impedances; and it is what this run would write for
// the site but for its date line and its MT section, so that its head, its information block
// and its measurement identifiers (which follow the site's place in the list) are those of
// this run.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "driver/run_state.hpp"
#include "textio/files/outcome.hpp"

namespace kelva::driver {

/// Whether `text`, an EDI file, is what `without_section` (the file this run writes for its
/// site without an MT section) becomes with one: the same head, information block and
/// measurement definitions, the text of their date line aside, then an MT section that holds
/// impedances, and the end mark.
bool is_current_edi_text(std::string_view text, std::string_view without_section);

/// Whether a file last changed at `output_ns` is newer than one changed at `input_ns`: strictly,
/// so that an input changed within the same tick of the file system's clock counts as changed.
inline bool newer_than(long long output_ns, long long input_ns) { return output_ns > input_ns; }

/// Reads the whole file `path` into `bytes`; gives 0, or the errno of the failure.
int read_whole_file(const std::string& path, std::string& bytes);

/// Reads the EDI file `path` whole into `text`: nothing, or the failure that names it ("cannot
/// read EDI file site01.edi: Permission denied").
std::optional<IoFailure> read_edi_file(const std::string& path, std::string& text);

/// Whether the EDI file `path` holds what a site short of its data would lose if it were
/// replaced: an MT section, or with `impedances` an MT section with impedances. A file that
/// cannot be read is taken to hold it, and is kept.
bool edi_file_holds(const std::string& path, bool impedances);

/// Whether the picture `path` stands and is not older than its EDI file, changed at `edi_ns`.
bool picture_up_to_date(const std::string& path, long long edi_ns);

/// Marks every site of the list whose EDI file stands up to date (`up_to_date`), after the
/// passes that work out its information block and measurement definitions; gives how many.
/// Reads the EDI files whose times say they may be. Throws IoFailure when one of them cannot
/// be read.
std::size_t mark_up_to_date(RunState& run);

}  // namespace kelva::driver
