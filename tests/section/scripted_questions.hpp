// The questions of a site's conversion answered from a script, for tests: each azimuth asked
// takes the next of `azimuths`, and the TF data file question reads the next text of `tf_files`
// (or stops the site when none is left); what was asked, and the lines shown before each
// question, are kept.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "section/conversion.hpp"
#include "station/readers/data_file.hpp"
#include "textio/files/text_file.hpp"

namespace kelva::section::testing {

class ScriptedQuestions final : public SiteQuestions {
 public:
  std::deque<float> azimuths;
  std::deque<std::pair<std::string, std::string>> tf_files;  // name, text
  std::vector<std::string> asked;                            // "azimuth STATION", "tf file"
  std::vector<std::string> shown_before;                     // the site's lines at each question
  messages::PrintLevel print_level = messages::PrintLevel::normal;  // of the TF data file's reads

  float azimuth_for(const std::string& station, std::string_view shown) override {
    asked.push_back("azimuth " + station);
    shown_before.emplace_back(shown);
    if (azimuths.empty()) {
      ADD_FAILURE() << "no azimuth scripted for " << station;
      return 0.0f;
    }
    const float azimuth = azimuths.front();
    azimuths.pop_front();
    return azimuth;
  }

  TfDataFile tf_data_file(const TfRequest& request) override {
    asked.push_back("tf file");
    shown_before.emplace_back(request.shown);
    if (tf_files.empty()) return {};
    textio::InputFile file;
    file.open_text(tf_files.front().first, tf_files.front().second);
    tf_ = readers::read_data_file(file, request.station, request.plan, print_level);
    TfDataFile tf{&tf_, tf_files.front().first, "", false, std::nullopt};
    tf_files.pop_front();
    return tf;
  }

 private:
  readers::DataFile tf_;
};

}  // namespace kelva::section::testing
