// The EDI reader and the picture together: any bytes are either turned down by the reader with
// a line and a reason, or drawn, under one of a few sets of options, as a picture whose numbers
// are all finite (the number writers throw for any other, which ends the run as a finding),
// and put on a survey page with its map. A file of the same bytes must read as the text does.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "edi/read/ediread.hpp"
#include "fuzz_support.hpp"
#include "plot/site_picture.hpp"
#include "plot/survey_page.hpp"
#include "plot/title_text.hpp"
#include "textio/files/outcome.hpp"

namespace {

using namespace kelva;

plot::PictureOptions options_of(unsigned char pick) {
  plot::PictureOptions options;
  options.no_diagonal = (pick & 1) != 0;
  options.page_values = true;  // the survey page below shows them
  switch ((pick >> 1) % 4) {
    case 1:
      options.period_range = plot::ValueRange{1e-3, 1e3};
      options.rho_range = plot::ValueRange{1, 1e4};
      options.phase_range = plot::ValueRange{0, 90};
      options.tipper_range = plot::ValueRange{-0.5, 0.5};
      break;
    case 2:
      options.period_range = plot::ValueRange{5e-324, 1.7e308};
      options.rho_range = plot::ValueRange{1, 1.000001};
      options.tipper_range = plot::ValueRange{-1.7e308, 1.7e308};
      break;
    case 3:
      options.phase_range = plot::ValueRange{-1e300, 1e300};
      options.tipper_range = plot::ValueRange{0, 1e-299};
      break;
    default: break;
  }
  return options;
}

// What a read gave, to compare the two ways of reading.
std::string outcome_of(const ediread::EdiSite& site) {
  return site.dataid + " " + std::to_string(site.freq.size()) + " " +
         std::to_string(site.z[ediread::xy].re.size()) + " " +
         std::to_string(site.rho_phase[ediread::yx].phase.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string from_text, from_file;
  ediread::EdiSite site;
  bool read = false;
  try {
    site = ediread::read_edi_text(text, "fuzz.edi");
    from_text = outcome_of(site);
    read = true;
  } catch (const ediread::EdiError& e) {
    from_text = std::to_string(e.line) + ": " + e.reason;
  }
  const std::string path = fuzz::scratch_dir() + "/fuzz.edi";
  fuzz::write_file(path, text);
  try {
    from_file = outcome_of(ediread::read_edi_file(path));
  } catch (const ediread::EdiError& e) {
    from_file = std::to_string(e.line) + ": " + e.reason;
  }
  if (from_text != from_file) std::abort();  // a file must read as its bytes do
  if (!read) return 0;

  plot::PictureText picture;
  const plot::PictureSize picture_size =
      plot::append_site_picture(picture, site, "fuzz", options_of(size > 0 ? data[size - 1] : 0));
  plot::SurveySite entry;
  entry.picture = "fuzz.svg";
  entry.edi_file = "fuzz.edi";
  entry.site.name = plot::site_name(site, "fuzz");
  entry.site.position = plot::site_position(site);
  entry.site.width = picture_size.width;
  entry.site.height = picture_size.height;
  entry.site.page = picture_size.page;
  plot::SurveyPageOptions along;
  along.profile = {entry.site.name, "fuzz"};
  (void)plot::survey_page({entry, entry});
  (void)plot::survey_page({entry, entry}, along);
  return 0;
}
