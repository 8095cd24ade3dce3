// The questions the conversion of a site may need answered: the azimuth of a station whose data
// file has none, and the site's TF data file, which is then read. On the run's own thread they
// are asked on the console, after every earlier site is put out and the site's own lines so far
// are shown; on a worker, where nothing may be asked, only a TF data file named by --tf-name is
// taken, and a question ends the conversion there, for the run's thread to convert the site
// again in its turn.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "driver/run_state.hpp"
#include "section/conversion.hpp"
#include "station/readers/data_file.hpp"
#include "usertext/console/console.hpp"
#include "usertext/console/iofile.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::driver {

/// The TF data file of the data file `data_file` by `pattern`: every "%d" stands for the data
/// file's folder ("." for one in the working folder), every other "%" for its base name without
/// its type (the part from its last "."); a pattern without a folder is taken in the data file's
/// folder, one with a folder as given. "%t.dat" gives "survey/site01t.dat" for
/// "survey/site01.dat", "%d/../tf/%t.dat" gives "raw/mt/../tf/site01t.dat" for
/// "raw/mt/site01.dat".
std::string tf_file_by_pattern(const std::string& pattern, const std::string& data_file);

/// The TF data file of a site named by `pattern`, opened on `file` (unless `refusal` turns the
/// name down) and read into `into` for `request`, its reads showing their lines at
/// `print_level`; on any thread. A name that does not open stops the site.
section::TfDataFile named_tf_file(const std::string& pattern, const std::string& data_file,
                                  const console::NameRefusal& refusal,
                                  const section::TfRequest& request,
                                  messages::PrintLevel print_level, textio::InputFile& file,
                                  readers::DataFile& into);

/// Asked on a worker: a question of the conversion, which only the run's thread may ask.
struct AnswerNeeded {};

/// The questions of a site converted on a worker: the TF data file of a pattern is read, any
/// question throws AnswerNeeded.
class WorkerQuestions final : public section::SiteQuestions {
 public:
  WorkerQuestions(const RunState& run, const console::NameRefusal& refusal,
                  const std::string& data_file, messages::PrintLevel print_level)
      : run_(run), refusal_(refusal), data_file_(data_file), print_level_(print_level) {}

  float azimuth_for(const std::string& station, std::string_view shown) override;
  section::TfDataFile tf_data_file(const section::TfRequest& request) override;

 private:
  const RunState& run_;
  const console::NameRefusal& refusal_;
  const std::string& data_file_;
  messages::PrintLevel print_level_;
  textio::InputFile tf_;
  readers::DataFile tf_file_;  // as read, for the conversion
};

/// The questions of a site converted on the run's own thread, asked on the console.
class ConsoleQuestions final : public section::SiteQuestions {
 public:
  /// Shows what must stand before a question of the site: the sites before it put out, then
  /// its own lines so far, `shown` the conversion's.
  using BeforeQuestion = std::function<void(std::string_view shown)>;

  /// `mt_file` is the site's MT data file, open; `tf_name` the TF data file question's default
  /// (blank-padded to 80 characters, or longer), which the answer replaces, so that it is the
  /// default of the next site's question. With GBDATA the seventh character of the default is
  /// removed before it is offered. `refusal` turns down a TF data file name that the run
  /// writes (a picture of --plot). With --tf-name the TF data file is named by it and not asked
  /// for.
  ConsoleQuestions(console::Console& con, const RunState& run, textio::InputFile& mt_file,
                   std::string& tf_name, const console::NameRefusal& refusal, BeforeQuestion before)
      : con_(con),
        run_(run),
        mt_file_(mt_file),
        tf_name_(tf_name),
        refusal_(refusal),
        before_(std::move(before)) {}

  float azimuth_for(const std::string& station, std::string_view shown) override;
  section::TfDataFile tf_data_file(const section::TfRequest& request) override;

 private:
  section::TfDataFile read(textio::InputFile& file, const std::string& name,
                           const section::TfRequest& request, bool is_data_file);

  console::Console& con_;
  const RunState& run_;
  textio::InputFile& mt_file_;
  textio::InputFile tf_in_;  // the TF data file asked for
  std::string& tf_name_;
  const console::NameRefusal& refusal_;
  BeforeQuestion before_;
  readers::DataFile tf_file_;  // as read, for the conversion
};

}  // namespace kelva::driver
