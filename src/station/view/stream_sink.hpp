// The sink of the readers' lines when no dialogue runs: each line as it comes, on a stream
// (standard error), so that they stay apart from the tables.
#pragma once

#include <ostream>
#include <string_view>

#include "usertext/messages/sink.hpp"

namespace kelva::readview {

class StreamSink final : public messages::Sink {
 public:
  StreamSink(std::ostream& out, messages::PrintLevel level) : Sink(level), out_(out) {}
  void line(std::string_view text) override {
    out_ << text << '\n';
    out_.flush();
  }

 private:
  std::ostream& out_;
};

}  // namespace kelva::readview
