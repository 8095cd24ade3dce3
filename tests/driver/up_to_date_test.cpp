#include "driver/up_to_date.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kelva::driver {
namespace {

// The file this run writes without an MT section, in short: the date line, the information
// block naming the data file, the measurement identifiers of the site's place and the end.
const std::string kOwn =
    ">HEAD\nDATAID=\"site02\"\n>INFO\ndate : Fri Dec 25 07:38:18 2026\nsite02.dat\n"
    ">=DEFINEMEAS\n>EMEAS ID=0021.001 CHTYPE=EX\n  \n>END\n";
const std::string kSection =
    " \n>=MTSECT\nNFREQ=    1\n>ZXYR  //    1\n   2.336848    \n>TXR.EXP //    1\n   0.1\n";

std::string replaced(std::string text, const std::string& what, const std::string& with) {
  text.replace(text.find(what), what.size(), with);
  return text;
}

// What the run writes, with an MT section, its date aside.
std::string written(const std::string& date = "Fri Dec 25 07:38:18 2026") {
  return replaced(replaced(kOwn, ">END\n", kSection + ">END\n"), "Fri Dec 25 07:38:18 2026", date);
}

TEST(CurrentEdiText, IsTheFileOfTheRunButForItsDateLine) {
  EXPECT_TRUE(is_current_edi_text(written(), kOwn));
  EXPECT_TRUE(is_current_edi_text(written("Mon Jan  4 10:00:00 2027"), kOwn));
  EXPECT_TRUE(is_current_edi_text(written("a date of another length"), kOwn));
}

// Each of these would not be the file a full run writes now, or holds no data.
TEST(CurrentEdiText, IsNotAFileOfAnotherPlaceNameOrContent) {
  const struct {
    std::string text;
    const char* why;
  } cases[] = {
      {replaced(written(), "0021.001", "0011.001"), "written for another place in the list"},
      {replaced(written(), "site02.dat", "./site02.dat"), "its data file named otherwise"},
      {replaced(written(), "DATAID=\"site02\"", "DATAID=\"SITE02\""), "another head"},
      {kOwn, "no MT section"},
      {replaced(written(), ">ZXYR", ">TXR.EXP"), "an MT section without impedances"},
      {written().substr(0, written().size() - 5), "cut before its end"},
      {written().substr(0, kOwn.size() - 20), "cut inside its measurements"},
      {"", "empty"},
      {replaced(written(), "date : ", "date:"), "without its date line"},
  };
  for (const auto& c : cases) EXPECT_FALSE(is_current_edi_text(c.text, kOwn)) << c.why;
}

TEST(NewerThan, IsStrictToTheNanosecond) {
  EXPECT_TRUE(newer_than(1'000'000'001, 1'000'000'000));
  EXPECT_FALSE(newer_than(1'000'000'000, 1'000'000'000));  // within one tick: changed
  EXPECT_FALSE(newer_than(1'000'000'000, 1'000'000'001));
}

}  // namespace
}  // namespace kelva::driver
