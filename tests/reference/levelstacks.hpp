// levelstacks done the plain way: the whole input split into words first, each
// number read as text, the moves counted from the average as the README states.
#pragma once

#include "reference/plain_text.hpp"
#include "reference/result.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

namespace levelstacks_detail {

using plain::is_blank;
using plain::shown;
using plain::words_of;

enum class reading { number, not_a_number, too_big };

// An optional sign, then only digits; leading zeros do not count against the range.
inline reading read_int(std::string_view word, std::int64_t &value) {
  bool negative = false;
  std::size_t i = 0;
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
    negative = word[0] == '-';
    i = 1;
  }
  if (i == word.size()) {
    return reading::not_a_number;
  }
  for (std::size_t k = i; k < word.size(); ++k) {
    if (word[k] < '0' || word[k] > '9') {
      return reading::not_a_number;
    }
  }
  while (i + 1 < word.size() && word[i] == '0') {
    ++i;
  }
  std::string_view digits = word.substr(i);
  if (digits.size() > 10) {
    return reading::too_big;
  }
  std::int64_t magnitude = 0;
  for (char d : digits) {
    magnitude = magnitude * 10 + (d - '0');
  }
  value = negative ? -magnitude : magnitude;
  return value < -2147483648LL || value > 2147483647LL ? reading::too_big
                                                       : reading::number;
}

inline std::int64_t moves_for(const std::vector<std::int64_t> &heights) {
  if (heights.empty()) {
    return 0;
  }
  std::int64_t total = 0;
  for (std::int64_t h : heights) {
    total += h;
  }
  std::int64_t average = total / static_cast<std::int64_t>(heights.size());
  std::int64_t moves = 0;
  for (std::int64_t h : heights) {
    moves += h > average ? h - average : 0;
  }
  return moves;
}

} // namespace levelstacks_detail

inline result levelstacks(std::string_view input) {
  using namespace levelstacks_detail;
  result r;
  std::vector<std::string_view> words = words_of(input);
  std::size_t next = 0;
  // The stop line for set `set`; nothing of that set is printed.
  auto stop = [&](const std::string &what, std::int64_t set) {
    r.err = "levelstacks: " + what + ", set " + std::to_string(set) + "\n";
  };
  // One number of the set, or false after writing the stop line.
  auto number = [&](std::string_view word, const char *meaning, std::int64_t set,
                    std::int64_t &value) {
    switch (read_int(word, value)) {
    case reading::number:
      return true;
    case reading::too_big:
      stop(std::string(meaning) + " out of range " + shown(word), set);
      return false;
    default:
      stop("not an integer " + shown(word), set);
      return false;
    }
  };
  for (std::int64_t set = 1; next < words.size(); ++set) {
    std::int64_t count = 0;
    if (!number(words[next++], "count", set, count)) {
      return r;
    }
    if (count == 0) {
      return r;
    }
    std::vector<std::int64_t> heights;
    for (std::int64_t i = 0; i < count; ++i) {
      if (next == words.size()) {
        stop("input ended inside a set", set);
        return r;
      }
      std::int64_t height = 0;
      if (!number(words[next++], "height", set, height)) {
        return r;
      }
      heights.push_back(height);
    }
    r.out += "Set #" + std::to_string(set) + "\nThe minimum number of moves is " +
             std::to_string(moves_for(heights)) + ".\n\n";
  }
  return r;
}

} // namespace reference
