// kelva-read given what is no data file: a folder or an EDI file, named before anything is read.
#include "station/readers/input_kind.hpp"
#include "station/view/readview.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/path_names.hpp"
#include "usertext/console/iofile.hpp"

namespace kelva::readview {

// Hands over two forms of the name, the completed one and the one typed without its outer blanks.
// The message quotes the name that comes back in the result, so the user sees the one that was
// recognised.
std::optional<std::string> data_file_refusal(const std::string& data_file) {
  const std::string name = console::completed_name(data_file, ".dat");
  // A name of blanks alone gives npos, which substr would answer with an out_of_range exception;
  // the empty string is used instead.
  const std::size_t first = data_file.find_first_not_of(' ');
  const std::string as_given(
      first == std::string::npos ? "" : textio::rstrip(std::string_view(data_file).substr(first)));
  const std::optional<readers::NotADataFile> none = readers::not_a_data_file(name, as_given);
  if (!none) return std::nullopt;
  switch (none->kind) {
    case readers::InputKind::folder:
      return none->name + " is a folder, not a data file; give one of its data files: " +
             std::string(kProgramName) + " " + textio::folder_prefix(none->name) + "NAME.dat";
    case readers::InputKind::edi_file:
      return none->name +
             " is an EDI file, not a data file; kelva-plot draws EDI files: kelva-plot " +
             none->name;
  }
  return std::nullopt;
}

}  // namespace kelva::readview
