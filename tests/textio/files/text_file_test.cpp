#include "textio/files/text_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.hpp"
#include "textio/files/outcome.hpp"

namespace kelva::textio {
namespace {

using test_support::TempFolder;

std::vector<std::string> all_lines(InputFile& file) {
  std::vector<std::string> lines;
  std::string_view line;
  while (file.read_line(line)) lines.emplace_back(line);
  return lines;
}

using Lines = std::vector<std::string>;

TEST(InputFile, SplitsLinesAtLineFeedsAndDropsCarriageReturns) {
  TempFolder folder;
  const std::pair<std::string, Lines> cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nlast", {"a", "last"}},  // no line end after the last line
      {"", {}},                    // an empty file has no lines
      {"\n\n", {"", ""}},
      {"a\rb\n", {"a\rb"}},  // a lone CR is text
      {"x\r", {"x"}},
  };
  for (const auto& [content, expected] : cases) {
    InputFile file;
    ASSERT_EQ(file.open(folder.write("in.txt", content)), 0);
    EXPECT_EQ(all_lines(file), expected) << content;
    // A text held in memory gives the lines of a file of its bytes.
    InputFile text;
    text.open_text("in.txt", content);
    EXPECT_EQ(all_lines(text), expected) << content;
    EXPECT_EQ(text.name(), "in.txt");
  }
}

TEST(InputFile, RewindStartsAgainAndRecordsAreCutOrPadded) {
  TempFolder folder;
  InputFile file;
  ASSERT_EQ(file.open(folder.write("in.txt", "short\na much longer line\n")), 0);
  EXPECT_TRUE(file.is_open());
  std::string record;
  ASSERT_TRUE(file.read_record(record, 8));
  EXPECT_EQ(record, "short   ");
  ASSERT_TRUE(file.read_record(record, 8));
  EXPECT_EQ(record, "a much l");
  EXPECT_FALSE(file.read_record(record, 8));
  file.rewind();
  EXPECT_EQ(all_lines(file), (Lines{"short", "a much longer line"}));
  file.close();
  EXPECT_FALSE(file.is_open());
  std::string_view line;
  EXPECT_FALSE(file.read_line(line));
}

TEST(InputFile, ReportsTheErrnoOfAFailedOpen) {
  TempFolder folder;
  InputFile file;
  EXPECT_EQ(file.open(folder.path()), EISDIR);
  EXPECT_FALSE(file.is_open());
  EXPECT_EQ(file.open(folder.file("missing.dat")), ENOENT);
  EXPECT_EQ(file.name(), folder.file("missing.dat"));
}

TEST(InputFile, AFileWithoutReadPermissionGivesEacces) {
  TempFolder folder;
  InputFile file;
  const std::string locked = folder.write("locked.dat", "x\n");
  ::chmod(locked.c_str(), 0);
  if (::access(locked.c_str(), R_OK) == 0) GTEST_SKIP() << "running with permission to read all";
  EXPECT_EQ(file.open(locked), EACCES);
}

TEST(InputFile, OpeningAgainClosesTheFirstFile) {
  TempFolder folder;
  InputFile file;
  ASSERT_EQ(file.open(folder.write("one.txt", "one\n")), 0);
  ASSERT_EQ(file.open(folder.write("two.txt", "two\n")), 0);
  EXPECT_EQ(all_lines(file), Lines{"two"});
  EXPECT_EQ(file.open(folder.file("none.txt")), ENOENT);
  EXPECT_FALSE(file.is_open());
}

// Passes over lines read before and lines not yet reached give the same lines, also after a
// larger file was open before in the same object.
TEST(InputFile, PassesAfterRewindsAndReopensGiveTheSameLines) {
  TempFolder folder;
  InputFile file;
  std::string big;
  Lines big_lines;
  for (int i = 0; i < 5000; ++i) {
    big_lines.push_back("line " + std::to_string(i) +
                        std::string(static_cast<std::size_t>(i % 7), 'x'));
    big += big_lines.back() + (i % 3 == 0 ? "\r\n" : "\n");
  }
  ASSERT_EQ(file.open(folder.write("big.txt", big)), 0);
  std::string_view line;
  ASSERT_TRUE(file.read_line(line));
  ASSERT_TRUE(file.read_line(line));
  EXPECT_EQ(line, "line 1x");
  file.rewind();
  EXPECT_EQ(all_lines(file), big_lines);
  file.rewind();
  EXPECT_EQ(all_lines(file), big_lines);

  ASSERT_EQ(file.open(folder.write("small.txt", "one\ntwo")), 0);
  EXPECT_EQ(all_lines(file), (Lines{"one", "two"}));
  file.rewind();
  ASSERT_TRUE(file.read_line(line));
  EXPECT_EQ(line, "one");
}

// Only regular files are input: a device never ends and a named pipe may have no writer, so
// both are turned down at the open, which does not wait.
TEST(InputFile, TurnsDownWhatIsNotARegularFile) {
  TempFolder folder;
  const std::string pipe = folder.file("pipe.dat");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string zero = folder.file("zero.dat");
  ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
  for (const std::string& path : {pipe, zero, std::string("/dev/null")}) {
    InputFile file;
    EXPECT_EQ(file.open(path), kNotRegularFile) << path;
    EXPECT_FALSE(file.is_open()) << path;
  }
  EXPECT_EQ(open_error_text(kNotRegularFile), "Not a regular file");
  EXPECT_EQ(open_error_text(ENOENT), "No such file or directory");
}

// A byte-order mark is no text: the first line begins after it, also after a rewind; a mark
// further on, or a part of one, stays.
TEST(InputFile, SkipsAByteOrderMarkAtTheStart) {
  TempFolder folder;
  const std::pair<std::string, Lines> cases[] = {
      {"\xEF\xBB\xBFVERSION  =v2.7\nnext\n", {"VERSION  =v2.7", "next"}},
      {"\xEF\xBB\xBF", {}},
      {"\xEF\xBB\xBF\xEF\xBB\xBF"
       "a\n",
       {"\xEF\xBB\xBF"
        "a"}},
      {"a\n\xEF\xBB\xBF"
       "b\n",
       {"a",
        "\xEF\xBB\xBF"
        "b"}},
      {"\xEF\xBBx\n", {"\xEF\xBBx"}},
  };
  for (const auto& [content, expected] : cases) {
    InputFile file;
    ASSERT_EQ(file.open(folder.write("in.txt", content)), 0);
    EXPECT_EQ(all_lines(file), expected) << content;
    file.rewind();
    EXPECT_EQ(all_lines(file), expected) << content;
    InputFile text;
    text.open_text("in.txt", content);
    EXPECT_EQ(all_lines(text), expected) << content;
  }
  // The next file opened in the same object starts at its own first byte.
  InputFile file;
  ASSERT_EQ(file.open(folder.write("marked.txt", "\xEF\xBB\xBFone\n")), 0);
  ASSERT_EQ(file.open(folder.write("plain.txt", "two\n")), 0);
  EXPECT_EQ(all_lines(file), Lines{"two"});
}

// The rest of a file is read when a line needs it, so what was appended after the open comes
// too, and lines met before a rewind come back the same.
TEST(InputFile, ReadsTheRestWhenALineNeedsIt) {
  TempFolder folder;
  std::string head;
  for (int i = 0; i < 3000; ++i) head += "line " + std::to_string(i) + "\n";
  const std::string path = folder.write("growing.txt", head);
  InputFile file;
  ASSERT_EQ(file.open(path), 0);
  std::string_view first;
  ASSERT_TRUE(file.read_line(first));
  std::ofstream(path, std::ios::binary | std::ios::app) << "appended\nlast";
  Lines lines = all_lines(file);
  ASSERT_EQ(lines.size(), 3001u);
  EXPECT_EQ(first, "line 0");
  EXPECT_EQ(lines[2998], "line 2999");
  EXPECT_EQ(lines[2999], "appended");
  EXPECT_EQ(lines[3000], "last");
  file.rewind();
  EXPECT_EQ(all_lines(file).size(), 3002u);
}

TEST(OutputFile, CreatesANewFileAndWritesLines) {
  TempFolder folder;
  const std::string path = folder.file("site01.edi");
  OutputFile out;
  ASSERT_EQ(out.create_new(path), 0);
  out.write_line(">HEAD");
  out.write("  DATAID=");
  out.write_line("site01");
  out.close();
  out.close();  // closing a closed file does nothing
  EXPECT_EQ(TempFolder::read(path), ">HEAD\n  DATAID=site01\n");
}

// Text put together in the buffer comes between what was written before and after it, also
// when a block fills the buffer beyond its size; a closed file takes nothing.
TEST(OutputFile, TextWrittenInPlaceKeepsItsOrder) {
  TempFolder folder;
  const std::string path = folder.file("blocks.edi");
  OutputFile out;
  ASSERT_EQ(out.create_new(path), 0);
  out.write_line(">HEAD");
  const std::string block(200 * 1024, 'v');
  out.write_in_place([&](std::string& buffer) { buffer += block + "\n"; });
  out.write_line(">END");
  out.close();
  EXPECT_EQ(TempFolder::read(path), ">HEAD\n" + block + "\n>END\n");
  bool filled = false;
  EXPECT_THROW(out.write_in_place([&](std::string&) { filled = true; }), IoFailure);
  EXPECT_FALSE(filled);
}

TEST(OutputFile, AnExistingFileIsNeverTouched) {
  TempFolder folder;
  const std::string path = folder.write("site01.edi", "old content\n");
  OutputFile out;
  EXPECT_EQ(out.create_new(path), EEXIST);
  EXPECT_FALSE(out.is_open());
  EXPECT_EQ(TempFolder::read(path), "old content\n");
}

TEST(OutputFile, AppendsOnlyToAnExistingFile) {
  TempFolder folder;
  const std::string path = folder.write("site01.edi", ">HEAD\n");
  {
    OutputFile out;
    ASSERT_EQ(out.open_append(path), 0);
    out.write_line(">END");
  }  // the destructor flushes and closes
  EXPECT_EQ(TempFolder::read(path), ">HEAD\n>END\n");

  OutputFile out;
  EXPECT_EQ(out.open_append(folder.file("missing.edi")), ENOENT);
  EXPECT_EQ(out.open_append(folder.path()), EISDIR);
  EXPECT_FALSE(::access(folder.file("missing.edi").c_str(), F_OK) == 0);
}

TEST(OutputFile, TellsTheIdentityOfTheOpenFile) {
  TempFolder folder;
  const std::string path = folder.file("site01.edi");
  OutputFile out;
  ASSERT_EQ(out.create_new(path), 0);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  const FileIdentity created = out.identity();
  EXPECT_EQ(created, (FileIdentity{info.st_dev, info.st_ino}));
  out.close();
  ASSERT_EQ(out.open_append(path), 0);
  EXPECT_EQ(out.identity(), created);
  out.close();
  // Another file under the same name is another file.
  const std::string other = folder.write("other.edi", "stranger\n");
  ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
  ASSERT_EQ(out.open_append(path), 0);
  EXPECT_NE(out.identity(), created);
}

// A named pipe without a reader under the name of a file to append to gives an error at once
// instead of a wait.
TEST(OutputFile, AppendingToANamedPipeWithoutAReaderDoesNotWait) {
  TempFolder folder;
  const std::string pipe = folder.file("site01.edi");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  OutputFile out;
  EXPECT_EQ(out.open_append(pipe), ENXIO);
  EXPECT_FALSE(out.is_open());
}

TEST(OutputFile, LargeOutputArrivesWholeAndInOrder) {
  TempFolder folder;
  const std::string path = folder.file("big.edi");
  std::string expected;
  {
    OutputFile out;
    ASSERT_EQ(out.create_new(path), 0);
    for (int i = 0; i < 20000; ++i) {
      const std::string line = "line " + std::to_string(i);
      out.write_line(line);
      expected += line + "\n";
    }
    out.close();
  }
  EXPECT_EQ(TempFolder::read(path), expected);
}

TEST(OutputFile, AFailedWriteThrowsNamingTheFile) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  OutputFile out;
  ASSERT_EQ(out.open_append("/dev/full"), 0);
  out.write_line("x");
  try {
    out.close();
    FAIL() << "close did not report the failed write";
  } catch (const IoFailure& failure) {
    EXPECT_STREQ(failure.what(), "cannot write to file /dev/full: No space left on device");
  }
  EXPECT_FALSE(out.is_open());
  EXPECT_THROW(out.write_line("y"), IoFailure);
}

}  // namespace
}  // namespace kelva::textio
