#include "driver/site_questions.hpp"

#include "console/pinput.hpp"
#include "textio/fixed_text.hpp"

namespace kelva::driver {

float SiteQuestions::azimuth_for(const std::string& station) {
  float azimuth = 0.0f;
  console::rin(con_, "X-direction (deg from T.N.) for station " + textio::fixed(station, 6) + "?",
               azimuth);
  return azimuth;
}

section::TfDataFile SiteQuestions::tf_data_file() {
  std::string& name = tf_name_;
  name = textio::fixed(name, 80);
  if (gbdata_) name = textio::fixed(name.substr(0, 6) + name.substr(7), 80);
  // An answer without a type is completed as the data-file question completes one, also when
  // the name offered has no type of its own (the first site's "stop").
  const int rc =
      console::iofile(con_, 2, "Give tf data filename (STOP to stop)", tf_, name, ".dat", refusal_);
  name = textio::fixed(name, 80);
  if (rc == 1) return {};
  // The name NULL opens nothing: the reads of the site go on in its MT data file.
  textio::InputFile* file = tf_.in.is_open() ? &tf_.in : &mt_file_;
  return {file, std::string(textio::rstrip(name))};
}

}  // namespace kelva::driver
