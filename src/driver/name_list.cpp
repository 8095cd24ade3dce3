/*
 * Builds a one-line list of names: add() keeps the first ten and counts the rest, so that text()
 * can say how many it leaves out.
 */
#include "driver/name_list.hpp"

namespace kelva::driver {

namespace {

constexpr std::size_t kShown = 10;

}  // namespace

void NameList::add(const std::string& name) {
  if (shown_.size() < kShown) shown_.push_back(name);
  ++count_;
}

std::string NameList::text() const {
  std::string text;
  for (const std::string& name : shown_) {
    if (!text.empty()) text += ' ';
    text += name;
  }
  // Twelve names added give " and 2 more"; ten give no tail.
  if (count_ > shown_.size()) text += " and " + std::to_string(count_ - shown_.size()) + " more";
  return text;
}

std::string edi_files(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " EDI file" : " EDI files");
}

}  // namespace kelva::driver
