/*
 * Checks the sentence a run can give about its EDI files at any moment. expect() takes the list of
 * names, written() marks one by its index from 0, and left_behind() words what is still missing.
 */
#include "driver/edi_ledger.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelva::driver {
namespace {

std::vector<std::string> names(int n) {
  std::vector<std::string> all;
  for (int i = 1; i <= n; ++i) all.push_back("s" + std::to_string(i) + ".edi");
  return all;
}

TEST(EdiLedger, TellsWhatTheRunLeavesBehind) {
  EdiLedger ledger;
  EXPECT_FALSE(ledger.converting());
  EXPECT_EQ("no EDI file was written", ledger.left_behind());

  // The verb follows the number missing and the noun the total: "1 of 3 EDI files was", but "1 of
  // 1 EDI file was".
  ledger.expect(names(3));
  EXPECT_TRUE(ledger.converting());
  EXPECT_EQ("3 of 3 EDI files were not written (s1.edi s2.edi s3.edi)", ledger.left_behind());
  ledger.written(0);
  EXPECT_EQ("2 of 3 EDI files were not written (s2.edi s3.edi)", ledger.left_behind());
  ledger.written(1);
  EXPECT_EQ("1 of 3 EDI files was not written (s3.edi)", ledger.left_behind());
  ledger.written(2);
  EXPECT_EQ("all 3 EDI files were written", ledger.left_behind());

  EdiLedger one;
  one.expect(names(1));
  EXPECT_EQ("1 of 1 EDI file was not written (s1.edi)", one.left_behind());
  one.written(0);
  EXPECT_EQ("the EDI file was written", one.left_behind());

  // Expecting an empty list reads the same as expecting nothing.
  EdiLedger none;
  none.expect({});
  EXPECT_EQ("no EDI file was written", none.left_behind());
}

TEST(EdiLedger, NamesTheFirstTenNotWrittenAndCountsTheRest) {
  EdiLedger ledger;
  // 13 less the one written leaves 12; ten are named, s2 to s11, and 2 are counted.
  ledger.expect(names(13));
  ledger.written(0);
  EXPECT_EQ(
      "12 of 13 EDI files were not written (s2.edi s3.edi s4.edi s5.edi s6.edi s7.edi "
      "s8.edi s9.edi s10.edi s11.edi and 2 more)",
      ledger.left_behind());
}

// Files kept as they stood (--update) count as in place wherever they stand in the list.
TEST(EdiLedger, FilesInPlaceOutOfOrderAreNotNamed) {
  EdiLedger ledger;
  ledger.expect(names(14));
  // These indexes are s3, s6, s7 and s14. Ten remain, just as many as are named, so no "and more"
  // follows.
  for (const std::size_t i : {2u, 5u, 6u, 13u}) ledger.written(i);
  EXPECT_EQ(
      "10 of 14 EDI files were not written (s1.edi s2.edi s4.edi s5.edi s8.edi s9.edi "
      "s10.edi s11.edi s12.edi s13.edi)",
      ledger.left_behind());
  ledger.written(0);
  ledger.written(1);
  EXPECT_EQ(
      "8 of 14 EDI files were not written (s4.edi s5.edi s8.edi s9.edi s10.edi s11.edi "
      "s12.edi s13.edi)",
      ledger.left_behind());
  ledger.written(1);  // twice is once
  // Position 0 means that the text begins with this count: the repeated index did not lower it to
  // 7.
  EXPECT_EQ(0u, ledger.left_behind().find("8 of 14"));
}

}  // namespace
}  // namespace kelva::driver
