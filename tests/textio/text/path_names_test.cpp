// The folder and the base name of a path, split at its last "/", and a folder put before a name.
#include "textio/text/path_names.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace kelva::textio {
namespace {

// folder_part keeps the slash and is empty without one, while folder_of drops it and gives a
// usable folder: "." when there is no slash, and "/" for the root.
TEST(PathNames, SplitAtTheLastSlash) {
  const struct {
    const char* path;
    const char* folder_part;
    const char* base;
    const char* folder;
  } cases[] = {
      {"site01.dat", "", "site01.dat", "."},
      {"survey/site01.dat", "survey/", "site01.dat", "survey"},
      {"./a/b/s1.edi", "./a/b/", "s1.edi", "./a/b"},
      {"/s1.edi", "/", "s1.edi", "/"},
      {"raw/", "raw/", "", "raw"},
      {"", "", "", "."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(folder_part(c.path), c.folder_part) << c.path;
    EXPECT_EQ(base_name(c.path), c.base) << c.path;
    EXPECT_EQ(folder_of(c.path), c.folder) << c.path;
    // The two parts joined give the path back, so the slash belongs to exactly one of them.
    EXPECT_EQ(std::string(folder_part(c.path)) + std::string(base_name(c.path)), c.path);
  }
}

TEST(PathNames, AFolderBeforeTheNamesOfItsFilesEndsInASlash) {
  // An empty folder stays empty, since a slash added to it would name the root.
  const std::pair<const char*, const char*> cases[] = {
      {"survey", "survey/"}, {"survey/", "survey/"}, {"/", "/"}, {"", ""}, {"./a", "./a/"}};
  for (const auto& [folder, prefix] : cases) {
    EXPECT_EQ(folder_prefix(folder), prefix) << folder;
  }
}

}  // namespace
}  // namespace kelva::textio
