// Pairs of cases that convert the same survey, once with the data files on the command line and
// once through the dialogue: both must expect the same EDI files. Each case checks that the run
// gives its expected files, so the two runs give the same files too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "case_compare.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kCases = KELVA_CASES_DIR;

TEST(SameSurvey, CommandLineAndDialogueExpectTheSameEdiFiles) {
  struct Pair {
    const char* with_arguments;
    const char* with_dialogue;
  };
  const Pair pairs[] = {
      {"args_quiet_three_sites", "run_three_sites_dialogue"},
      {"args_tf_files", "edi_tf_file_name_completed"},
  };
  for (const Pair& pair : pairs) {
    const fs::path args = kCases / pair.with_arguments;
    const fs::path dialogue = kCases / pair.with_dialogue;
    ASSERT_TRUE(fs::exists(args / "args")) << pair.with_arguments;
    ASSERT_FALSE(fs::exists(dialogue / "args")) << pair.with_dialogue;

    const auto input = snapshot(args / "input");
    EXPECT_EQ(input.size(), snapshot(dialogue / "input").size()) << pair.with_arguments;
    for (const auto& [path, entry] : snapshot(dialogue / "input")) {
      const auto found = input.find(path);
      ASSERT_NE(found, input.end()) << path << " only in " << pair.with_dialogue;
      EXPECT_EQ(found->second.bytes, entry.bytes) << path;
    }

    const auto expected = snapshot(args / "expected");
    EXPECT_FALSE(expected.empty()) << pair.with_arguments;
    EXPECT_EQ(expected.size(), snapshot(dialogue / "expected").size()) << pair.with_arguments;
    for (const auto& [path, entry] : snapshot(dialogue / "expected")) {
      const auto found = expected.find(path);
      ASSERT_NE(found, expected.end()) << path << " only in " << pair.with_dialogue;
      if (const auto diff = first_difference(entry.bytes, found->second.bytes, true)) {
        ADD_FAILURE() << path << " of " << pair.with_arguments << " differs at " << *diff;
      }
    }
  }
}

}  // namespace
}  // namespace kelva::e2e
