// The output stream of the readers' dialogue as kelva-read runs it: its questions on one stream
// (standard output, with the tables), every line it shows on another (standard error, with the
// readers' lines when no dialogue runs).
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace kelva::readview {

/// A stream buffer for the console of a dialogue. The console writes a line with its line end
/// and a question without one, and flushes a question before it reads the answer: so text that
/// ends with a line end goes to `lines`, and text that is flushed without one, a question, goes
/// to `questions`, flushed. A failed write on either throws what its stream throws.
class QuestionsApart : public std::streambuf {
 public:
  QuestionsApart(std::ostream& questions, std::ostream& lines)
      : questions_(questions), lines_(lines) {}

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  void put(char c);
  std::ostream& questions_;
  std::ostream& lines_;
  std::string pending_;  // what came since the last line end or flush
};

}  // namespace kelva::readview
