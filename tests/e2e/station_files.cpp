/*
 * Builds the survey's texts in memory, the settings as a constant and each data file from its
 * arguments alone, so equal arguments give equal bytes and nothing here touches the disk.
 */
#include "station_files.hpp"

namespace kelva::e2e {

const char* const kSurveyConfig =
    "VERSION  =v2.7\nDEGEAST  =F\nRHOPHA   =F\nDISCARD  =F\nGBDATA   =F\nMODELDATA=F\n"
    "TFDATA   =T\nTFINMT   =T\nACQBY    =                \nADATE    =01/15/98        \n"
    "FILEBY   =                \nFILEDATE =02/20/98        \nCOUNTRY  =                \n"
    "STATE    =                \nAREA     =                \nMULTIEDI =T\nEDIFILE  =multi\n";

// Zeros pad the number to five digits, so 42 gives S00042; `i` must lie in 0 to 99999, as a sixth
// digit would wrap the unsigned count of zeros.
std::string station_of(int i) {
  std::string digits = std::to_string(i);
  return "S" + std::string(5 - digits.size(), '0') + digits;
}

std::string data_file(const std::string& station, int periods, bool holds) {
  std::string text =
      "# a station of the survey\n>AZIMUTH   =         0.0\n"
      ">LATITUDE  =     48.5000\n>LONGITUDE =    -81.5000\n"
      ">ELEVATION =       300.0\n" +
      (holds ? station : std::string("OTHER")) + "\n";
  for (const char* type : {"ZXX", "ZXY", "ZYX", "ZYY", "TZX", "TZY"}) {
    text += std::string(type) + "\n" + std::to_string(periods) + "\n";
    for (int i = 0; i < periods; ++i) {
      // Only the first column changes from row to row: three periods give 0.001000, 0.002000 and
      // 0.003000, the same in all six blocks.
      text += std::to_string(0.001 * (i + 1)) + " 0.0125 0.0075 0.0004 1.0\n";
    }
  }
  return text;
}

}  // namespace kelva::e2e
