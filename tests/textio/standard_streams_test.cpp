#include "textio/standard_streams.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "textio/outcome.hpp"
#include "textio/signals.hpp"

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
