#include "plot/page_pieces.hpp"

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

#include "plot/svg_file.hpp"
#include "textio/files/worker_threads.hpp"

namespace kelva::plot {

namespace {

// Below this a page is copied on one thread; above it by up to kCopiers, each a part of this
// size at least.
constexpr std::size_t kPart = std::size_t{4} << 20;
constexpr std::size_t kCopiers = 4;

// Copies `pieces` into `buffer` at their places, in parts of about kPart bytes, as many at a
// time as threads can be had.
void copy_pieces(const std::vector<std::string_view>& pieces, char* buffer, std::size_t size) {
  // The parts: ranges of whole pieces.
  std::vector<std::size_t> starts{0}, offsets;
  std::size_t at = 0, part = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    offsets.push_back(at);
    at += pieces[i].size();
    part += pieces[i].size();
    if (part >= kPart && i + 1 < pieces.size()) {
      starts.push_back(i + 1);
      part = 0;
    }
  }
  starts.push_back(pieces.size());
  std::atomic<std::size_t> next{0};
  auto copy = [&] {
    for (std::size_t p; (p = next++) + 1 < starts.size();) {
      for (std::size_t i = starts[p]; i < starts[p + 1]; ++i) {
        if (!pieces[i].empty())
          std::memcpy(buffer + offsets[i], pieces[i].data(), pieces[i].size());
      }
    }
  };
  std::vector<std::thread> threads;
  const std::size_t parts = starts.size() - 1;
  if (size >= 2 * kPart && parts > 1) {
    try {
      threads = textio::start_workers(std::min(kCopiers, parts) - 1, copy);
    } catch (const std::bad_alloc&) {
      // No room even for the list of threads: this thread copies it all.
    }
  }
  copy();
  for (std::thread& t : threads) t.join();
}

}  // namespace

std::string& PagePieces::own() { return owned_.emplace_back(); }

void PagePieces::add_owned() { pieces_.push_back(owned_.back()); }

void PagePieces::add(std::string_view piece) { pieces_.push_back(piece); }

std::size_t PagePieces::size() const {
  std::size_t n = 0;
  for (const std::string_view p : pieces_) n += p.size();
  return n;
}

std::string PagePieces::joined() const {
  std::string text;
  text.reserve(size());
  for (const std::string_view p : pieces_) text += p;
  return text;
}

void PagePieces::write_replacing(const std::string& path) const {
  const std::size_t n = size();
  // Not set to zero first: every byte is copied into it.
  const std::unique_ptr<char[]> buffer(new char[n == 0 ? 1 : n]);
  copy_pieces(pieces_, buffer.get(), n);
  write_file_replacing(path, std::string_view(buffer.get(), n));
}

}  // namespace kelva::plot
