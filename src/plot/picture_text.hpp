// The text of a picture while it is put together: a buffer that the hot paths write into
// directly (room for a marker is asked for once, then filled without further checks), kept
// and reused from one picture to the next.
#pragma once

#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace kelva::plot {

class PictureText {
 public:
  /// A place for at least `n` more bytes; after writing, call advance() with the end.
  char* room(std::size_t n) {
    if (capacity_ - size_ < n) grow(n);
    return data_.get() + size_;
  }
  void advance(char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }

  PictureText& operator+=(std::string_view text) {
    char* p = room(text.size());
    std::memcpy(p, text.data(), text.size());
    size_ += text.size();
    return *this;
  }
  PictureText& operator+=(char c) {
    *room(1) = c;
    ++size_;
    return *this;
  }

  std::string_view view() const { return std::string_view(data_.get(), size_); }
  void clear() { size_ = 0; }

 private:
  void grow(std::size_t n) {
    std::size_t capacity = capacity_ < 4096 ? 4096 : capacity_;
    while (capacity - size_ < n) capacity *= 2;
    std::unique_ptr<char[]> larger(new char[capacity]);
    if (size_ > 0) std::memcpy(larger.get(), data_.get(), size_);
    data_ = std::move(larger);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

/// Copies a string literal; its length is known when compiled, so the copy is inlined.
template <std::size_t N>
char* put(char* p, const char (&text)[N]) {
  std::memcpy(p, text, N - 1);
  return p + N - 1;
}

inline char* put(char* p, std::string_view text) {
  std::memcpy(p, text.data(), text.size());
  return p + text.size();
}

}  // namespace kelva::plot
