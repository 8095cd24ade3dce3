// A sink, a data file and the arguments of one mtread call, over a data file given as text.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "station/readers/blocks.hpp"
#include "station/readers/mtread.hpp"
#include "textio/files/text_file.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readers::testing {

/// Nine values of one period in file order.
struct Period {
  float period, rho, pha, rhomax, rhomin, phamax, phamin, aux1, aux2;
};

inline Period period_at(const RhoPhaseBlock& b, int i) {
  return {b.period[i], b.rho[i],    b.pha[i],  b.rhomax[i], b.rhomin[i],
          b.phamax[i], b.phamin[i], b.aux1[i], b.aux2[i]};
}

/// Compares all nine values of period i with `want` (relative tolerance `rel`).
inline void expect_period(const RhoPhaseBlock& b, int i, const Period& want, float rel = 0.0f) {
  const Period got = period_at(b, i);
  const float g[] = {got.period, got.rho,    got.pha,  got.rhomax, got.rhomin,
                     got.phamax, got.phamin, got.aux1, got.aux2};
  const float w[] = {want.period, want.rho,    want.pha,  want.rhomax, want.rhomin,
                     want.phamax, want.phamin, want.aux1, want.aux2};
  const char* names[] = {"period", "rho",    "pha",  "rhomax", "rhomin",
                         "phamax", "phamin", "aux1", "aux2"};
  for (int k = 0; k < 9; ++k) {
    const float tolerance = rel * (w[k] < 0.0f ? -w[k] : w[k]);
    EXPECT_NEAR(g[k], w[k], tolerance) << names[k] << " of period " << i + 1;
  }
}

class MtReadCall {
 public:
  messages::TextSink sink;
  textio::InputFile file;
  ReadResult result;
  /// After read: the count as the callers show it (-2 for a block not read).
  int nper = 12345;
  RhoPhaseBlock b;

  explicit MtReadCall(int print_level = 1, int capacity = MAXF)
      : sink(messages::print_level_of(print_level)), b(capacity) {}

  /// Takes `text` as the data file, called "<test>.dat" in messages.
  std::string open_text(const std::string& text) {
    const std::string path = write_temp(text);
    EXPECT_EQ(file.open(path), 0) << path;
    return path;
  }

  static std::string write_temp(const std::string& text) {
    static int serial = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info->name();  // parameterised tests have a "/" in theirs
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    const std::string path =
        ::testing::TempDir() + "mt_" + name + "_" + std::to_string(++serial) + ".dat";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  ReadOutcome read(const std::string& station, const std::string& code) {
    result = mtread(sink, file, station, code, b);
    nper = result.shown_count();
    return result.outcome;
  }

  const std::string& out() const { return sink.text(); }

  std::vector<std::string> lines() const {
    std::vector<std::string> all;
    std::istringstream text(sink.text());
    for (std::string l; std::getline(text, l);) all.push_back(l);
    return all;
  }

  bool shows(const std::string& line) const {
    for (const std::string& l : lines()) {
      if (l == line) return true;
    }
    return false;
  }
};

}  // namespace kelva::readers::testing
