// A whole run in a scratch folder: the input holds a data file, the console answers and a TF
// data file; kelva.cfg is a valid one whose TFINMT flag the first byte picks.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "console/console.hpp"
#include "driver/run.hpp"
#include "fuzz_support.hpp"
#include "textio/outcome.hpp"

namespace {

std::string config(bool tfinmt) {
  return std::string("VERSION  =v2.7\nDEGEAST  =F\nRHOPHA   =F\nDISCARD  =F\nGBDATA   =F\n") +
         "MODELDATA=F\nTFDATA   =T\nTFINMT   =" + (tfinmt ? "T" : "F") + "\n" +
         "ACQBY    =FUZZ            \nADATE    =01/15/98        \n"
         "FILEBY   =FUZZ            \nFILEDATE =01/16/98        \n"
         "COUNTRY  =NOWHERE         \nSTATE    =NONE            \n"
         "AREA     =NONE            \nMULTIEDI =T\nEDIFILE  =multi\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelva;
  auto parts = fuzz::split_parts(data, size, 3);
  const std::string& dir = fuzz::scratch_dir();
  fuzz::clear_dir(dir);
  if (chdir(dir.c_str()) != 0) std::abort();
  bool tfinmt = parts[0].empty() || !(parts[0][0] & 1);
  fuzz::write_file("kelva.cfg", config(tfinmt));
  fuzz::write_file("SIT001.dat", parts[0]);
  fuzz::write_file("SIT001tf.dat", parts[2]);
  std::istringstream in(parts[1]);
  std::ostringstream out, err;
  console::Console con(in, out, err);
  try {
    (void)driver::run(con);
  } catch (const StopRun&) {
  } catch (const IoFailure&) {
  }
  return 0;
}
