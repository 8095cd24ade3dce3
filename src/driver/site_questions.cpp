#include "driver/site_questions.hpp"

#include <limits>

#include "console/pinput.hpp"
#include "textio/fixed_text.hpp"
#include "textio/path_names.hpp"

namespace kelva::driver {

float SiteQuestions::azimuth_for(const std::string& station, std::string_view shown) {
  before_(shown);
  float azimuth = 0.0f;
  console::rin(con_, "X-direction (deg from T.N.) for station " + textio::fixed(station, 6) + "?",
               azimuth);
  return azimuth;
}

std::string tf_file_by_pattern(const std::string& pattern, const std::string& data_file) {
  const std::string folder(textio::folder_part(data_file));
  std::string base(textio::base_name(data_file));
  if (const std::size_t type = base.rfind('.'); type != std::string::npos) base.resize(type);
  std::string name;
  for (const char c : pattern) {
    if (c == '%') {
      name += base;
    } else {
      name += c;
    }
  }
  return pattern.find('/') == std::string::npos ? folder + name : name;
}

section::TfDataFile SiteQuestions::read_tf_file(textio::InputFile& file, const std::string& name,
                                                const section::TfRequest& request,
                                                bool is_data_file) {
  try {
    tf_file_ = readers::read_data_file(file, request.station, request.plan, con_.print_level);
  } catch (const IoFailure& e) {
    return {nullptr, name, "", is_data_file, e};
  }
  return {&tf_file_, name, "", is_data_file, std::nullopt};
}

section::TfDataFile SiteQuestions::tf_data_file(const section::TfRequest& request) {
  if (pattern_) {
    const std::string name = tf_file_by_pattern(*pattern_, mt_file_.name());
    int status = refusal_ ? refusal_(name) : 0;
    if (status == 0) {
      tf_.in.read_at_open(std::numeric_limits<std::size_t>::max());
      try {
        status = tf_.in.open(name);
      } catch (const IoFailure& e) {
        return {nullptr, name, "", false, e};
      }
    }
    if (status != 0) {
      return {nullptr, name,
              "cannot open TF data file " + name + ": " + textio::open_error_text(status), false,
              std::nullopt};
    }
    tf_name_ = textio::padded(name, 80);
    return read_tf_file(tf_.in, name, request, false);
  }
  before_(request.shown);
  std::string& name = tf_name_;
  name = textio::padded(name, 80);
  if (gbdata_) name = textio::padded(name.substr(0, 6) + name.substr(7), 80);
  // An answer without a type is completed as the data-file question completes one, also when
  // the name offered has no type of its own (the first site's "stop").
  int attempts = 0;  // names that were tried
  tf_.in.read_at_open(std::numeric_limits<std::size_t>::max());
  const console::OpenEnd end = console::iofile(
      con_, "Give tf data filename (STOP to stop)", tf_, name, ".dat",
      [&](const std::string& path) {
        ++attempts;
        return refusal_ ? refusal_(path) : 0;
      });
  const std::string tried(textio::rstrip(name));
  name = textio::padded(name, 80);
  if (end == console::OpenEnd::stopped) {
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
  if (end == console::OpenEnd::no_file) return read_tf_file(mt_file_, tried, request, true);
  return read_tf_file(tf_.in, tried, request, false);
}

}  // namespace kelva::driver
