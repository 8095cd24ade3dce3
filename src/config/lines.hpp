// The 17 lines of kelva.cfg in their fixed order: a 10-character label in columns 1-10 and the
// value from column 11. Labels are only written; lines are read by position.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "config/settings.hpp"

namespace kelva::config {

/// What a line from line 2 on holds.
enum class ConfigKind {
  logical,  // T or F in column 11
  text,     // 16 characters in columns 11-26
  date,     // a text of the form mm/dd/yy, checked after reading
  edifile,  // columns 11-80
};

/// The columns of the label before every value (1-10): a text ends at column 26.
inline constexpr std::size_t kLabelLength = 10;

struct ConfigLine {
  int number;                 // 1-based line number
  std::string_view label;     // columns 1-10
  std::string_view echo;      // shown before the line as read, at print level 1 or more
  std::string_view question;  // asked when the file is created; empty: not asked
  ConfigKind kind;
  bool Settings::*flag;         // logical lines
  SettingText Settings::*text;  // text and date lines
  std::string_view correction;  // date lines: the question for a date rejected on reading
};

/// The configuration file of every run, in the working directory.
inline const std::string kConfigName = "kelva.cfg";

inline constexpr std::string_view kVersionLabel = "VERSION  =";

/// The version of the kelva.cfg format, line 1 of every file (4 characters), compared on
/// reading. It belongs to the file's layout and does not follow the program's version.
inline constexpr std::string_view kConfigFormatVersion = "v2.7";

/// Lines 2 to 17.
// Laid out by hand, two lines a setting, so that the table reads as one.
// clang-format off
inline const std::array<ConfigLine, 16> kConfigLines = {{
    {2, "DEGEAST  =", "DEGEAST   line >", "Are longitudes in degrees EAST of Greenwich",
     ConfigKind::logical, &Settings::degeast, nullptr, {}},
    {3, "RHOPHA   =", "RHOPHA    line >", "Are RHOs/PHAs preferred over impedances",
     ConfigKind::logical, &Settings::rhopha, nullptr, {}},
    {4, "DISCARD  =", "DISCARD   line >", "Are negative rhos to be discarded", ConfigKind::logical,
     &Settings::discard, nullptr, {}},
    {5, "GBDATA   =", "GB        line >", "Are data from Groom-Bailey (no RXX or RYY)",
     ConfigKind::logical, &Settings::gbdata, nullptr, {}},
    {6, "MODELDATA=", "MODELDATA line >", "Are these model data (types M__)", ConfigKind::logical,
     &Settings::modeldata, nullptr, {}},
    {7, "TFDATA   =", "TF        line >", "Are vertical field transfer functions to be read in",
     ConfigKind::logical, &Settings::tfdata, nullptr, {}},
    {8, "TFINMT   =", "TFINMT    line >", "Are transfer functions in MT .dat file",
     ConfigKind::logical, &Settings::tfinmt, nullptr, {}},
    {9, "ACQBY    =", "ACQBY     line >", "Give acquired by info", ConfigKind::text, nullptr,
     &Settings::acqby, {}},
    {10, "ADATE    =", "ADATE     line >", "Acquisition date (mm/dd/yy)", ConfigKind::date,
     nullptr, &Settings::adate, "Give correct acquisition date (mm/dd/yy) >"},
    {11, "FILEBY   =", "YNAME     line >", "Your name", ConfigKind::text, nullptr,
     &Settings::fileby, {}},
    {12, "FILEDATE =", "DATE      line >", "Todays date (mm/dd/yy)", ConfigKind::date, nullptr,
     &Settings::filedate, "Give correct date (mm/dd/yy) >"},
    {13, "COUNTRY  =", "COUNTRY   line >", "Country", ConfigKind::text, nullptr,
     &Settings::country, {}},
    {14, "STATE    =", "PROV      line >", "Give province/stat", ConfigKind::text, nullptr,
     &Settings::state, {}},
    {15, "AREA     =", "AREA      line >", "Give area", ConfigKind::text, nullptr, &Settings::area,
     {}},
    {16, "MULTIEDI =", "MULTIEDI  line >", {}, ConfigKind::logical, &Settings::multiedi, nullptr,
     {}},
    {17, "EDIFILE  =", "FEDI      line >", {}, ConfigKind::edifile, nullptr, nullptr, {}},
}};
// clang-format on

}  // namespace kelva::config
