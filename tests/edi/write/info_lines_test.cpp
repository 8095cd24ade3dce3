#include "edi/write/info_lines.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kelva::edi {
namespace {

struct InfoCase {
  std::string record;
  std::optional<std::string> copied;
};

class InformationLineTest : public testing::TestWithParam<InfoCase> {};

TEST_P(InformationLineTest, CopiesOrEnds) {
  const InfoCase& c = GetParam();
  messages::TextSink sink(messages::PrintLevel::quiet);
  EXPECT_EQ(c.copied, information_line(c.record, sink));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, InformationLineTest,
    testing::Values(InfoCase{">AZIMUTH   =        10.0", "AZIMUTH   =        10.0"},
                    // The length is taken before the ">" is blanked, so its blank stays at the end.
                    InfoCase{"#abc>", "abc "}, InfoCase{"#abc >", "abc  "},
                    // Only the first ">" of the line is blanked.
                    InfoCase{"# a > b > c", " a   b > c"}, InfoCase{"#", ""}, InfoCase{">", ""},
                    InfoCase{"#>", " "}, InfoCase{"#   trailing   ", "   trailing"},
                    // A line is taken as 80 characters.
                    InfoCase{"#" + std::string(89, 'x'), std::string(79, 'x')},
                    // ... never cut inside a UTF-8 character.
                    InfoCase{"#" + std::string(78, 'x') + "\xC3\xB8\xC3\xB8", std::string(78, 'x')},
                    InfoCase{"#" + std::string(77, 'x') + "\xC3\xA9y",
                             std::string(77, 'x') + "\xC3\xA9"},
                    // Neither "#" nor ">" first: the copy ends there.
                    InfoCase{"ABC001", std::nullopt}, InfoCase{" # indented", std::nullopt},
                    InfoCase{"", std::nullopt}, InfoCase{"\t# tab", std::nullopt}));

TEST(InformationLine, ShowsTheLengthTracesAtPrintLevel20) {
  messages::TextSink sink(messages::PrintLevel::text_calls);
  EXPECT_EQ("ab", information_line("#ab", sink));
  EXPECT_EQ(" TRUNC: entered with line=#ab" + std::string(77, ' ') +
                "\n  input length & last non-blank=    80     3\n",
            sink.text());
}

}  // namespace
}  // namespace kelva::edi
