#include "textio/files/signals.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "temp_folder.hpp"

namespace kelva::textio {
namespace {

using test_support::TempFolder;

// Runs `body` in a child process that handles interrupts as the programs do, and gives its
// wait status. The child's standard error goes to `err_path`.
template <typename Body>
int in_child(const std::string& err_path, Body body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (FILE* err = std::freopen(err_path.c_str(), "w", stderr)) (void)err;
    handle_interrupts();
    set_interrupt_line("child: interrupted\n");
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

// Files watched by several threads at once are all removed by one interrupt; a file whose watch
// ended, and one never watched, stay.
TEST(InterruptRemoval, RemovesEveryWatchedFileOfEveryThread) {
  TempFolder folder;
  constexpr int kThreads = 8;
  for (int i = 0; i < kThreads; ++i) folder.write("watched" + std::to_string(i), "x");
  folder.write("forgotten", "x");
  folder.write("never", "x");
  const int status = in_child(folder.file("err"), [&] {
    RemovedOnInterrupt forgotten;
    forgotten.watch(folder.file("forgotten"));
    forgotten.forget();
    std::vector<RemovedOnInterrupt> watches(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back(
          [&, i] { watches[i].watch(folder.file("watched" + std::to_string(i))); });
    }
    for (std::thread& t : threads) t.join();
    ::raise(SIGTERM);
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(TempFolder::read(folder.file("err")), "child: interrupted\n");
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"err", "forgotten", "never"}));
}

// The slots are fixed: once all are taken a watch is refused, and a slot given back serves the
// next watch; a watch of a new path lets the old one go.
TEST(InterruptRemoval, TheSlotsAreFixedAndGivenBack) {
  std::vector<RemovedOnInterrupt> all(kMostRemovedOnInterrupt);
  for (int i = 0; i < kMostRemovedOnInterrupt; ++i) {
    ASSERT_TRUE(all[i].watch("/nonexistent/" + std::to_string(i))) << i;
  }
  RemovedOnInterrupt one_more;
  EXPECT_FALSE(one_more.watch("/nonexistent/more"));
  all[7].forget();
  EXPECT_TRUE(one_more.watch("/nonexistent/more"));
  EXPECT_TRUE(all[8].watch("/nonexistent/again"));  // the same slot, not a second one
  RemovedOnInterrupt another;
  EXPECT_FALSE(another.watch("/nonexistent/another"));
  EXPECT_FALSE(RemovedOnInterrupt().watch(""));
  EXPECT_FALSE(RemovedOnInterrupt().watch(std::string(PATH_MAX, 'a')));
}

}  // namespace
}  // namespace kelva::textio
