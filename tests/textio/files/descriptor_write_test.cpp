#include "textio/files/descriptor_write.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>

namespace kelva::textio {
namespace {

std::string read_all(int fd) {
  std::string got;
  char chunk[4096];
  for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) {
    got.append(chunk, static_cast<std::size_t>(n));
  }
  return got;
}

// More than a pipe holds, on a non-blocking descriptor: the writes that find the pipe full wait
// for the reader, and every byte arrives in order.
TEST(WriteAll, WritesEveryByteAlsoThroughAFullNonBlockingPipe) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(::fcntl(ends[1], F_SETFL, O_NONBLOCK), 0);
  std::string sent;
  for (int i = 0; sent.size() < 1000000; ++i) sent += "line " + std::to_string(i) + "\n";
  std::string got;
  std::thread reader([&] { got = read_all(ends[0]); });
  EXPECT_EQ(write_all(ends[1], sent.data(), sent.size()), 0);
  ::close(ends[1]);
  reader.join();
  ::close(ends[0]);
  EXPECT_EQ(got.size(), sent.size());
  EXPECT_TRUE(got == sent);
}

TEST(WriteAll, GivesTheErrnoOfTheWriteThatFails) {
  ::signal(SIGPIPE, SIG_IGN);  // as the program has it
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  EXPECT_EQ(write_all(ends[1], "x\n", 2), EPIPE);
  ::close(ends[1]);
  EXPECT_EQ(write_all(ends[1], "x\n", 2), EBADF);
  EXPECT_EQ(write_all(ends[1], "", 0), 0);  // nothing to write: no write at all
}

}  // namespace
}  // namespace kelva::textio
