// A console over string streams for the tests of this folder.
#pragma once

#include <sstream>
#include <string>

#include "usertext/console/console.hpp"

namespace kelva::console::testing {

struct StringConsole {
  explicit StringConsole(const std::string& answers, int print_level = 0)
      : in(answers), con(in, out, err) {
    con.print_level = messages::print_level_of(print_level);
  }
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  Console con;
};

}  // namespace kelva::console::testing
