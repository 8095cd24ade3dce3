// The questions the conversion of a site may need answered, asked on the console: the azimuth of
// a station whose data file has none, and the site's TF data file, which it then reads. Before
// either is asked, every earlier site is put out and the site's own lines so far are shown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/iofile.hpp"
#include "driver/run_state.hpp"
#include "readers/data_file.hpp"
#include "section/conversion.hpp"

namespace kelva::driver {

class SiteQuestions final : public section::SiteQuestions {
 public:
  /// Shows what must stand before a question of the site: the sites before it put out, then
  /// its own lines so far, `shown` the conversion's.
  using BeforeQuestion = std::function<void(std::string_view shown)>;

  /// `mt_file` is the site's MT data file, open; `tf_name` the TF data file question's default
  /// (blank-padded to 80 characters, or longer), which the answer replaces, so that it is the
  /// default of the next site's question. With `gbdata` the seventh character of the default is
  /// removed before it is offered. `refusal` turns down a TF data file name that the run
  /// writes (a picture of --plot). With a `pattern` (--tf-name) the TF data file is named by it
  /// and not asked for.
  SiteQuestions(console::Console& con, bool gbdata, textio::InputFile& mt_file,
                std::string& tf_name, console::NameRefusal refusal,
                const std::optional<std::string>& pattern, BeforeQuestion before)
      : con_(con), gbdata_(gbdata), mt_file_(mt_file), tf_name_(tf_name),
        refusal_(std::move(refusal)), pattern_(pattern), before_(std::move(before)) {}

  float azimuth_for(const std::string& station, std::string_view shown) override;
  section::TfDataFile tf_data_file(const section::TfRequest& request) override;

 private:
  section::TfDataFile read_tf_file(textio::InputFile& file, const std::string& name,
                                   const section::TfRequest& request, bool is_data_file);

  console::Console& con_;
  bool gbdata_;
  textio::InputFile& mt_file_;
  console::Unit tf_{DATA_UNIT};
  std::string& tf_name_;
  console::NameRefusal refusal_;
  const std::optional<std::string>& pattern_;
  BeforeQuestion before_;
  readers::DataFile tf_file_;  // as read, for the conversion
};

/// The TF data file of the data file `data_file` by `pattern`: every "%" stands for the data
/// file's base name without its type (the part from its last "."); a pattern without a folder is
/// taken in the data file's folder, one with a folder as given. "%t.dat" gives
/// "survey/site01t.dat" for "survey/site01.dat".
std::string tf_file_by_pattern(const std::string& pattern, const std::string& data_file);

}  // namespace kelva::driver
