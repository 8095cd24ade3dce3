/*
 * Reads the values of the picture options into a PictureArguments, then checks how those options
 * go together. Each take function returns nothing on success or the usage error, and sets its
 * field only once the whole value has been accepted, so a refused value leaves the field as it
 * was. arguments_fault goes by which fields are set, so it must run after the last option has been
 * taken.
 */
#include "plot/picture_arguments.hpp"

namespace kelva::plot {

std::optional<std::string> take_format(const std::string& typed, const std::string& value,
                                       PictureArguments& arguments) {
  const std::optional<PictureFormat> format = format_named(value);
  if (!format) return "option '" + typed + "' needs svg, png or pdf, not '" + value + "'";
  arguments.format = *format;
  return std::nullopt;
}

std::optional<std::string> take_dpi(const std::string& typed, const std::string& value,
                                    PictureArguments& arguments) {
  // Digits alone: "150", never "1.5e2" or " 150", and few enough that the sum cannot overflow.
  int dpi = 0;
  // The empty text needs its own test: find_first_not_of gives npos for it, just as for digits
  // alone.
  const bool digits = !value.empty() && value.size() <= 4 &&
                      value.find_first_not_of("0123456789") == std::string::npos;
  if (digits) {
    for (const char c : value) dpi = dpi * 10 + (c - '0');
  }
  // Leading zeros count as digits: "0150" is taken as 150, while "0009" is 9 and refused as below
  // the least.
  if (!digits || dpi < kLeastDpi || dpi > kMostDpi) {
    return "option '" + typed + "' needs a resolution from " + std::to_string(kLeastDpi) + " to " +
           std::to_string(kMostDpi) + " dpi, not '" + value + "'";
  }
  arguments.dpi = dpi;
  return std::nullopt;
}

std::optional<std::string> take_profile(const std::string& typed, const std::string& value,
                                        PictureArguments& arguments) {
  std::vector<std::string> names;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t comma = value.find(',', begin);
    const std::size_t end = comma == std::string::npos ? value.size() : comma;
    // An empty name ends where it begins: in "A,,B" the second search starts at 2 and finds the
    // comma there. A trailing comma, as in "A,", leaves begin at the text's end and is refused
    // here too.
    if (end == begin) {
      return "option '" + typed +
             "' needs the names of sites with a comma between two (SITE,SITE,...), not '" + value +
             "'";
    }
    names.push_back(value.substr(begin, end - begin));
    if (comma == std::string::npos) break;
    begin = comma + 1;
  }
  arguments.profile = std::move(names);
  return std::nullopt;
}

std::optional<std::string> arguments_fault(const PictureArguments& arguments, bool pictures,
                                           bool survey) {
  if (!pictures) {
    const char* given = arguments.format    ? "--format"
                        : arguments.dpi     ? "--dpi"
                        : arguments.profile ? "--profile"
                                            : nullptr;
    if (given != nullptr) {
      return "option '" + std::string(given) + "' is for pictures: give --plot or --survey too";
    }
  }
  // Without --format, picture_format() is SVG, so --dpi alone is refused as well.
  if (arguments.dpi && arguments.picture_format() != PictureFormat::png) {
    return std::string("option '--dpi' is for PNG pictures: give --format=png too");
  }
  if (arguments.profile && !survey) {
    return std::string("option '--profile' is for a survey page: give --survey too");
  }
  return std::nullopt;
}

}  // namespace kelva::plot
