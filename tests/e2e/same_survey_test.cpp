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
      {"args_tf_name_pattern", "run_example_answers"},  // TF data files by pattern and answered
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

// A survey converted from another folder, with its settings named, and a data file named with
// its folder: the same EDI files (DATAID and SECTID included) as a run inside the folder, but for
// the information line that names the data file as it was given.
TEST(SameSurvey, FromAnotherFolderTheSameEdiFilesButTheDataFileLine) {
  const fs::path inside = kCases / "args_quiet_three_sites" / "expected";
  // The example survey laid out as a project (raw/mt, raw/tf, config, edi), from its folder and
  // from the one above it.
  const fs::path example = kCases / "args_tf_name_pattern" / "expected";
  const fs::path project = kCases / "project_output_folder" / "expected" / "edi";
  const fs::path parent = kCases / "project_from_the_parent_folder" / "expected" / "survey" / "edi";
  const fs::path from_parent = kCases / "args_survey_from_parent" / "expected" / "survey";
  const struct {
    fs::path edi;
    fs::path inside;
  } others[] = {
      {from_parent / "S00001.edi", inside / "S00001.edi"},
      {from_parent / "S00002.edi", inside / "S00002.edi"},
      {from_parent / "S00003.edi", inside / "S00003.edi"},
      {kCases / "args_dot_slash" / "expected" / "S00001.edi", inside / "S00001.edi"},
      {project / "site01.edi", example / "site01.edi"},
      {project / "site03.edi", example / "site03.edi"},
      {parent / "site02.edi", example / "site02.edi"},
      {parent / "site03.edi", example / "site03.edi"},
  };
  for (const auto& other : others) {
    const std::string theirs = read_file(other.edi);
    const std::string ours = read_file(other.inside);
    ASSERT_FALSE(theirs.empty()) << other.edi;
    EXPECT_EQ(without_date(ours, false), without_date(theirs, false)) << other.edi;
    EXPECT_NE(ours, theirs) << other.edi << " names its data file as it was given";
  }
}

}  // namespace
}  // namespace kelva::e2e
