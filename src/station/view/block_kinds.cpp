/*
 * Sorts type codes by their first letters and by averaged_code, and derives from that the reader,
 * the caption, the components of an average and the default selection. Prefixes are compared case
 * for case, so codes must arrive upper-cased. description also needs the reader, normally the one
 * reader_for chose for the same code, because it words a code differently for each.
 */
#include "station/view/block_kinds.hpp"

#include <algorithm>
#include <array>

#include "station/readers/mtread_averaged.hpp"

namespace kelva::readview {
namespace {

using readers::Averaged;

constexpr std::array<std::string_view, 14> kDefaultCodes = {
    "RXX", "RXY", "RYX", "RYY", "ZXX", "ZXY", "ZYX",
    "ZYY", "TZX", "TZY", "MXY", "MYX", "MZX", "MZY",
};

bool starts_with(std::string_view text, std::string_view head) {
  // substr cuts at the end of a shorter text, so an empty type simply fails to match.
  return text.substr(0, head.size()) == head;
}

}  // namespace

Reader reader_for(std::string_view type) {
  // MZX goes to the TF reader through its second letter, while MXY falls through to the MT reader.
  if (starts_with(type, "Z") || starts_with(type, "T") || starts_with(type, "MZ")) {
    return Reader::tf;
  }
  return Reader::mt;
}

std::string description(std::string_view type, Reader reader) {
  if (reader == Reader::tf) {
    if (starts_with(type, "Z")) return "impedance (ohm)";
    if (starts_with(type, "TZ")) return "vertical-field transfer function";
    if (starts_with(type, "MZ")) return "model vertical-field transfer function";
    return "complex values";
  }
  switch (readers::averaged_code(type)) {
    case Averaged::rav: return "Berdichevsky average of RXY and RYX";
    case Averaged::rde: return "determinant average of RXX, RXY, RYX and RYY";
    case Averaged::reg: return "Eggers eigenstate response of larger modulus";
    case Averaged::rem: return "Eggers eigenstate response, minus root";
    case Averaged::rep: return "Eggers eigenstate response, plus root";
    case Averaged::none: break;
  }
  // Averaged codes have returned by now, so what is left is a model block such as MXY or a
  // measured one such as RXY.
  if (starts_with(type, "M")) return "model apparent resistivity and phase";
  return "apparent resistivity and phase";
}

std::string_view formed_from(std::string_view type) {
  switch (readers::averaged_code(type)) {
    case Averaged::none: return {};
    case Averaged::rav: return "RXY and RYX";
    default: return "RXX, RXY, RYX and RYY";
  }
}

std::vector<std::string> default_types(const std::vector<std::string>& codes) {
  std::vector<std::string> shown;
  for (const std::string& code : codes) {
    // Filtering the given codes, not walking the table, keeps file order and any repeats: TZX, RXX
    // gives TZX, RXX.
    if (std::find(kDefaultCodes.begin(), kDefaultCodes.end(), code) != kDefaultCodes.end()) {
      shown.push_back(code);
    }
  }
  return shown;
}

}  // namespace kelva::readview
