// Damaged and extreme EDI files: each one is either turned down with its line and reason, or
// drawn as a picture without a number that is not finite; nothing else may happen.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "edi/read/ediread.hpp"
#include "plot/site_picture.hpp"
#include "plot_fixture.hpp"

namespace kelva::plot {
namespace {

// Values that stress the arithmetic, put in place of the numbers of a good file.
const char* const kExtremes[] = {"0",       "-0",     "1e-320",  "5e-324", "1.7976931348623157e308",
                                 "-1e308",  "1e300",  "1e-300",  "1.0E32", "0.1000000E+33",
                                 "-999",    "1e200",  "3",       "-3",     "1e-307",
                                 "-2e-308", "1e-323", "4.9e-324"};

// Options of a report, some with ranges far from the values.
PictureOptions options_for(std::mt19937_64& random) {
  PictureOptions options;
  const int pick = std::uniform_int_distribution<int>(0, 3)(random);
  options.no_diagonal = pick == 1;
  if (pick == 2) {
    options.period_range = ValueRange{0.05, 0.5};
    options.rho_range = ValueRange{1e-300, 1e-299};
    options.phase_range = ValueRange{-1e300, 1e300};
    options.tipper_range = ValueRange{0, 3e-300};
  } else if (pick == 3) {
    options.period_range = ValueRange{1e-300, 1e300};
    options.rho_range = ValueRange{1, 1.0000001};
    options.tipper_range = ValueRange{-1.7e308, 1.7e308};
  }
  return options;
}

std::string damaged(const std::string& good, std::mt19937_64& random) {
  std::string text = good;
  std::uniform_int_distribution<std::size_t> at(0, text.size() - 1);
  const int how = std::uniform_int_distribution<int>(0, 3)(random);
  if (how == 0) {  // a byte changed
    text[at(random)] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
  } else if (how == 1) {  // a piece dropped
    const std::size_t from = at(random);
    text.erase(from, std::uniform_int_distribution<std::size_t>(1, 40)(random));
  } else {  // numbers made extreme
    std::size_t pos = 0;
    while ((pos = text.find_first_of("0123456789", pos)) != std::string::npos) {
      const std::size_t end = text.find_first_of(" \n", pos);
      const bool is_value =
          pos > 0 && (text[pos - 1] == ' ' || text[pos - 1] == '\n' || text[pos - 1] == '-');
      if (is_value && std::uniform_int_distribution<int>(0, 2)(random) == 0) {
        const std::string value = kExtremes[std::uniform_int_distribution<std::size_t>(
            0, std::size(kExtremes) - 1)(random)];
        const std::size_t begin = text[pos - 1] == '-' ? pos - 1 : pos;
        text.replace(begin, end - begin, value);
        pos = begin + value.size();
      } else {
        pos = end == std::string::npos ? text.size() : end;
      }
    }
  }
  return text;
}

TEST(Robustness, DamagedFilesAreTurnedDownOrDrawnFinite) {
  std::mt19937_64 random(11);
  const std::string good = small_edi(true);
  int drawn = 0, turned_down = 0;
  for (int n = 0; n < 3000; ++n) {
    const std::string text = damaged(good, random);
    ediread::EdiSite site;
    try {
      site = ediread::read_edi_text(text, "damaged.edi");
    } catch (const ediread::EdiError& e) {
      EXPECT_GE(e.line, 1);
      EXPECT_FALSE(e.reason.empty());
      ++turned_down;
      continue;
    }
    PictureText out;
    const PictureOptions options = options_for(random);
    ASSERT_NO_THROW(append_site_picture(out, site, "damaged", options)) << text;
    const std::string svg(out.view());
    for (const char* bad : {"nan", "inf", "NaN", "Inf"}) {
      ASSERT_EQ(svg.find(bad), std::string::npos) << text;
    }
    if (drawn++ % 300 == 0) expect_well_formed_text(svg);
  }
  EXPECT_GT(drawn, 100);
  EXPECT_GT(turned_down, 100);
}

}  // namespace
}  // namespace kelva::plot
