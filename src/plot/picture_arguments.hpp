// The picture options that kelva and kelva-plot share, --format, --dpi and --profile: their
// values read, and how they go with the rest of a command line, alike in both programs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plot/picture_format.hpp"

namespace kelva::plot {

/// The picture options of a command line, as given.
struct PictureArguments {
  std::optional<PictureFormat> format;              // --format
  std::optional<int> dpi;                           // --dpi
  std::optional<std::vector<std::string>> profile;  // --profile: site names in order

  /// The format asked for: SVG unless another is given.
  PictureFormat picture_format() const { return format.value_or(PictureFormat::svg); }
};

/// Each takes the value of its option into `arguments`, or gives the usage error, naming the
/// option as `typed`: "option '--format' needs svg, png or pdf, not 'gif'", "option '--dpi'
/// needs a resolution from 10 to 600 dpi, not '72.5'", "option '--profile' needs the names of
/// sites with a comma between two (SITE,SITE,...), not 'A,,B'". The last of each counts.
std::optional<std::string> take_format(const std::string& typed, const std::string& value,
                                       PictureArguments& arguments);
std::optional<std::string> take_dpi(const std::string& typed, const std::string& value,
                                    PictureArguments& arguments);
std::optional<std::string> take_profile(const std::string& typed, const std::string& value,
                                        PictureArguments& arguments);

/// Why the options given cannot be used as they stand, or nothing: "option '--format' is for
/// pictures: give --plot or --survey too" (kelva's, where `pictures` is false), "option '--dpi'
/// is for PNG pictures: give --format=png too", "option '--profile' is for a survey page: give
/// --survey too" (`survey`: the command line asks for one).
std::optional<std::string> arguments_fault(const PictureArguments& arguments, bool pictures,
                                           bool survey);

}  // namespace kelva::plot
