// Fixed-length, blank-padded texts.
#include "textio/text/fixed_text.hpp"

#include <cstring>

namespace kelva::textio {

std::string fixed(std::string_view s, std::size_t n) {
  // substr stops at the end of a shorter text, so only the resize pads.
  std::string out(s.substr(0, n));
  out.resize(n, ' ');
  return out;
}

std::string padded(std::string_view s, std::size_t n) {
  std::string out(s);
  // Without the test, resize would cut a longer text.
  if (out.size() < n) out.resize(n, ' ');
  return out;
}

std::string_view rstrip(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0 && s[end - 1] == ' ') --end;
  return s.substr(0, end);
}

bool is_blank(std::string_view s) {
  for (char c : s) {
    if (c != ' ') return false;
  }
  return true;
}

namespace {

// Both ends are 0-based and inclusive.
bool blank_from(const char* text, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i <= last; ++i) {
    if (text[i] != ' ') return false;
  }
  return true;
}

}  // namespace

int trunc(std::string& text) { return trunc(text.data(), text.size()); }

int trunc(char* text, std::size_t length) {
  std::size_t first = 0;
  while (first < length && text[first] == ' ') ++first;
  if (first == length) return 0;  // blank or empty: unchanged

  if (first > 0) {
    // The ranges may overlap, hence memmove; "  AB" becomes "AB  ".
    std::memmove(text, text + first, length - first);
    std::memset(text + length - first, ' ', first);
  }

  // Positions are 1-based as in the search's own description.
  std::size_t low = 1;
  std::size_t high = length;
  // The last non-blank stays within low - 1 to high, and all after high is blank. Testing the
  // whole run from mid to high, not one character, keeps inner blanks from misleading the search.
  // For "AB  ", mid 2 gives low 3, then mid 3 gives high 2.
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    if (blank_from(text, mid - 1, high - 1)) {
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
  // The loop can leave the answer at low or just before it; in "AB  " position 3 is blank, so 2.
  const std::size_t last = text[low - 1] != ' ' ? low : low - 1;
  return static_cast<int>(last);
}

unsigned char upper_code(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  if (c >= 129) return 0;
  return c;
}

unsigned char letter_upper_code(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  return c;
}

void shiftup(std::string& text, UpperCode upper) { shiftup(text.data(), text.size(), upper); }

void shiftup(char* text, std::size_t length, UpperCode upper) {
  // The blank test comes first, as it also stops an empty text before text[0] is read.
  if (is_blank(std::string_view(text, length)) || text[0] == '\0') return;
  const int ns = trunc(text, length);
  for (int i = 0; i < ns; ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    text[i] = static_cast<char>(upper(code));
  }
}

}  // namespace kelva::textio
