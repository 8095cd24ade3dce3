/*
 * Supplies what a site's conversion asks for, in one form for workers and one for the console.
 * Both go through named_tf_file when the run has a name pattern, so a name is built, refused and
 * opened alike in either. Without a pattern the worker form throws AnswerNeeded, while the console
 * form first calls `before_` and then asks. A successful answer points to reads kept in the
 * questions object, which must therefore live as long as the answer is used.
 */
#include "driver/site_questions.hpp"

#include <limits>

#include "textio/text/fixed_text.hpp"
#include "textio/text/path_names.hpp"
#include "usertext/console/pinput.hpp"

namespace kelva::driver {

namespace {

// The reads of `request` made of `file`, opened by `name`, into `into`; a file that cannot be
// read is a failure.
section::TfDataFile read_tf_file(textio::InputFile& file, const std::string& name,
                                 const section::TfRequest& request,
                                 messages::PrintLevel print_level, bool is_data_file,
                                 readers::DataFile& into) {
  try {
    into = readers::read_data_file(file, request.station, request.plan, print_level);
  } catch (const IoFailure& e) {
    // The failure is carried in the answer instead of thrown on, with a null pointer in place of
    // the reads.
    return {nullptr, name, "", is_data_file, e};
  }
  return {&into, name, "", is_data_file, std::nullopt};
}

}  // namespace

std::string tf_file_by_pattern(const std::string& pattern, const std::string& data_file) {
  const std::string folder(textio::folder_part(data_file));
  std::string base(textio::base_name(data_file));
  // Only the last type goes: "site01.v2.dat" leaves "site01.v2", and a name without a dot stays
  // whole.
  if (const std::size_t type = base.rfind('.'); type != std::string::npos) base.resize(type);
  std::string name;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      // "%d" is tested first, so the base name can never be followed directly by a "d" of the
      // pattern: "%d.dat" begins with the folder. A "%" at the very end gives the base name.
      name += pattern[i];
    } else if (i + 1 < pattern.size() && pattern[i + 1] == 'd') {
      name += textio::folder_of(data_file);  // "." for a data file in the working folder
      ++i;
    } else {
      name += base;
    }
  }
  // Joined without a slash of its own, so `folder` must bring the one it needs.
  return pattern.find('/') == std::string::npos ? folder + name : name;
}

section::TfDataFile named_tf_file(const std::string& pattern, const std::string& data_file,
                                  const console::NameRefusal& refusal,
                                  const section::TfRequest& request,
                                  messages::PrintLevel print_level, textio::InputFile& file,
                                  readers::DataFile& into) {
  const std::string name = tf_file_by_pattern(pattern, data_file);
  // Asked before the open, so a refused name is never opened. An empty `refusal` turns nothing
  // down.
  int status = refusal ? refusal(name) : 0;
  if (status == 0) {
    file.read_at_open(std::numeric_limits<std::size_t>::max());  // the reads take it all
    try {
      status = file.open(name);
    } catch (const IoFailure& e) {
      return {nullptr, name, "", false, e};
    }
  }
  if (status != 0) {
    // A refusal and a failed open both end here, with a cause in words and no IoFailure; a thrown
    // failure is returned the other way round.
    return {nullptr, name,
            "cannot open TF data file " + name + ": " + textio::open_error_text(status), false,
            std::nullopt};
  }
  return read_tf_file(file, name, request, print_level, false, into);
}

float WorkerQuestions::azimuth_for(const std::string&, std::string_view) { throw AnswerNeeded{}; }

section::TfDataFile WorkerQuestions::tf_data_file(const section::TfRequest& request) {
  if (!run_.tf_name_pattern) throw AnswerNeeded{};
  return named_tf_file(*run_.tf_name_pattern, data_file_, refusal_, request, print_level_, tf_,
                       tf_file_);
}

float ConsoleQuestions::azimuth_for(const std::string& station, std::string_view shown) {
  // Called before the prompt, so that the lines due earlier stand above the question.
  before_(shown);
  float azimuth = 0.0f;
  console::rin(con_, "X-direction (deg from T.N.) for station " + textio::fixed(station, 6) + "?",
               azimuth);
  return azimuth;
}

section::TfDataFile ConsoleQuestions::read(textio::InputFile& file, const std::string& name,
                                           const section::TfRequest& request, bool is_data_file) {
  // Each read replaces `tf_file_`, so an earlier answer of this object then points to the new
  // reads.
  return read_tf_file(file, name, request, con_.print_level, is_data_file, tf_file_);
}

section::TfDataFile ConsoleQuestions::tf_data_file(const section::TfRequest& request) {
  if (run_.tf_name_pattern) {
    return named_tf_file(*run_.tf_name_pattern, mt_file_.name(), refusal_, request,
                         con_.print_level, tf_in_, tf_file_);
  }
  before_(request.shown);
  std::string& name = tf_name_;
  // Padding comes first because substr(7) throws on a name shorter than 7 characters.
  name = textio::padded(name, 80);
  // "site012.dat" becomes "site01.dat", padded again since one character is gone. The change is
  // made in the run's own default, not in a copy.
  if (run_.settings.gbdata) name = textio::padded(name.substr(0, 6) + name.substr(7), 80);
  // An answer without a type is completed as the data-file question completes one, also when
  // the name offered has no type of its own (the first site's "stop").
  int attempts = 0;                                              // names that were tried
  tf_in_.read_at_open(std::numeric_limits<std::size_t>::max());  // the reads take it all
  const console::OpenEnd end = console::iofile(con_, "Give tf data filename (STOP to stop)", tf_in_,
                                               name, ".dat", [&](const std::string& path) {
                                                 // Counted before the refusal is asked, so refused
                                                 // names count as tries too.
                                                 ++attempts;
                                                 return refusal_ ? refusal_(path) : 0;
                                               });
  const std::string tried(textio::rstrip(name));
  // The answer is the next site's default, so it is brought back to the width that default must
  // have.
  name = textio::padded(name, 80);
  if (end == console::OpenEnd::stopped) {
    // The question can end as stopped in two ways; a full count of tries is reported as names that
    // would not open, a smaller one as an answered STOP.
    if (attempts == console::kOpenAttempts) {
      return {nullptr, tried,
              "no TF data file for " + mt_file_.name() + " could be opened (" +
                  std::to_string(attempts) + " names tried, the last " + tried + ")",
              false, std::nullopt};
    }
    return {nullptr, tried,
            "the TF data file question for " + mt_file_.name() + " was answered STOP", false,
            std::nullopt};
  }
  // The name NULL opens nothing: the reads of the site go on in its MT data file.
  if (end == console::OpenEnd::no_file) return read(mt_file_, tried, request, true);
  return read(tf_in_, tried, request, false);
}

}  // namespace kelva::driver
