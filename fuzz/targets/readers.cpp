// mtread and tfread in mode "*": the first line of the input names station and type (and picks
// the reader), the second part is the data file, the third the console input that the averaged
// types' too-many-points branch reads.
#include <cstdint>
#include <sstream>
#include <string>

#include "console/console.hpp"
#include "console/iofile.hpp"
#include "fuzz_support.hpp"
#include "readers/mtread.hpp"
#include "readers/tfread.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelva;
  auto parts = fuzz::split_parts(data, size, 3);
  const std::string& head = parts[0];
  const std::string path = fuzz::scratch_dir() + "/site.dat";
  fuzz::write_file(path, parts[1]);
  std::istringstream in(parts[2]);
  std::ostringstream out, err;
  console::Console con(in, out, err);
  con.print_level = head.size() > 10 ? static_cast<unsigned char>(head[10]) % 12 - 1 : 1;
  console::Unit unit(4);
  if (unit.in.open(path) != 0) return 0;
  std::string fin = textio::fixed("*", 80);
  std::string stat = textio::fixed(head.substr(0, std::min<std::size_t>(6, head.size())), 6);
  std::string type = textio::fixed(head.size() > 6 ? head.substr(6, 3) : "RXY", 3);
  bool complex_reader = head.size() > 9 && (head[9] & 1);
  int nper = -1;
  try {
    if (complex_reader) {
      readers::ComplexBlock b;
      (void)readers::tfread(con, unit, fin, stat, type, nper, b);
    } else {
      readers::RhoPhaseBlock b;
      (void)readers::mtread(con, unit, fin, stat, type, nper, b);
    }
  } catch (const IoFailure&) {
  } catch (const StopRun&) {
  }
  return 0;
}
