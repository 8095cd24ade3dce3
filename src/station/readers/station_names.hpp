// The station a data file is looked up under, derived from the file's name. Every rule of the
// program that makes a station name of a file name stands here.
#pragma once

#include <string>
#include <string_view>

namespace kelva::readers {

/// The station of a data file of the list, and the station a TF data file must carry: the
/// characters of the base name of `name` (what follows its last "/") before their first ".",
/// cut to 6 bytes (never inside a UTF-8 character) and blank-padded to 6. Case is kept:
/// "data/site01.dat" gives "site01", "sitéé1.dat" "sité ".
std::string station_name(std::string_view name);

/// The station default of the MT reader's own dialogue for a file name typed without a type:
/// the characters after the last "/" among the first `n` of `name`, cut and blank-padded to 6 as
/// station_name cuts (case kept; the dialogue upper-cases it).
std::string mt_dialogue_station(std::string_view name, std::size_t n);

/// The station default of the TF reader's own dialogue: what follows the first ":" of `name`,
/// else its first "]", else all of it, cut and blank-padded to 6 as station_name cuts.
std::string tf_dialogue_station(std::string_view name);

}  // namespace kelva::readers
