// Which reader reads a type, what the head of its table says, and the default types.
#include "station/view/block_kinds.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelva::readview {
namespace {

TEST(BlockKinds, EachTypeGoesToTheReaderOfItsValues) {
  const struct {
    const char* type;
    Reader reader;
    const char* description;
  } cases[] = {
      {"RXY", Reader::mt, "apparent resistivity and phase"},
      {"SXY", Reader::mt, "apparent resistivity and phase"},  // any other code: nine values
      {"ABC", Reader::mt, "apparent resistivity and phase"},
      {"MXY", Reader::mt, "model apparent resistivity and phase"},
      {"RAV", Reader::mt, "Berdichevsky average of RXY and RYX"},
      {"RDE", Reader::mt, "determinant average of RXX, RXY, RYX and RYY"},
      {"REG", Reader::mt, "Eggers eigenstate response of larger modulus"},
      {"REM", Reader::mt, "Eggers eigenstate response, minus root"},
      {"REP", Reader::mt, "Eggers eigenstate response, plus root"},
      {"ZYX", Reader::tf, "impedance (ohm)"},
      {"TZY", Reader::tf, "vertical-field transfer function"},
      {"MZX", Reader::tf, "model vertical-field transfer function"},
      {"TXX", Reader::tf, "complex values"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reader_for(c.type), c.reader) << c.type;
    EXPECT_EQ(description(c.type, reader_for(c.type)), c.description) << c.type;
  }
  // The MT reader's dialogue sends MZX to the MT reader, which reads it as a model block.
  EXPECT_EQ(description("MZX", Reader::mt), "model apparent resistivity and phase");
}

TEST(BlockKinds, TheAveragesNameTheBlocksTheyAreFormedFrom) {
  EXPECT_EQ(formed_from("RAV"), "RXY and RYX");
  for (const char* code : {"RDE", "REG", "REM", "REP"}) {
    EXPECT_EQ(formed_from(code), "RXX, RXY, RYX and RYY") << code;
  }
  EXPECT_EQ(formed_from("RXY"), "");
}

TEST(BlockKinds, TheDefaultTypesKeepTheFileOrder) {
  using Codes = std::vector<std::string>;
  EXPECT_EQ(default_types({"TZX", "ZXY", "SIT", "RXY", "SXY", "MXY", "MZY", "RAV", "RYY"}),
            (Codes{"TZX", "ZXY", "RXY", "MXY", "MZY", "RYY"}));
  EXPECT_EQ(default_types({"ABC"}), Codes{});
}

}  // namespace
}  // namespace kelva::readview
