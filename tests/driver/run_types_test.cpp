/*
 * Checks which response type names response_types gives, and in what order, by running one
 * parameterized test over a table of flag settings and expected lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/run_types.hpp"

namespace kelva::driver {
namespace {

struct TypesCase {
  // Filled by position: {true, false, true, ...} sets gbdata and tfdata but not modeldata.
  bool gbdata, modeldata, tfdata;
  std::vector<std::string> types;
};

class ResponseTypesTest : public testing::TestWithParam<TypesCase> {};

TEST_P(ResponseTypesTest, ListFromSettings) {
  const TypesCase& c = GetParam();
  config::Settings settings;
  settings.gbdata = c.gbdata;
  settings.modeldata = c.modeldata;
  settings.tfdata = c.tfdata;
  EXPECT_EQ(c.types, response_types(settings));
}

// The table holds all eight settings of the three flags. In each pair that differs in tfdata
// alone, setting it appends two names and leaves the earlier ones as they are.
INSTANTIATE_TEST_SUITE_P(
    Settings, ResponseTypesTest,
    testing::Values(TypesCase{false, false, false, {"RXX", "RXY", "RYX", "RYY"}},
                    TypesCase{false, false, true, {"RXX", "RXY", "RYX", "RYY", "TZX", "TZY"}},
                    TypesCase{true, false, false, {"RXY", "RYX"}},
                    TypesCase{true, false, true, {"RXY", "RYX", "TZX", "TZY"}},
                    TypesCase{false, true, false, {"MXY", "MYX"}},
                    TypesCase{false, true, true, {"MXY", "MYX", "MZX", "MZY"}},
                    // GBDATA picks the tensor types, MODELDATA still picks the model tipper types.
                    TypesCase{true, true, true, {"RXY", "RYX", "MZX", "MZY"}},
                    TypesCase{true, true, false, {"RXY", "RYX"}}));

}  // namespace
}  // namespace kelva::driver
