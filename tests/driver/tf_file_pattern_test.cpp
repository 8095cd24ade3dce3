#include "driver/site_questions.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kelva::driver {
namespace {

// "%d" is the data file's folder, any other "%" its base name without its type; a pattern with
// a folder is taken as it reads, one without in the data file's folder.
TEST(TfFileByPattern, FolderAndNameOfTheDataFile) {
  const struct {
    const char* pattern;
    const char* data_file;
    const char* tf_file;
  } cases[] = {
      {"%t.dat", "site01.dat", "site01t.dat"},
      {"%t.dat", "survey/site01.dat", "survey/site01t.dat"},
      {"tf/%t.dat", "raw/mt/site01.dat", "tf/site01t.dat"},
      {"%d/../tf/%t.dat", "raw/mt/site01.dat", "raw/mt/../tf/site01t.dat"},
      {"%d/../tf/%t.dat", "site01.dat", "./../tf/site01t.dat"},
      {"%d/../tf/%t.dat", "/data/raw/mt/site01.dat", "/data/raw/mt/../tf/site01t.dat"},
      {"%d/%.tf", "raw/mt/s1.dat", "raw/mt/s1.tf"},
      {"%%", "raw/s1.dat", "raw/s1s1"},
      {"%", "raw/s1.x.dat", "raw/s1.x"},
      {"x%", "raw/s1.dat", "raw/xs1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.tf_file, tf_file_by_pattern(c.pattern, c.data_file))
        << c.pattern << " " << c.data_file;
  }
}

}  // namespace
}  // namespace kelva::driver
