// The text of a table's values: the readers' missing mark, else the shortest decimal.
#include "station/view/value_text.hpp"

#include <gtest/gtest.h>

namespace kelva::readview {
namespace {

TEST(ValueText, TheMissingMarkOfTheReadersIsShownAsTheTablesMark) {
  EXPECT_EQ(value_text(-999.0f, "missing"), "missing");
  EXPECT_EQ(value_text(-999.0f, ""), "");
  EXPECT_EQ(value_text(-999.5f, ""), "-999.5");
  EXPECT_EQ(value_text(-9999.0f, ""), "-9999");
}

}  // namespace
}  // namespace kelva::readview
