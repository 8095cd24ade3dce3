// A whole run in a scratch folder. The input holds, separated by "\n===\n": the data file of
// site 1, the console answers, the TF data file of site 1, the logical settings, the data file
// of site 2 and its TF data file.
//
// The settings part gives DEGEAST, RHOPHA, DISCARD, GBDATA, MODELDATA, TFDATA and TFINMT in this
// order, one byte each, "T" for true and anything else for false ("FTFFFTT"). Without it (an
// input of three parts, as the first corpus was written) RHOPHA, DISCARD, GBDATA and MODELDATA
// are false, TFDATA is true and TFINMT is the lowest bit of the first byte, cleared. Site 2 is
// listed only when the input holds its data file, so an answer SIT002 finds a file.
#include <array>
#include <cstdint>
#include <string>

#include "fuzz_support.hpp"

namespace {

constexpr std::size_t kSettings = 7;

struct Flags {
  std::array<bool, kSettings> on{};  // DEGEAST, RHOPHA, DISCARD, GBDATA, MODELDATA, TFDATA, TFINMT
};

Flags flags_of(const std::string& settings, const std::string& first_data_file) {
  Flags f;
  if (settings.empty()) {
    f.on[5] = true;
    f.on[6] = first_data_file.empty() || !(first_data_file[0] & 1);
    return f;
  }
  for (std::size_t i = 0; i < kSettings && i < settings.size(); ++i) f.on[i] = settings[i] == 'T';
  return f;
}

std::string config(const Flags& f) {
  constexpr const char* labels[kSettings] = {"DEGEAST  =", "RHOPHA   =", "DISCARD  =", "GBDATA   =",
                                             "MODELDATA=", "TFDATA   =", "TFINMT   ="};
  std::string text = "VERSION  =v2.7\n";
  for (std::size_t i = 0; i < kSettings; ++i) {
    text += std::string(labels[i]) + (f.on[i] ? "T" : "F") + "\n";
  }
  return text +
         "ACQBY    =FUZZ            \nADATE    =01/15/98        \n"
         "FILEBY   =FUZZ            \nFILEDATE =01/16/98        \n"
         "COUNTRY  =NOWHERE         \nSTATE    =NONE            \n"
         "AREA     =NONE            \nMULTIEDI =T\nEDIFILE  =multi\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelva;
  auto parts = fuzz::split_parts(data, size, 6);
  fuzz::enter_fresh_scratch_dir();
  fuzz::write_file("kelva.cfg", config(flags_of(parts[3], parts[0])));
  fuzz::write_file("SIT001.dat", parts[0]);
  fuzz::write_file("SIT001tf.dat", parts[2]);
  if (!parts[4].empty()) {
    fuzz::write_file("SIT002.dat", parts[4]);
    fuzz::write_file("SIT002tf.dat", parts[5]);
  }
  fuzz::run_kelva(parts[1]);
  return 0;
}
