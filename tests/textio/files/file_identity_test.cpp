/*
 * Checks on real files that a file's identity is its device and inode, whatever name leads to it,
 * and that a name counts as in use even when it cannot be followed to a file.
 */
#include "textio/files/file_identity.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "temp_folder.hpp"

namespace kelva::textio {
namespace {

using test_support::TempFolder;

// Two names of one file give one identity; a file put in the place of another gives another.
TEST(FileIdentity, IsTheFileANameGivesNow) {
  TempFolder folder;
  const std::string path = folder.write("site01.edi", ">HEAD\n");
  FileIdentity first;
  ASSERT_EQ(identity_of(path, first), 0);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // stat follows links, so this pair is also what the symbolic link below must give.
  EXPECT_EQ(first, (FileIdentity{info.st_dev, info.st_ino}));

  ASSERT_EQ(::symlink(path.c_str(), folder.file("link.edi").c_str()), 0);
  FileIdentity through_link;
  ASSERT_EQ(identity_of(folder.file("link.edi"), through_link), 0);
  EXPECT_EQ(through_link, first);
  FileIdentity of_folder;
  ASSERT_EQ(identity_of(folder.path() + "/.", of_folder), 0);
  EXPECT_NE(of_folder, first);

  const std::string other = folder.write("other.edi", "stranger\n");
  // Both files exist until the rename, so their inodes differ for certain; deleting and rewriting
  // the path could have reused the old inode and made the comparison below unreliable.
  ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
  FileIdentity replaced;
  ASSERT_EQ(identity_of(path, replaced), 0);
  EXPECT_NE(replaced, first);

  FileIdentity none;
  EXPECT_EQ(identity_of(folder.file("missing.edi"), none), ENOENT);
}

TEST(FileIdentity, ANameIsInUseByAnythingThatStandsUnderIt) {
  TempFolder folder;
  EXPECT_TRUE(name_in_use(folder.write("site01.edi", "")));
  EXPECT_TRUE(name_in_use(folder.path()));
  ASSERT_EQ(::symlink("nowhere", folder.file("dangling.edi").c_str()), 0);
  EXPECT_TRUE(name_in_use(folder.file("dangling.edi")));  // a link that leads nowhere too
  EXPECT_FALSE(name_in_use(folder.file("missing.edi")));
}

}  // namespace
}  // namespace kelva::textio
