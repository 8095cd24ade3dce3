#include "plot/input_guard.hpp"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plot_fixture.hpp"

namespace kelva::plot {
namespace {

// An output is an input when it is the same file, whatever its name: a hard link, a link, a
// folder spelt another way; a file of the same name and bytes elsewhere is another file.
TEST(InputGuard, AnOutputIsAnInputByTheFileNotByItsName) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() + "/a/b");
  std::filesystem::create_directory_symlink("a", folder.path() + "/to-a");
  const std::string base = folder.path() + "/";
  const std::string edi = folder.write("a/x.edi", small_edi());
  folder.write("a/b/x.svg", small_edi());  // the same bytes, another file
  ASSERT_EQ(::link(edi.c_str(), (base + "a/hard.svg").c_str()), 0);
  std::filesystem::create_symlink("x.edi", base + "a/soft.svg");
  struct Case {
    std::string output;
    bool is_input;
  };
  const Case cases[] = {
      {base + "a/x.edi", true},        {base + "a/../a/x.edi", true},
      {base + "to-a/x.edi", true},     {base + "a/b/../x.edi", true},
      {base + "a/hard.svg", true},     {base + "a/soft.svg", true},
      {base + "a/b/x.svg", false},     {base + "a/missing.svg", false},
      {base + "missing/x.edi", false}, {base + "a", false},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> over = outputs_that_are_inputs({c.output}, {edi});
    EXPECT_EQ(over.size(), c.is_input ? 1u : 0u) << c.output;
  }
  // Several at once, in the order of the outputs; inputs that give no file count for none.
  EXPECT_EQ(outputs_that_are_inputs({base + "a/hard.svg", base + "a/b/x.svg", base + "to-a/x.edi"},
                                    {base + "nothing.edi", edi, edi}),
            (std::vector<std::string>{base + "a/hard.svg", base + "to-a/x.edi"}));
  EXPECT_TRUE(outputs_that_are_inputs({base + "a/x.edi"}, {base + "nothing.edi"}).empty());
}

}  // namespace
}  // namespace kelva::plot
