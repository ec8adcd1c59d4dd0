// paritycheck done the plain way: the whole input split into words first, each
// word checked as text, each value's parity taken from its last digit, and the
// odd rows and columns counted as the README states.
#pragma once

#include "reference/plain_text.hpp"
#include "reference/result.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

namespace paritycheck_detail {

using plain::is_blank;
using plain::shown;
using plain::words_of;

// An optional sign, then one digit or more, and nothing else.
inline bool is_integer(std::string_view word) {
  std::size_t i = !word.empty() && (word[0] == '+' || word[0] == '-') ? 1 : 0;
  if (i == word.size()) {
    return false;
  }
  for (; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') {
      return false;
    }
  }
  return true;
}

// An integer word as an int; false when it lies outside the int range.
// Leading zeros do not count against the range.
inline bool int_value(std::string_view word, std::int64_t &value) {
  bool negative = word[0] == '-';
  std::size_t i = word[0] == '-' || word[0] == '+' ? 1 : 0;
  while (i + 1 < word.size() && word[i] == '0') {
    ++i;
  }
  if (word.size() - i > 10) {
    return false;
  }
  std::int64_t magnitude = 0;
  for (; i < word.size(); ++i) {
    magnitude = magnitude * 10 + (word[i] - '0');
  }
  value = negative ? -magnitude : magnitude;
  return value >= -2147483648LL && value <= 2147483647LL;
}

inline int parity(std::string_view value) {
  return (value.back() - '0') % 2;
}

// The verdict on the parities of an n x n matrix, values row by row.
inline std::string verdict(std::int64_t n, const std::vector<int> &odd) {
  std::vector<int> rows(static_cast<std::size_t>(n), 0);
  std::vector<int> columns(static_cast<std::size_t>(n), 0);
  for (std::size_t k = 0; k < odd.size(); ++k) {
    rows[k / static_cast<std::size_t>(n)] ^= odd[k];
    columns[k % static_cast<std::size_t>(n)] ^= odd[k];
  }
  std::vector<std::int64_t> odd_rows, odd_columns;
  for (std::int64_t i = 0; i < n; ++i) {
    if (rows[static_cast<std::size_t>(i)] != 0) {
      odd_rows.push_back(i + 1);
    }
    if (columns[static_cast<std::size_t>(i)] != 0) {
      odd_columns.push_back(i + 1);
    }
  }
  if (odd_rows.empty() && odd_columns.empty()) {
    return "OK\n";
  }
  if (odd_rows.size() == 1 && odd_columns.size() == 1) {
    return "Change bit (" + std::to_string(odd_rows[0]) + "," +
           std::to_string(odd_columns[0]) + ")\n";
  }
  return "Corrupt\n";
}

} // namespace paritycheck_detail

inline result paritycheck(std::string_view input) {
  using namespace paritycheck_detail;
  result r;
  std::vector<std::string_view> words = words_of(input);
  std::size_t next = 0;
  auto stop = [&](const std::string &what, std::int64_t matrix) {
    r.err = "paritycheck: " + what + ", matrix " + std::to_string(matrix) + "\n";
    return r;
  };
  for (std::int64_t matrix = 1; next < words.size(); ++matrix) {
    std::string_view size = words[next++];
    std::int64_t n = 0;
    if (!is_integer(size)) {
      return stop("not an integer " + shown(size), matrix);
    }
    if (!int_value(size, n)) {
      return stop("size out of range " + shown(size), matrix);
    }
    if (n == 0) {
      return r;
    }
    // Values are checked one by one up to the end of the words, so a size far
    // beyond the input costs no more than the input.
    std::uint64_t wanted = n < 0 ? 0 : static_cast<std::uint64_t>(n) * n;
    std::vector<int> odd;
    for (std::uint64_t k = 0; k < wanted; ++k) {
      if (next == words.size()) {
        return stop("input ended inside a matrix", matrix);
      }
      std::string_view value = words[next++];
      if (!is_integer(value)) {
        return stop("not an integer " + shown(value), matrix);
      }
      odd.push_back(parity(value));
    }
    r.out += verdict(n < 0 ? 0 : n, odd);
  }
  return r;
}

} // namespace reference
