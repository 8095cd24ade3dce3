// A whole run in a scratch folder: the input holds a data file, the console answers and a TF
// data file; kelva.cfg is a valid one whose TFINMT flag the first byte picks.
#include <cstdint>
#include <string>

#include "fuzz_support.hpp"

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
  fuzz::enter_fresh_scratch_dir();
  bool tfinmt = parts[0].empty() || !(parts[0][0] & 1);
  fuzz::write_file("kelva.cfg", config(tfinmt));
  fuzz::write_file("SIT001.dat", parts[0]);
  fuzz::write_file("SIT001tf.dat", parts[2]);
  fuzz::run_kelva(parts[1]);
  return 0;
}
