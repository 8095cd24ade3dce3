#include "station/readers/station_names.hpp"

#include <gtest/gtest.h>

#include <string>

#include "textio/text/fixed_text.hpp"

namespace kelva::readers {
namespace {

TEST(StationName, IsTheBaseNameBeforeItsFirstPointCutToSix) {
  const struct {
    const char* name;
    const char* station;
  } cases[] = {
      {"site01.dat", "site01"},
      {"ab.dat", "ab    "},
      {"station12.dat", "statio"},
      {"s1.v2.dat", "s1    "},
      {"site01", "site01"},
      {"SIT01.tf", "SIT01 "},
      // the folder does not count
      {"data/s1.dat", "s1    "},
      {"./S00001.dat", "S00001"},
      {"survey/site01.dat", "site01"},
      {"a.b/c.dat", "c     "},
      {"/abs/path/KAPU001.dat", "KAPU00"},
      // never cut inside a UTF-8 character: é and ø are two bytes each
      {"sit\xC3\xA9"
       "01.dat",
       "sit\xC3\xA9"
       "0"},
      {"sit\xC3\xA9\xC3\xA9"
       "1.dat",
       "sit\xC3\xA9 "},
      {"s\xC3\xB8\xC3\xB8\xC3\xB8.dat", "s\xC3\xB8\xC3\xB8 "},
      {"\xE2\x82\xAC\xE2\x82\xAC"
       "1.dat",
       "\xE2\x82\xAC\xE2\x82\xAC"},
      {"long/a\xF0\x9F\x98\x80"
       "b.dat",
       "a\xF0\x9F\x98\x80"
       "b"},
      {"abcd\xF0\x9F\x98\x80.dat", "abcd  "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.station, station_name(textio::fixed(c.name, 80))) << c.name;
  }
}

TEST(StationName, TheDialoguesKeepTheirOwnRules) {
  // The MT reader's: after the last "/" among the first n characters.
  EXPECT_EQ("sit001", mt_dialogue_station("data/sit001.dat", 11));
  EXPECT_EQ("ab.dat", mt_dialogue_station("ab.dat", 6));
  // The TF reader's: after the first ":", else the first "]", else all of it.
  EXPECT_EQ("site01", tf_dialogue_station("vol:site01.dat"));
  EXPECT_EQ("ab.dat", tf_dialogue_station("[dir]ab.dat"));
  EXPECT_EQ("data/s", tf_dialogue_station("data/s1.dat"));
  // Both cut as station_name cuts.
  EXPECT_EQ("abc\xC3\xA9 ", mt_dialogue_station("abc\xC3\xA9\xC3\xA9\xC3\xA9", 9));
  EXPECT_EQ("abcde ", tf_dialogue_station("v:abcde\xC3\xB8"));
}

}  // namespace
}  // namespace kelva::readers
