/*
 * Cuts a data-file name down to a fixed-width station name or EDI file name.
 */
#include "edi/site_names.hpp"

#include "textio/fixed_text.hpp"

namespace kelva::edi {

std::string station_name(std::string_view fin) {
  return textio::fixed(fin.substr(0, fin.find('.')), 6);
}

std::string edi_name(std::string_view fin) {
  std::string_view stem = textio::rstrip(fin);
  // A stem under four characters becomes empty, since remove_suffix must not exceed the size.
  stem.remove_suffix(stem.size() < 4 ? stem.size() : 4);
  return textio::fixed(std::string(stem) + ".edi", 80);
}

}  // namespace kelva::edi
