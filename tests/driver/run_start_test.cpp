/*
 * Checks the start of a run: its start time as text, the question for the print level and the
 * banner. The time test runs under a fixture that pins the zone to UTC, since its expected texts
 * hold for that zone alone. The other tests feed a Console from string streams and look at its
 * print_level and at the text it put out.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>

#include "driver/run_start.hpp"
#include "usertext/console/console.hpp"

namespace kelva::driver {
namespace {

// Runs the test body in UTC and restores the zone afterwards.
class InUtc : public testing::Test {
 protected:
  void SetUp() override {
    // The value is copied because the setenv below may invalidate the pointer. had_ keeps a TZ
    // that was unset apart from an empty one, as TearDown restores them differently.
    if (const char* tz = std::getenv("TZ")) {
      saved_ = tz;
      had_ = true;
    }
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
  }
  void TearDown() override {
    if (had_) {
      ::setenv("TZ", saved_.c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  std::string saved_;
  bool had_ = false;
};

TEST_F(InUtc, StartTimeInCtimeLayout) {
  // The day of the month is blank-padded to two characters.
  EXPECT_EQ("Thu Jan  1 00:00:00 1970", ctime_text(0));
  // 886000000 s is 10254 whole days and 54400 s, which is 15:06:40.
  EXPECT_EQ("Wed Jan 28 15:06:40 1998", ctime_text(886000000));
  EXPECT_EQ("Tue Nov 14 22:13:20 2023", ctime_text(1700000000));
}

TEST(StartUp, PrintLevelAndBanner) {
  std::istringstream in("3\n");
  std::ostringstream out, err;
  console::Console con(in, out, err);
  con.print_level = messages::print_level_of(7);  // the question always offers 0
  ask_print_level(con);
  EXPECT_EQ(messages::PrintLevel::details, con.print_level);
  show_banner(con, RunState{});
  EXPECT_EQ(
      "Give print level  [default: 0 ] > \n"
      "            Welcome to KELVA\n"
      "               ver = v2.7\n"
      "              MAXF =    200\n"
      "              MAXS =   1000\n"
      " \n",
      out.str());
}

TEST(StartUp, APrintLevelFromTheCommandLineIsNotAskedFor) {
  for (const int given : {-1, 0, 2}) {
    std::istringstream in("5\n");
    std::ostringstream out, err;
    console::Console con(in, out, err);
    take_print_level(con, given);
    EXPECT_EQ(messages::print_level_of(given), con.print_level);
    EXPECT_EQ("", out.str());
    std::string unread;
    // The 5 is still in the stream, so no question consumed it.
    std::getline(in, unread);
    EXPECT_EQ("5", unread);
  }

  std::istringstream in("5\n");
  std::ostringstream out, err;
  console::Console con(in, out, err);
  take_print_level(con, std::nullopt);
  EXPECT_EQ(messages::PrintLevel::values, con.print_level);
  EXPECT_EQ("Give print level  [default: 0 ] >", out.str());
}

TEST(StartUp, NoBannerBelowLevelZero) {
  std::istringstream in("-1\n");
  std::ostringstream out, err;
  console::Console con(in, out, err);
  ask_print_level(con);
  EXPECT_EQ(messages::PrintLevel::quiet, con.print_level);
  // Drops the question's text so that the check below sees only what show_banner puts out.
  out.str("");
  show_banner(con, RunState{});
  EXPECT_EQ("", out.str());
}

}  // namespace
}  // namespace kelva::driver
