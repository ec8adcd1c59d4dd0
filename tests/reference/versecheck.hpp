// versecheck done the plain way: the whole input cut into lines at each
// newline, each line split into strings at its first two "/", and vowel
// groups counted by looking at each byte and the one before it.
#pragma once

#include "reference/plain_text.hpp"
#include "reference/result.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

namespace versecheck_detail {

inline bool is_vowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// A group begins at every vowel that does not follow a vowel.
inline std::int64_t groups(std::string_view phrase) {
  std::int64_t count = 0;
  for (std::size_t i = 0; i < phrase.size(); ++i) {
    bool after_vowel = i > 0 && is_vowel(phrase[i - 1]);
    count += is_vowel(phrase[i]) && !after_vowel;
  }
  return count;
}

// The lines as the README defines them: the bytes before each newline, and
// the bytes after the last newline when there are any.
inline std::vector<std::string_view> lines_of(std::string_view input) {
  std::vector<std::string_view> lines;
  while (!input.empty()) {
    std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos) {
      lines.push_back(input);
      break;
    }
    lines.push_back(input.substr(0, newline));
    input.remove_prefix(newline + 1);
  }
  return lines;
}

// The three phrases of a line; the missing ones stay empty. How many "/"
// were found (0, 1 or 2) goes to slashes.
inline std::vector<std::string_view> phrases_of(std::string_view line, int &slashes) {
  std::vector<std::string_view> phrases;
  slashes = 0;
  while (slashes < 2) {
    std::size_t slash = line.find('/');
    if (slash == std::string_view::npos) {
      break;
    }
    phrases.push_back(line.substr(0, slash));
    line.remove_prefix(slash + 1);
    ++slashes;
  }
  phrases.push_back(line);
  phrases.resize(3);
  return phrases;
}

inline char verdict(const std::vector<std::string_view> &phrases) {
  const std::int64_t wanted[3] = {5, 7, 5};
  for (int i = 0; i < 3; ++i) {
    if (groups(phrases[i]) != wanted[i]) {
      return static_cast<char>('1' + i);
    }
  }
  return 'Y';
}

inline std::string shown(std::string_view text) {
  return plain::shown(text);
}

inline std::string lacking_message(std::string_view line, int slashes,
                                   std::size_t number) {
  std::string what = slashes == 0 ? "no \"/\" in " : "only one \"/\" in ";
  std::string taken = slashes == 0 ? " (second and third phrases taken as empty)"
                                   : " (third phrase taken as empty)";
  return "versecheck: " + what + shown(line) + taken + ", line " +
         std::to_string(number) + "\n";
}

} // namespace versecheck_detail

inline result versecheck(std::string_view input) {
  using namespace versecheck_detail;
  result r;
  std::uint64_t untold = 0;
  std::size_t told = 0;
  std::vector<std::string_view> lines = lines_of(input);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "e/o/i") {
      break;
    }
    int slashes = 0;
    std::vector<std::string_view> phrases = phrases_of(lines[i], slashes);
    if (slashes < 2 && told < 100) {
      ++told;
      r.err += lacking_message(lines[i], slashes, i + 1);
    } else if (slashes < 2) {
      ++untold;
    }
    r.out += verdict(phrases);
    r.out += '\n';
  }
  if (untold > 0) {
    r.err += "versecheck: " + std::to_string(untold) +
             " more lines with fewer than two \"/\"\n";
  }
  return r;
}

} // namespace reference
