// The reads of the file in hand, taken in the order of their plan.
#include "section/site_state.hpp"

#include <stdexcept>

namespace kelva::section {

const readers::BlockRead* take_read(SiteState& st) {
  const readers::BlockRead& read = st.data->reads.at(st.next_read++);
  if (!read.taken) throw std::logic_error("a read of the plan was not made: " + st.data->name);
  st.sink.add(read.lines);
  st.position = read.end_line;
  if (read.failure) {
    st.failure = read.failure;
    return nullptr;
  }
  st.station = read.result.station;
  return &read;
}

void pass_read(SiteState& st) { ++st.next_read; }

void add_response(SiteState& st, Response::Kind kind, int element, PeriodValues&& v, int count) {
  const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
  Response& response = st.section.responses.emplace_back();
  response.kind = kind;
  response.element = element;
  for (auto [part, values] : {std::pair{&response.re, &v.re}, std::pair{&response.im, &v.im},
                              std::pair{&response.var, &v.var}}) {
    values->resize(n);
    *part = std::move(*values);
  }
}

}  // namespace kelva::section
