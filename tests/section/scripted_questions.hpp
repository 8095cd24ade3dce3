// The questions of a site's conversion answered from a script, for tests: each azimuth asked
// takes the next of `azimuths`, and the TF data file question opens the next text of `tf_files`
// (or stops the site when none is left); what was asked is kept.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>

#include "section/conversion.hpp"
#include "textio/text_file.hpp"

namespace kelva::section::testing {

class ScriptedQuestions final : public SiteQuestions {
 public:
  std::deque<float> azimuths;
  std::deque<std::pair<std::string, std::string>> tf_files;  // name, text
  std::vector<std::string> asked;                            // "azimuth STATION", "tf file"

  float azimuth_for(const std::string& station) override {
    asked.push_back("azimuth " + station);
    if (azimuths.empty()) {
      ADD_FAILURE() << "no azimuth scripted for " << station;
      return 0.0f;
    }
    const float azimuth = azimuths.front();
    azimuths.pop_front();
    return azimuth;
  }

  TfDataFile tf_data_file() override {
    asked.push_back("tf file");
    if (tf_files.empty()) return {};
    tf_.open_text(tf_files.front().first, tf_files.front().second);
    TfDataFile file{&tf_, tf_files.front().first, ""};
    tf_files.pop_front();
    return file;
  }

 private:
  textio::InputFile tf_;
};

}  // namespace kelva::section::testing
