// A console with the answers of one dialogue, its file and its block, in a temporary working
// folder that holds the readers' example files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "station/dialogue/reader_dialogue.hpp"
#include "usertext/console/console.hpp"
#include "usertext/console/iofile.hpp"

namespace kelva::dialogue::testing {

inline const std::string kExampleMt =
    std::string(KELVA_SOURCE_DIR) + "/tests/station/readers/fixtures/example_mt.dat";
inline const std::string kExampleTf =
    std::string(KELVA_SOURCE_DIR) + "/tests/station/readers/fixtures/example_tf.dat";

/// One dialogue's console: answers in, questions and lines out.
struct DialogueConsole {
  explicit DialogueConsole(const std::string& answers, int print_level = 1) : in(answers) {
    con.print_level = messages::print_level_of(print_level);
  }
  std::istringstream in;
  std::ostringstream out, err;
  console::Console con{in, out, err};
  textio::InputFile file;
};

/// A fresh working folder, left again afterwards.
class InTempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("dialogue_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "data");
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  static void write(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }

  std::filesystem::path previous_, folder_;
};

}  // namespace kelva::dialogue::testing
