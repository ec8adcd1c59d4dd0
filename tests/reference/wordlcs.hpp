// wordlcs the slow, plain way: the input split into words by hand, texts cut at
// each lone "#", and each pair answered by the whole length table filled cell
// by cell and walked back from its last cell. What a run of the program gives
// on any bytes, short of running out of memory or a failed read or write.
#pragma once

#include "reference/result.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {
namespace wordlcs_detail {

// Cases of more word pairs (first-text words times second-text words) are refused.
constexpr std::uint64_t most_word_pairs = 10000000000;
// Refusals told one by one; the rest are counted at the end.
constexpr std::uint64_t most_messages = 100;

// The six bytes that part words. NUL is not one of them.
inline bool parts_words(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

class word_list {
public:
  explicit word_list(std::string_view input) : rest_(input) {}

  // The next word, or nothing when only white space is left.
  std::optional<std::string_view> next() {
    std::size_t first = 0;
    while (first < rest_.size() && parts_words(rest_[first])) {
      ++first;
    }
    if (first == rest_.size()) {
      return std::nullopt;
    }
    std::size_t last = first;
    while (last < rest_.size() && !parts_words(rest_[last])) {
      ++last;
    }
    const std::string_view word = rest_.substr(first, last - first);
    rest_.remove_prefix(last);
    return word;
  }

private:
  std::string_view rest_;
};

using text = std::vector<std::string_view>;

// The words up to the next lone "#"; false when the input ends first (text
// then holds the words read).
inline bool read_text(word_list &words, text &into) {
  into.clear();
  for (std::optional<std::string_view> word = words.next(); word; word = words.next()) {
    if (*word == "#") {
      return true;
    }
    into.push_back(*word);
  }
  return false;
}

// The words of both texts as numbers, equal words equal numbers, so that the
// table compares numbers.
inline void number_words(const text &first, const text &second,
                         std::vector<std::uint32_t> &a, std::vector<std::uint32_t> &b) {
  std::map<std::string_view, std::uint32_t> numbers;
  auto number_of = [&](std::string_view word) {
    return numbers.emplace(word, static_cast<std::uint32_t>(numbers.size()))
        .first->second;
  };
  for (std::string_view word : first) {
    a.push_back(number_of(word));
  }
  for (std::string_view word : second) {
    b.push_back(number_of(word));
  }
}

// L(i, j), the longest common subsequence of the first i words of one text and
// the first j of the other, filled row by row; only two rows of lengths are
// kept, and for every cell whether the walk back goes up there when its words
// differ: when L(i-1, j) >= L(i, j-1). Then the walk from the last cell:
// diagonal on equal words, else up on that mark (dropping the first text's
// word), else left.
inline std::string answer_line(const text &first, const text &second) {
  std::vector<std::uint32_t> a;
  std::vector<std::uint32_t> b;
  number_words(first, second, a, b);
  const std::size_t m = a.size();
  const std::size_t n = b.size();
  std::vector<bool> goes_up((m + 1) * (n + 1), false);
  std::vector<std::uint64_t> above(n + 1, 0);
  std::vector<std::uint64_t> row(n + 1, 0);
  for (std::size_t i = 1; i <= m; ++i) {
    row[0] = 0;
    for (std::size_t j = 1; j <= n; ++j) {
      if (a[i - 1] == b[j - 1]) {
        row[j] = above[j - 1] + 1;
      } else if (above[j] >= row[j - 1]) {
        row[j] = above[j];
        goes_up[i * (n + 1) + j] = true;
      } else {
        row[j] = row[j - 1];
      }
    }
    above.swap(row);
  }
  std::vector<std::string_view> backwards;
  std::size_t i = m;
  std::size_t j = n;
  while (i > 0 && j > 0) {
    if (a[i - 1] == b[j - 1]) {
      backwards.push_back(first[i - 1]);
      --i;
      --j;
    } else if (goes_up[i * (n + 1) + j]) {
      --i;
    } else {
      --j;
    }
  }
  std::string line;
  for (std::size_t k = backwards.size(); k-- > 0;) {
    line += backwards[k];
    line += k > 0 ? " " : "";
  }
  return line + "\n";
}

inline bool too_large(std::uint64_t m, std::uint64_t n) {
  return m != 0 && n > most_word_pairs / m;
}

} // namespace wordlcs_detail

inline result wordlcs(std::string_view input) {
  using namespace wordlcs_detail;
  result r;
  word_list words(input);
  std::uint64_t refusals = 0;
  text first;
  text second;
  for (std::uint64_t number = 1;; ++number) {
    const std::string where = ", case " + std::to_string(number) + "\n";
    const bool first_ended = read_text(words, first);
    if (!first_ended && first.empty()) {
      break;
    }
    if (!first_ended || !read_text(words, second)) {
      r.err += "wordlcs: input ended inside a case" + where;
      break;
    }
    if (!too_large(first.size(), second.size())) {
      r.out += answer_line(first, second);
    } else if (++refusals <= most_messages) {
      r.err += "wordlcs: case too large (" + std::to_string(first.size()) + " x " +
               std::to_string(second.size()) + " words; at most " +
               std::to_string(most_word_pairs) + " word pairs)" + where;
    }
  }
  if (refusals > most_messages) {
    r.err += "wordlcs: " + std::to_string(refusals - most_messages) +
             " more cases too large\n";
  }
  return r;
}

} // namespace reference
