// The questions the conversion of a site may need answered, asked on the console: the azimuth of
// a station whose data file has none, and the site's TF data file.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "console/console.hpp"
#include "console/iofile.hpp"
#include "section/conversion.hpp"

namespace kelva::driver {

class SiteQuestions final : public section::SiteQuestions {
 public:
  /// `mt_file` is the site's MT data file; `tf` the unit for its TF data file; `tf_name` the TF
  /// data file question's default (blank-padded to 80 characters, or longer), which the answer
  /// replaces, so that it is the default of the next site's question. With `gbdata` the seventh
  /// character of the default is removed before it is offered.
  /// `refusal` turns down a TF data file name that the run writes (a picture of --plot). With a
  /// `pattern` (--tf-name) the TF data file is named by it and not asked for.
  SiteQuestions(console::Console& con, bool gbdata, textio::InputFile& mt_file, console::Unit& tf,
                std::string& tf_name, std::function<int(const std::string&)> refusal,
                const std::optional<std::string>& pattern)
      : con_(con), gbdata_(gbdata), mt_file_(mt_file), tf_(tf), tf_name_(tf_name),
        refusal_(std::move(refusal)), pattern_(pattern) {}

  float azimuth_for(const std::string& station) override;
  section::TfDataFile tf_data_file() override;

 private:
  console::Console& con_;
  bool gbdata_;
  textio::InputFile& mt_file_;
  console::Unit& tf_;
  std::string& tf_name_;
  std::function<int(const std::string&)> refusal_;
  const std::optional<std::string>& pattern_;
};

/// The TF data file of the data file `data_file` by `pattern`: every "%" stands for the data
/// file's base name without its type (the part from its last "."); a pattern without a folder is
/// taken in the data file's folder, one with a folder as given. "%t.dat" gives
/// "survey/site01t.dat" for "survey/site01.dat".
std::string tf_file_by_pattern(const std::string& pattern, const std::string& data_file);

}  // namespace kelva::driver
