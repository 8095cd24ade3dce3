/*
 * Joins consecutive output lines into one piece and gives each error line its own, so the order
 * across both streams survives.
 */
#include "usertext/messages/transcript.hpp"

namespace kelva::messages {

std::string& Transcript::output() {
  if (pieces_.empty() || pieces_.back().error) pieces_.push_back(Piece{false, {}});
  return pieces_.back().text;
}

void Transcript::line(std::string_view text) {
  std::string& out = output();
  out += text;
  out += '\n';
}

void Transcript::error_line(std::string_view text) {
  pieces_.push_back(Piece{true, std::string(text) + '\n'});
}

void Transcript::add(std::string_view lines) {
  // Without this check empty input could start an empty piece, and empty() would turn false.
  if (!lines.empty()) output() += lines;
}

}  // namespace kelva::messages
