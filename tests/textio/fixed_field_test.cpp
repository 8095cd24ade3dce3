#include "textio/fixed_field.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace kelva::textio {
namespace {

struct FieldCase {
  const char* field;
  int decimals;
  std::optional<float> value;
};

TEST(FixedField, ReadsTheFieldsOfTheStationHeader) {
  const FieldCase cases[] = {
      {"     48.5000", 4, 48.5f},
      {"    -81.5000", 4, -81.5f},
      {"  45        ", 4, 0.0045f},    // no point: the last four digits are decimals
      {"  350       ", 1, 35.0f},
      {"         0.0", 1, 0.0f},
      {"            ", 4, 0.0f},       // all blank
      {"", 4, 0.0f},
      {" 4 8 . 5    ", 4, 48.5f},      // blanks anywhere are ignored
      {"1 2 . 5     ", 4, 12.5f},
      {"  -81.5", 4, -81.5f},
      {"-815000", 4, -81.5f},
      {"+12", 1, 1.2f},
      {"12+3", 4, 1.2f},               // a bare sign opens the exponent
      {"1.5d2", 4, 150.0f},
      {"1.5E-1", 4, 0.15f},
      {"15e1", 1, 15.0f},              // implied decimals, then the exponent
      {"2.5D+01", 4, 25.0f},
      {"1E-60", 4, 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_fixed_field(c.field, c.decimals), c.value) << "[" << c.field << "]";
  }
}

TEST(FixedField, AnyOtherCharacterMakesTheFieldUnreadable) {
  for (const char* field : {"  48.5N     ", "  48.5 #    ", "#48.5", "\t48.5", "1.5E",
                            "1.5E+", "1.5Q2", "4-8-5", "1.2.3", "-", " . ", "--1", "1E99"}) {
    EXPECT_FALSE(read_fixed_field(field, 4)) << "[" << field << "]";
  }
}

}  // namespace
}  // namespace kelva::textio
