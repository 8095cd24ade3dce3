// The >HEAD and >INFO blocks that open every EDI file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelva::edi {

/// The texts of the head block, each as the setting holds it (at most 16 characters).
struct HeadTexts {
  std::string_view acqby, adate, fileby, filedate, country, state, area;
};

/// Appends the head block of the station `station` (its name without trailing blanks is DATAID).
void append_head(std::string& out, const HeadTexts& texts, std::string_view station);

/// What the information block tells of the run that writes the file and of its data file.
struct InfoFacts {
  std::string_view version;     // the program's version
  std::string_view start_time;  // when the run began, 24 characters (ctime layout)
  std::string_view data_file;   // the data file's name as the run keeps it
  /// The data file's information lines as the block carries them (see information_line).
  const std::vector<std::string>* lines;
};

/// Appends the information block.
void append_info(std::string& out, const InfoFacts& facts);

}  // namespace kelva::edi
