// A console, a unit and the arguments of one mtread call, over a data file given as text.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/iofile.hpp"
#include "readers/blocks.hpp"
#include "readers/mtread.hpp"
#include "textio/fixed_text.hpp"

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
  const float g[] = {got.period, got.rho, got.pha, got.rhomax, got.rhomin,
                     got.phamax, got.phamin, got.aux1, got.aux2};
  const float w[] = {want.period, want.rho, want.pha, want.rhomax, want.rhomin,
                     want.phamax, want.phamin, want.aux1, want.aux2};
  const char* names[] = {"period", "rho", "pha", "rhomax", "rhomin",
                         "phamax", "phamin", "aux1", "aux2"};
  for (int k = 0; k < 9; ++k) {
    const float tolerance = rel * (w[k] < 0.0f ? -w[k] : w[k]);
    EXPECT_NEAR(g[k], w[k], tolerance) << names[k] << " of period " << i + 1;
  }
}

class MtReadCall {
 public:
  std::istringstream in;
  std::ostringstream out, err;
  console::Console con{in, out, err};
  console::Unit unit{4};
  std::string fin = textio::fixed("*", 80);
  std::string stat, type;
  int nper = 12345;  // a value no reader status has, to see "unchanged"
  RhoPhaseBlock b;

  explicit MtReadCall(int print_level = 1, int capacity = MAXF) : b(capacity) {
    con.print_level = print_level;
  }

  /// Writes `text` as a data file in the test's temporary folder and opens it on the unit.
  std::string open_text(const std::string& text) {
    const std::string path = write_temp(text);
    EXPECT_EQ(unit.in.open(path), 0) << path;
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

  /// Console answers for the questions of the call, one line each.
  void answers(const std::string& lines) { in.str(lines); }

  int read(const std::string& station, const std::string& code) {
    stat = station;
    type = code;
    return mtread(con, unit, fin, stat, type, nper, b);
  }

  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    std::istringstream text(out.str());
    for (std::string l; std::getline(text, l);) result.push_back(l);
    return result;
  }

  bool shows(const std::string& line) const {
    for (const std::string& l : lines()) {
      if (l == line) return true;
    }
    return false;
  }
};

}  // namespace kelva::readers::testing
