// kelva: converts the MT data files of a survey into EDI files, one per site.
#include <iostream>

#include "console/console.hpp"
#include "driver/run.hpp"
#include "textio/outcome.hpp"

int main() {
  std::ios::sync_with_stdio(false);
  kelva::console::Console con(std::cin, std::cout, std::cerr);
  try {
    return kelva::driver::run(con);
  } catch (const kelva::StopRun&) {
    std::cout.flush();
    return 0;
  } catch (const kelva::IoFailure& e) {
    std::cout.flush();
    std::cerr << "kelva: " << e.what() << '\n';
    return 2;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "kelva: internal error: " << e.what() << '\n';
    return 3;
  }
}
