// The run settings kept in kelva.cfg.
#pragma once

#include <string>
#include <string_view>

namespace kelva::config {

/// The length of a setting text: the EDI files keep no more of it.
constexpr std::size_t kSettingTextLength = 16;

/// A 16-character setting text, blank-padded and left-justified, with the length of its
/// non-blank part.
struct SettingText {
  std::string text = std::string(kSettingTextLength, ' ');
  int len = 0;
  std::string_view value() const { return std::string_view(text).substr(0, len); }
};

struct Settings {
  bool degeast = false;
  bool rhopha = false;
  bool discard = false;
  bool gbdata = false;
  bool modeldata = false;
  bool tfdata = true;
  bool tfinmt = true;
  bool multiedi = true;
  SettingText acqby, adate, fileby, filedate, country, state, area;
  std::string edifile = "multi";  // line 17; names no file
};

}  // namespace kelva::config
