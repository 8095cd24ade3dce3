/*
 * Stores names up to a limit while the count runs on, and the difference between the two becomes
 * the closing words of the text.
 */
#include "usertext/messages/name_list.hpp"

namespace kelva::messages {

namespace {

constexpr std::size_t kShown = 10;

}  // namespace

void NameList::add(const std::string& name) {
  if (shown_.size() < kShown) shown_.push_back(name);
  ++count_;
}

bool NameList::shows_more() const { return shown_.size() < kShown; }

std::string NameList::text() const {
  std::string text;
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (i > 0) text += separator_;
    text += shown_[i];
  }
  // With 12 names added, shown_ holds 10 and this gives "and 2 more".
  if (count_ > shown_.size()) {
    text += separator_ + "and " + std::to_string(count_ - shown_.size()) + " more";
  }
  return text;
}

}  // namespace kelva::messages
