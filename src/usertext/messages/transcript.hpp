// Lines for standard output and for standard error kept in the order they came, for work whose
// lines are shown later, once what comes before them is out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "usertext/messages/sink.hpp"

namespace kelva::messages {

class Transcript final : public Sink {
 public:
  explicit Transcript(PrintLevel level = PrintLevel::normal) : Sink(level) {}

  /// One piece of consecutive lines of one stream, each with its line end.
  struct Piece {
    bool error;
    std::string text;
  };

  /// Takes a line for standard output.
  void line(std::string_view text) override;
  /// Takes a line for standard error.
  void error_line(std::string_view text);
  /// Takes lines for standard output as they stand, each with its line end.
  void add(std::string_view lines);

  const std::vector<Piece>& pieces() const { return pieces_; }
  bool empty() const { return pieces_.empty(); }
  void clear() { pieces_.clear(); }

 private:
  std::string& output();
  std::vector<Piece> pieces_;
};

}  // namespace kelva::messages
