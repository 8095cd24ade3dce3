#include "textio/files/whole_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "temp_folder.hpp"
#include "textio/files/signals.hpp"

namespace kelva::textio {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolder;
using Names = std::vector<std::string>;
using Step = WholeFileOutcome::Step;

// The calls of a file system without hard links, and of one without a rename that does not
// replace, for as long as the object lives.
class PlacingCallsReplaced {
 public:
  PlacingCallsReplaced(bool hard_links, bool rename_without_replacing)
      : saved_(detail::placing_calls()) {
    if (!hard_links)
      detail::placing_calls().link = [](const char*, const char*) {
        errno = EPERM;
        return -1;
      };
    if (!rename_without_replacing) {
      detail::placing_calls().rename_without_replacing = [](const char*, const char*) {
        errno = EINVAL;
        return -1;
      };
    }
  }
  ~PlacingCallsReplaced() { detail::placing_calls() = saved_; }
  PlacingCallsReplaced(const PlacingCallsReplaced&) = delete;
  PlacingCallsReplaced& operator=(const PlacingCallsReplaced&) = delete;

 private:
  detail::PlacingCalls saved_;
};

// A limit on the size of the files this process writes, with SIGXFSZ ignored so that a write
// beyond it fails with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ignore_write_signals();
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

// Every way of placing without replacing: hard links, a rename that does not replace, and
// neither (the final name created exclusively and written at once).
struct Placing {
  const char* what;
  bool hard_links;
  bool rename_without_replacing;
};

class NeverReplacing : public testing::TestWithParam<Placing> {
 protected:
  NeverReplacing() : calls_(GetParam().hard_links, GetParam().rename_without_replacing) {}
  TempFolder folder_;
  PlacingCallsReplaced calls_;
};

TEST_P(NeverReplacing, CreatesTheFileWholeAndLeavesNothingElse) {
  const std::string content = "VERSION  =v2.7\nDEGEAST  =F\n";
  const WholeFileOutcome outcome =
      write_whole_file(folder_.file("kelva.cfg"), content, ReplaceMode::never);
  EXPECT_TRUE(outcome.ok()) << outcome.error;
  EXPECT_EQ(TempFolder::read(folder_.file("kelva.cfg")), content);
  EXPECT_EQ(folder_.names(), Names{"kelva.cfg"});
}

// A file, a folder, and a symbolic link to nowhere under the name: EEXIST in the placing, and
// the name, and where the link points, stay as they were.
TEST_P(NeverReplacing, AnythingUnderTheNameStaysAndIsAnError) {
  folder_.write("file.edi", "someone else's\n");
  fs::create_directory(folder_.file("folder.edi"));
  fs::create_symlink("nowhere.edi", folder_.file("link.edi"));
  for (const char* name : {"file.edi", "folder.edi", "link.edi"}) {
    const WholeFileOutcome outcome =
        write_whole_file(folder_.file(name), "new\n", ReplaceMode::never);
    EXPECT_EQ(outcome.failed, Step::place) << name;
    EXPECT_EQ(outcome.error, EEXIST) << name;
  }
  EXPECT_EQ(TempFolder::read(folder_.file("file.edi")), "someone else's\n");
  EXPECT_EQ(folder_.names(), (Names{"file.edi", "folder.edi", "link.edi"}));
}

TEST_P(NeverReplacing, AFailedWriteLeavesNothing) {
  const FileSizeLimit limit(10);
  const WholeFileOutcome outcome =
      write_whole_file(folder_.file("site01.edi"), std::string(100, 'x'), ReplaceMode::never);
  EXPECT_EQ(outcome.failed, Step::write);
  EXPECT_EQ(outcome.error, EFBIG);
  EXPECT_EQ(folder_.names(), Names{});
}

INSTANTIATE_TEST_SUITE_P(FileSystems, NeverReplacing,
                         testing::Values(Placing{"HardLinks", true, true},
                                         Placing{"RenameOnly", false, true},
                                         Placing{"Neither", false, false}),
                         [](const testing::TestParamInfo<Placing>& p) {
                           return std::string(p.param.what);
                         });

// Where the final name is written at once, a failed write of it removes it too: the write of the
// temporary file succeeds, and the limit comes down before the second write.
TEST(WholeFile, AFailedWriteUnderTheFinalNameRemovesIt) {
  TempFolder folder;
  const PlacingCallsReplaced calls(false, false);
  static rlimit saved;
  ::getrlimit(RLIMIT_FSIZE, &saved);
  ignore_write_signals();
  detail::placing_calls().link = [](const char*, const char*) {
    rlimit limit = saved;
    limit.rlim_cur = 10;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    errno = EPERM;
    return -1;
  };
  const WholeFileOutcome outcome =
      write_whole_file(folder.file("site01.edi"), std::string(100, 'x'), ReplaceMode::never);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(outcome.failed, Step::write);
  EXPECT_EQ(outcome.error, EFBIG);
  EXPECT_EQ(folder.names(), Names{});
}

TEST(WholeFile, ReplacesAFileButNotAFolder) {
  TempFolder folder;
  folder.write("site01.svg", "an older and much longer picture\n");
  EXPECT_TRUE(write_whole_file(folder.file("site01.svg"), "new", ReplaceMode::replace).ok());
  EXPECT_EQ(TempFolder::read(folder.file("site01.svg")), "new");
  EXPECT_TRUE(write_whole_file(folder.file("site02.svg"), "two", ReplaceMode::replace).ok());

  fs::create_directory(folder.file("blocked.svg"));
  folder.write("blocked.svg/inside", "kept");
  const WholeFileOutcome outcome =
      write_whole_file(folder.file("blocked.svg"), "x", ReplaceMode::replace);
  EXPECT_EQ(outcome.failed, Step::place);
  EXPECT_EQ(outcome.error, EISDIR);
  EXPECT_EQ(TempFolder::read(folder.file("blocked.svg/inside")), "kept");
  EXPECT_EQ(folder.names(), (Names{"blocked.svg", "site01.svg", "site02.svg"}));
}

// The temporary file stands in the folder of the final name: a folder that is missing, or is
// a file, fails the write, and nothing is left anywhere.
TEST(WholeFile, AFolderThatIsNotThereFailsTheWrite) {
  TempFolder folder;
  folder.write("plain", "a file\n");
  for (const ReplaceMode mode : {ReplaceMode::never, ReplaceMode::replace}) {
    const WholeFileOutcome missing = write_whole_file(folder.file("missing/a.svg"), "x", mode);
    EXPECT_EQ(missing.failed, Step::write);
    EXPECT_EQ(missing.error, ENOENT);
    const WholeFileOutcome not_a_folder = write_whole_file(folder.file("plain/a.svg"), "x", mode);
    EXPECT_EQ(not_a_folder.failed, Step::write);
    EXPECT_EQ(not_a_folder.error, ENOTDIR);
  }
  EXPECT_EQ(folder.names(), Names{"plain"});
}

// The temporary name does not grow with the final one: the longest file names work.
TEST(WholeFile, TheLongestFileNamesWork) {
  TempFolder folder;
  for (const std::size_t length : {250u, 255u}) {
    const std::string name = std::string(length - 4, 's') + ".edi";
    EXPECT_TRUE(write_whole_file(folder.file(name), "x", ReplaceMode::never).ok()) << length;
    EXPECT_TRUE(write_whole_file(folder.file(name), "y", ReplaceMode::replace).ok()) << length;
    EXPECT_EQ(TempFolder::read(folder.file(name)), "y");
    fs::remove(folder.file(name));
  }
  EXPECT_EQ(folder.names(), Names{});
}

// Several threads at once, as the picture workers: each file whole under its own name.
TEST(WholeFile, ThreadsWriteAtTheSameTime) {
  TempFolder folder;
  constexpr int kThreads = 8;
  constexpr int kFiles = 20;
  std::vector<std::thread> threads;
  std::vector<int> failures(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int f = 0; f < kFiles; ++f) {
        const std::string name = "p" + std::to_string(t) + "-" + std::to_string(f % 5);
        const ReplaceMode mode = f < 5 ? ReplaceMode::never : ReplaceMode::replace;
        if (!write_whole_file(folder.file(name), name + std::to_string(f), mode).ok()) {
          ++failures[t];
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(failures, std::vector<int>(kThreads, 0));
  const Names names = folder.names();
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kThreads * 5));
  EXPECT_EQ(TempFolder::read(folder.file("p3-2")), "p3-217");
}

// An interrupt while the complete temporary file waits to be placed removes it.
TEST(WholeFile, AnInterruptRemovesTheTemporaryFile) {
  TempFolder folder;
  const pid_t pid = ::fork();
  if (pid == 0) {
    handle_interrupts();
    detail::placing_calls().rename_without_replacing = [](const char*, const char*) {
      ::raise(SIGTERM);
      return -1;
    };
    (void)write_whole_file(folder.file("site01.edi"), "x", ReplaceMode::never);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(folder.names(), Names{});
}

// A file staged on one thread and placed on another, as the run writes each site's files: until
// it is placed only its hidden temporary file stands; one never placed leaves nothing.
TEST(StagedFile, StandsUnderItsNameOnlyOnceItIsPlaced) {
  TempFolder folder;
  WholeFileOutcome outcome;
  StagedFile staged;
  std::thread([&] {
    staged = StagedFile::stage(folder.file("site01.edi"), "EDI\n", outcome);
  }).join();
  ASSERT_TRUE(outcome.ok()) << outcome.error;
  const Names before = folder.names();
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0].rfind(".kelva-", 0), 0u) << before[0];
  EXPECT_TRUE(staged.place(ReplaceMode::never, "EDI\n").ok());
  EXPECT_EQ(folder.names(), Names{"site01.edi"});
  EXPECT_EQ(TempFolder::read(folder.file("site01.edi")), "EDI\n");
  {
    const StagedFile dropped = StagedFile::stage(folder.file("site02.edi"), "EDI\n", outcome);
    ASSERT_TRUE(outcome.ok());
  }
  EXPECT_EQ(folder.names(), Names{"site01.edi"});
}

TEST(StagedFile, PlacingKeepsAFileInTheWayUnlessItReplaces) {
  TempFolder folder;
  folder.write("site01.edi", "old\n");
  WholeFileOutcome outcome;
  StagedFile staged = StagedFile::stage(folder.file("site01.edi"), "new\n", outcome);
  ASSERT_TRUE(outcome.ok());
  const WholeFileOutcome refused = staged.place(ReplaceMode::never, "new\n");
  EXPECT_EQ(refused.failed, Step::place);
  EXPECT_EQ(refused.error, EEXIST);
  EXPECT_EQ(TempFolder::read(folder.file("site01.edi")), "old\n");
  EXPECT_TRUE(staged.place_replacing().ok());
  EXPECT_EQ(TempFolder::read(folder.file("site01.edi")), "new\n");
  EXPECT_EQ(folder.names(), Names{"site01.edi"});
  EXPECT_EQ(staged.place_replacing().error, EINVAL);  // placed once only
}

// With --replace only the file that stood at the start is replaced, and its permission bits
// stay; a file put there meanwhile is left as it is.
TEST(StagedFile, PlacingOverTheFileThatStoodKeepsItsPermissions) {
  TempFolder folder;
  const std::string path = folder.write("site01.edi", "old\n");
  ASSERT_EQ(::chmod(path.c_str(), 0400), 0);
  FileIdentity standing;
  ASSERT_EQ(identity_of(path, standing), 0);
  WholeFileOutcome outcome;
  StagedFile staged = StagedFile::stage(path, "new\n", outcome);
  ASSERT_TRUE(outcome.ok());
  EXPECT_TRUE(staged.place_over(standing, "new\n").ok());
  EXPECT_EQ(TempFolder::read(path), "new\n");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0400u);
  EXPECT_EQ(folder.names(), Names{"site01.edi"});

  StagedFile again = StagedFile::stage(path, "newer\n", outcome);  // another file stands now
  ASSERT_TRUE(outcome.ok());
  const WholeFileOutcome refused = again.place_over(standing, "newer\n");
  EXPECT_EQ(refused.failed, Step::place);
  EXPECT_EQ(refused.error, EEXIST);
  EXPECT_EQ(TempFolder::read(path), "new\n");

  ASSERT_EQ(::unlink(path.c_str()), 0);  // nothing stands there any more
  StagedFile alone = StagedFile::stage(path, "alone\n", outcome);
  ASSERT_TRUE(outcome.ok());
  EXPECT_TRUE(alone.place_over(standing, "alone\n").ok());
  EXPECT_EQ(TempFolder::read(path), "alone\n");
}

// The temporary files that a killed program left are removed by a later run: those old enough
// and locked by nobody; a file a program holds, a new one, and other names stay.
TEST(LeftOverFiles, OnlyTheFilesNobodyHoldsAreRemoved) {
  TempFolder folder;
  const auto aged = [&](const std::string& name) {
    const std::string path = folder.write(name, "part of a file\n");
    const timeval old[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
    ::utimes(path.c_str(), old);
    return path;
  };
  aged(".kelva-4242-0");
  aged(".kelva-4242-17");
  const std::string held = aged(".kelva-4243-0");
  aged(".kelva-x-1");
  aged("site01.edi");
  folder.write(".kelva-4244-0", "just made\n");
  const int holder = ::open(held.c_str(), O_WRONLY);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(holder, F_OFD_SETLK, &lock), 0);
  WholeFileOutcome outcome;
  StagedFile staged = StagedFile::stage(folder.file("site02.edi"), "EDI\n", outcome);
  ASSERT_TRUE(outcome.ok());
  for (const std::string& name : folder.names()) {  // this program's own, aged too
    if (name.rfind(".kelva-" + std::to_string(::getpid()), 0) == 0) aged(name);
  }

  std::vector<std::string> removed = remove_left_over_temporary_files(folder.path());
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (Names{folder.file(".kelva-4242-0"), folder.file(".kelva-4242-17")}));
  ::close(holder);
  EXPECT_TRUE(staged.place(ReplaceMode::never, "EDI\n").ok());
  EXPECT_EQ(folder.names(),
            (Names{".kelva-4243-0", ".kelva-4244-0", ".kelva-x-1", "site01.edi", "site02.edi"}));
}

TEST(FolderProbe, CreatesAndRemovesOneFile) {
  TempFolder folder;
  folder.write("plain", "a file\n");
  EXPECT_EQ(probe_folder(folder.path()), 0);
  EXPECT_EQ(probe_folder(folder.path() + "/"), 0);
  EXPECT_EQ(probe_folder(folder.file("missing")), ENOENT);
  EXPECT_EQ(probe_folder(folder.file("plain")), ENOTDIR);
  EXPECT_EQ(folder.names(), Names{"plain"});
  if (::geteuid() != 0) {  // the superuser may create files in any folder
    fs::create_directory(folder.file("read-only"));
    fs::permissions(folder.file("read-only"), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(probe_folder(folder.file("read-only")), EACCES);
  }
}

// An output folder is made with the folders above it, stands as it was when it stands, and is
// refused with the reason when a file holds its name or it cannot be made.
TEST(MakeFolder, MakesWhatIsMissingAndSaysWhyNot) {
  TempFolder folder;
  EXPECT_EQ(std::nullopt, make_folder(folder.file("edi/2027/january")));
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("edi/2027/january")));
  EXPECT_EQ(std::nullopt, make_folder(folder.file("edi")));
  folder.write("plots", "a file\n");
  const std::optional<std::string> in_the_way = make_folder(folder.file("plots"));
  ASSERT_NE(std::nullopt, in_the_way);
  EXPECT_FALSE(in_the_way->empty());
  EXPECT_NE(std::nullopt, make_folder(folder.file("plots/inner")));
}

}  // namespace
}  // namespace kelva::textio
