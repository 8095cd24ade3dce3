#include <gtest/gtest.h>

#include <string>

#include "edi/site_names.hpp"
#include "textio/fixed_text.hpp"

namespace kelva::edi {
namespace {

struct NameCase {
  const char* fin;
  const char* station;  // 6 characters
  const char* edi;
};

class SiteNamesTest : public testing::TestWithParam<NameCase> {};

TEST_P(SiteNamesTest, StationAndEdiName) {
  const NameCase& c = GetParam();
  const std::string fin = textio::fixed(c.fin, 80);
  EXPECT_EQ(c.station, station_name(fin));
  EXPECT_EQ(textio::fixed(c.edi, 80), edi_name(fin));
}

INSTANTIATE_TEST_SUITE_P(
    Names, SiteNamesTest,
    testing::Values(NameCase{"site01.dat", "site01", "site01.edi"},
                    NameCase{"ab.dat", "ab    ", "ab.edi"},
                    NameCase{"station12.dat", "statio", "station12.edi"},
                    // A directory part counts towards the six characters.
                    NameCase{"data/s1.dat", "data/s", "data/s1.edi"},
                    // Only the first "." ends the station name; the last four characters
                    // give way to ".edi", whatever they are.
                    NameCase{"s1.v2.dat", "s1    ", "s1.v2.edi"},
                    NameCase{"site01.txt", "site01", "site01.edi"},
                    NameCase{"x.d", "x     ", ".edi"}));

}  // namespace
}  // namespace kelva::edi
