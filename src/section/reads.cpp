// The reads of the file in hand, taken in the order of their plan, and the searches of its
// station header from where those reads leave it.
#include "section/site_state.hpp"

#include <stdexcept>

#include "station/readers/stathd.hpp"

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

std::optional<float> header_azimuth(SiteState& st) {
  const readers::HeaderSearch search =
      readers::search_header(st.sink, st.data->header_lines, st.position, st.data->name);
  st.position = search.end_line;
  if (search.failure) {
    st.failure = search.failure;
    return std::nullopt;
  }
  return search.header.azimuth;
}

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
