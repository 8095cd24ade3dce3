// What the tests of the plots share: a fresh folder per test (the one of all unit tests), small
// EDI sites and files, and the check of a picture by a real XML parser (xmllint).
#pragma once

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "edi/read/edi_site.hpp"
#include "temp_folder.hpp"

namespace kelva::plot {

using test_support::TempFolder;

/// Fails the test unless xmllint finds the file well-formed; a missing xmllint fails too.
inline void expect_well_formed(const std::string& path) {
  const std::string xmllint = KELVA_XMLLINT;
  if (xmllint.empty() || !std::filesystem::exists(xmllint)) {
    ADD_FAILURE() << "xmllint was not found when the tests were configured (" << xmllint
                  << "); every picture must be checked by a real XML parser: install it "
                     "(Debian: libxml2-utils) and configure again";
    return;
  }
  const std::string command = "'" + xmllint + "' --noout '" + path + "' 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << path << " is not well-formed XML";
}

/// The same check for a picture held in memory.
inline void expect_well_formed_text(const std::string& svg) {
  TempFolder folder;
  expect_well_formed(folder.write("picture.svg", svg));
}

/// A site of three frequencies (1, 10, 100 Hz) with the off-diagonal impedances of
/// edi_worked_example and no tipper.
inline ediread::EdiSite small_site() {
  ediread::EdiSite site;
  site.dataid = "S01";
  site.freq = {1, 10, 100};
  site.z[ediread::xy].re = {4, 12, 40};
  site.z[ediread::xy].im = {3, 9, 30};
  site.z[ediread::xy].var = {0.04, 0.25, 1};
  site.z[ediread::yx].re = {-4, -12, -40};
  site.z[ediread::yx].im = {-3, -9, -30};
  site.z[ediread::yx].var = {0.04, 0.25, 1};
  return site;
}

/// The EDI file of small_site(), with its tipper Tx when `tipper`.
inline std::string small_edi(bool tipper = false) {
  std::string text =
      ">HEAD\nDATAID=\"S01\"\nLAT=45:30:00\nLONG=-75:15:00\nEMPTY=1.0E32\n>=MTSECT\nNFREQ=3\n"
      ">FREQ //3\n1 10 100\n>ZXYR //3\n4 12 40\n>ZXYI //3\n3 9 30\n>ZXY.VAR //3\n0.04 0.25 1\n"
      ">ZYXR //3\n-4 -12 -40\n>ZYXI //3\n-3 -9 -30\n>ZYX.VAR //3\n0.04 0.25 1\n";
  if (tipper) text += ">TXR.EXP //3\n0.3 0.2 0.1\n>TXI.EXP //3\n0.15 0.1 0.05\n";
  return text + ">END\n";
}

}  // namespace kelva::plot
