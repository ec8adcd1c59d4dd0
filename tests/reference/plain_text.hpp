// What the references share, written as plainly as they are: the input split
// into words on the six white-space bytes, and a word as a message shows it.
// Nothing here is shared with the programs or their layer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reference::plain {

inline bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline std::vector<std::string_view> words_of(std::string_view input) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < input.size()) {
    if (is_blank(input[i])) {
      ++i;
      continue;
    }
    std::size_t first = i;
    while (i < input.size() && !is_blank(input[i])) {
      ++i;
    }
    words.push_back(input.substr(first, i - first));
  }
  return words;
}

// A word as a message shows it.
inline std::string shown(std::string_view word) {
  const char *hex = "0123456789abcdef";
  std::string text = "\"";
  for (std::size_t i = 0; i < word.size() && i < 40; ++i) {
    unsigned char c = static_cast<unsigned char>(word[i]);
    if (c < 32 || c > 126 || c == '\\' || c == '"') {
      text += "\\x";
      text += hex[c / 16];
      text += hex[c % 16];
    } else {
      text += static_cast<char>(c);
    }
  }
  if (word.size() > 40) {
    text += "...";
  }
  return text + "\"";
}

} // namespace reference::plain
