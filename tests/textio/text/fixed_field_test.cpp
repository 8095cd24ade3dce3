#include "textio/text/fixed_field.hpp"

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
      {"  45        ", 4, 0.0045f},  // no point: the last four digits are decimals
      {"  350       ", 1, 35.0f},
      {"         0.0", 1, 0.0f},
      {"            ", 4, 0.0f},  // all blank
      {"", 4, 0.0f},
      {" 4 8 . 5    ", 4, 48.5f},  // blanks anywhere are ignored
      {"1 2 . 5     ", 4, 12.5f},
      {"  -81.5", 4, -81.5f},
      {"-815000", 4, -81.5f},
      {"+12", 1, 1.2f},
      {"12+3", 4, 1.2f},  // a bare sign opens the exponent
      {"1.5d2", 4, 150.0f},
      {"1.5E-1", 4, 0.15f},
      {"15e1", 1, 15.0f},  // implied decimals, then the exponent
      {"2.5D+01", 4, 25.0f},
      {"1E-60", 4, 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_fixed_field(c.field, c.decimals), c.value) << "[" << c.field << "]";
  }
}

TEST(FixedField, AnyOtherCharacterMakesTheFieldUnreadable) {
  for (const char* field : {"  48.5N     ", "  48.5 #    ", "#48.5", "\t48.5", "1.5E", "1.5E+",
                            "1.5Q2", "4-8-5", "1.2.3", "-", " . ", "--1", "1E99"}) {
    EXPECT_FALSE(read_fixed_field(field, 4)) << "[" << field << "]";
  }
}

// What the station header's fields are read as, beside the number their text shows; the
// value is always read_fixed_field's.
TEST(FixedField, ExaminationTellsAReadingOtherThanTheTextFromOneAsWritten) {
  constexpr bool yes = true, no = false;
  const struct {
    const char* field;
    int decimals;
    std::optional<float> value, written;
    bool implied, inner;
  } cases[] = {
      // as written: a point, blanks only around the number, zero however written
      {"     48.5000", 4, 48.5f, 48.5f, no, no},
      {"  48.5      ", 4, 48.5f, 48.5f, no, no},
      {"48.", 4, 48.0f, 48.0f, no, no},
      {"  .5", 1, 0.5f, 0.5f, no, no},
      {"   1.5E2    ", 1, 150.0f, 150.0f, no, no},
      {"            ", 4, 0.0f, 0.0f, no, no},
      {"  0         ", 4, 0.0f, 0.0f, no, no},
      {"0000", 1, 0.0f, 0.0f, no, no},
      {"-0", 4, -0.0f, -0.0f, no, no},
      {"1E-60", 4, 0.0f, 0.0f, no, no},  // no point, but nothing for the decimals to change
      {"  296", 0, 296.0f, 296.0f, no, no},
      // implied decimals
      {"         296", 1, 29.6f, 296.0f, yes, no},
      {" -81", 4, -0.0081f, -81.0f, yes, no},
      {"+12", 1, 1.2f, 12.0f, yes, no},
      {"-1234567", 4, -123.4567f, -1234567.0f, yes, no},
      {"15e1", 1, 15.0f, 150.0f, yes, no},  // the decimals apply before the exponent
      {"12+3", 4, 1.2f, 12000.0f, yes, no},
      {"1E39", 1, 1e38f, std::nullopt, yes, no},  // as written beyond the largest float
      // blanks inside the number
      {" - 81.5", 4, -81.5f, -81.5f, no, yes},
      {"4 8.5", 4, 48.5f, 48.5f, no, yes},
      {"48.5 E1", 4, 485.0f, 485.0f, no, yes},
      {"0 0", 4, 0.0f, 0.0f, no, yes},
      {"  48 31 12  ", 4, 48.3112f, 483112.0f, yes, yes},
      {"- 81", 4, -0.0081f, -81.0f, yes, yes},
  };
  for (const auto& c : cases) {
    const FixedFieldReading r = examine_fixed_field(c.field, c.decimals);
    EXPECT_EQ(r.value, c.value) << "[" << c.field << "]";
    EXPECT_EQ(r.value, read_fixed_field(c.field, c.decimals)) << "[" << c.field << "]";
    EXPECT_EQ(r.written_value, c.written) << "[" << c.field << "]";
    EXPECT_EQ(r.implied_decimals, c.implied) << "[" << c.field << "]";
    EXPECT_EQ(r.inner_blanks, c.inner) << "[" << c.field << "]";
    EXPECT_EQ(r.read_otherwise_than_written(), c.implied || c.inner) << "[" << c.field << "]";
    EXPECT_EQ(r.fault, FieldFault::none) << "[" << c.field << "]";
  }
}

TEST(FixedField, ExaminationOfAnUnreadableFieldSaysWhyAndReadsNothingOtherwise) {
  const struct {
    const char* field;
    int decimals;
    FieldFault fault;
  } cases[] = {
      {"  48.5N     ", 4, FieldFault::not_a_number}, {"48.5 # GPS", 4, FieldFault::not_a_number},
      {"4 8 N", 4, FieldFault::not_a_number},        {"1.2.3", 4, FieldFault::not_a_number},
      {" - ", 4, FieldFault::not_a_number},          {"1.5E+", 4, FieldFault::not_a_number},
      {"1E99", 4, FieldFault::out_of_range},         {"-4.0E38", 1, FieldFault::out_of_range},
      {"1E40", 1, FieldFault::out_of_range},
  };
  for (const auto& c : cases) {
    const FixedFieldReading r = examine_fixed_field(c.field, c.decimals);
    EXPECT_FALSE(r.value) << "[" << c.field << "]";
    EXPECT_EQ(r.fault, c.fault) << "[" << c.field << "]";
    EXPECT_FALSE(r.read_otherwise_than_written()) << "[" << c.field << "]";
  }
}

}  // namespace
}  // namespace kelva::textio
