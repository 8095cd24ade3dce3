#include "textio/files/standard_streams.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>

#include "temp_folder.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/signals.hpp"

namespace kelva::textio {
namespace {

// An ostream over a DescriptorBuffer, set up as the program sets up standard output.
struct CheckedStream {
  explicit CheckedStream(int fd, int error = 0) : buffer(fd, "standard output", error) {
    out.exceptions(std::ios::badbit);
  }
  DescriptorBuffer buffer;
  std::ostream out{&buffer};
};

std::string failure_of(std::ostream& out, const std::string& text) {
  try {
    out << text;
    out.flush();
  } catch (const IoFailure& failure) {
    return failure.what();
  }
  return "(no failure)";
}

// Everything written arrives in order, also more than the buffer holds, and only at a flush or
// when the buffer is full.
TEST(DescriptorBuffer, WritesThroughToItsDescriptor) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  std::string sent;
  for (int i = 0; i < 2000; ++i) sent += "line " + std::to_string(i) + "\n";
  ASSERT_LT(sent.size(), 60000u);  // the pipe takes it all without a reader
  {
    CheckedStream s(ends[1]);
    s.out << "first\n";
    char byte;
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    EXPECT_EQ(::read(ends[0], &byte, 1), -1) << "written before a flush";
    s.out << sent;
    s.out.flush();
  }
  ::close(ends[1]);
  std::string got;
  char chunk[4096];
  ::fcntl(ends[0], F_SETFL, 0);
  for (ssize_t n; (n = ::read(ends[0], chunk, sizeof chunk)) > 0;) got.append(chunk, n);
  ::close(ends[0]);
  EXPECT_EQ(got, "first\n" + sent);
}

std::string numbered_lines(int from, int to) {
  std::string text;
  for (int i = from; i < to; ++i) text += "line " + std::to_string(i) + " of a long log\n";
  return text;
}

// A full buffer writes its complete lines and keeps the line begun: a log read at any moment
// ends with a whole line. Of a file written by a program that was killed, that is what stays.
TEST(DescriptorBuffer, AFullBufferWritesWholeLinesOnly) {
  test_support::TempFolder folder;
  const std::string path = folder.file("log");
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  {
    CheckedStream s(fd);
    for (int i = 0; i < 3000; ++i) {
      s.out << "line " << i << " of a long log";  // a line in pieces
      const std::string so_far = test_support::TempFolder::read(path);
      ASSERT_TRUE(so_far.empty() || so_far.back() == '\n') << i;
      s.out << '\n';
    }
    EXPECT_GT(test_support::TempFolder::read(path).size(), 16384u);
    s.out.flush();
  }
  ::close(fd);
  EXPECT_EQ(test_support::TempFolder::read(path), numbered_lines(0, 3000));
}

// The text up to a mark goes out before what follows it, which stays back while it is little,
// so that what a file holds ends with the final text.
TEST(DescriptorBuffer, AFullBufferWritesTheFinalTextFirst) {
  test_support::TempFolder folder;
  const std::string path = folder.file("log");
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  CheckedStream s(fd);
  const std::string final_text = numbered_lines(0, 600);
  ASSERT_GT(final_text.size(), 16384u / 2);
  ASSERT_LT(final_text.size(), 16384u);
  s.out << final_text;
  s.buffer.mark_final();
  s.out << numbered_lines(600, 900);  // more than the buffer holds
  EXPECT_EQ(test_support::TempFolder::read(path), final_text);
  s.out.flush();
  EXPECT_EQ(test_support::TempFolder::read(path), numbered_lines(0, 900));
  ::close(fd);
}

// Runs `body` in a child whose standard output is `out_fd`, set up as the programs set it up
// (the buffer that an interrupt writes out), and gives its wait status.
template <typename Body>
int in_child_with_output(int out_fd, Body body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    handle_interrupts();
    CheckedStream s(out_fd);
    s.buffer.write_out_on_interrupt();
    body(s);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

// An interrupt writes out the final text that the buffer holds, and nothing after it.
TEST(DescriptorBuffer, AnInterruptWritesOutTheFinalText) {
  test_support::TempFolder folder;
  const std::string path = folder.file("log");
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  const int status = in_child_with_output(fd, [](CheckedStream& s) {
    s.out << "Wrote site01.edi\n";
    s.buffer.mark_final();
    s.out << ">>>>>>>> station ----------->site02\n";
    ::raise(SIGTERM);
  });
  ::close(fd);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(test_support::TempFolder::read(path), "Wrote site01.edi\n");
}

// A pipe whose reader has stopped reading never holds the end of an interrupted program: what
// it takes is written, in whole lines, and the program ends at once.
TEST(DescriptorBuffer, AnInterruptNeverWaitsForAFullPipe) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const auto started = std::chrono::steady_clock::now();
  const int status = in_child_with_output(ends[1], [&](CheckedStream& s) {
    ::close(ends[0]);
    const int fd = ends[1];
    ::fcntl(fd, F_SETFL, O_NONBLOCK);  // fill the pipe to the brim first
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::fcntl(fd, F_SETFL, 0);
    s.out << numbered_lines(0, 100);
    s.buffer.mark_final();
    ::raise(SIGTERM);
  });
  ::close(ends[1]);
  ::close(ends[0]);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

TEST(DescriptorBuffer, AFullDeviceIsAFailureOfTheWrite) {
  const int full = ::open("/dev/full", O_WRONLY);
  if (full < 0) GTEST_SKIP() << "no /dev/full here";
  CheckedStream s(full);
  EXPECT_EQ(failure_of(s.out, "x\n"), "cannot write to standard output: No space left on device");
  ::close(full);
}

// With SIGPIPE ignored, as the program has it, a pipe without a reader is a failed write too.
TEST(DescriptorBuffer, ABrokenPipeIsAFailureOfTheWrite) {
  ignore_write_signals();
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  CheckedStream s(ends[1]);
  EXPECT_EQ(failure_of(s.out, "x\n"), "cannot write to standard output: Broken pipe");
  ::close(ends[1]);
}

// A descriptor that was closed at start-up fails at the first write; after a failure every
// flush fails again, so a later check cannot miss it.
TEST(DescriptorBuffer, AFailureStays) {
  const int null = ::open("/dev/null", O_WRONLY);
  ASSERT_GE(null, 0);
  CheckedStream s(null, EBADF);
  EXPECT_EQ(failure_of(s.out, "x\n"), "cannot write to standard output: Bad file descriptor");
  EXPECT_TRUE(s.out.bad());
  EXPECT_THROW(s.buffer.pubsync(), IoFailure);
  ::close(null);
}

}  // namespace
}  // namespace kelva::textio
