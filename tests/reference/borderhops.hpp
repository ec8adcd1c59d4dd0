// borderhops the slow, plain way: the whole input split into tokens by hand,
// every number checked character by character, and each query answered by its
// own breadth-first search over the map. What a run of the program gives on any
// bytes, short of running out of memory or a failed read or write.
#pragma once

#include "reference/plain_text.hpp"
#include "reference/result.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

namespace reference {
namespace borderhops_detail {

constexpr int last_region = 21; // 20 regions and the table's spare row
constexpr int listed_regions = 19;
constexpr int no_route = 25;

// The six bytes that part tokens. NUL is not one of them.
inline bool parts_tokens(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

class token_list {
public:
  explicit token_list(std::string_view input) : rest_(input) {}

  // The next token, or nothing when only separators are left.
  std::optional<std::string_view> next() {
    std::size_t first = 0;
    while (first < rest_.size() && parts_tokens(rest_[first])) {
      ++first;
    }
    if (first == rest_.size()) {
      return std::nullopt;
    }
    std::size_t last = first;
    while (last < rest_.size() && !parts_tokens(rest_[last])) {
      ++last;
    }
    const std::string_view token = rest_.substr(first, last - first);
    rest_.remove_prefix(last);
    return token;
  }

private:
  std::string_view rest_;
};

inline std::string quoted(std::string_view text) {
  return plain::shown(text);
}

// What ends the run early: the message after "borderhops: ".
struct stop {
  std::string message;
};

// An int as "%d" would take it, but the whole token must be the number:
// one optional sign, then at least one digit and nothing else.
inline std::int64_t int_of(std::string_view token, const std::string &where) {
  std::string_view digits = token;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  bool all_digits = !digits.empty();
  for (char c : digits) {
    all_digits = all_digits && c >= '0' && c <= '9';
  }
  if (!all_digits) {
    throw stop{"not an integer " + quoted(token) + ", " + where};
  }
  while (digits.size() > 1 && digits[0] == '0') {
    digits.remove_prefix(1);
  }
  std::int64_t magnitude = 0;
  const std::int64_t largest = negative ? std::int64_t{2147483648} : 2147483647;
  for (char c : digits) {
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > largest) {
      throw stop{"integer out of range " + quoted(token) + ", " + where};
    }
  }
  return negative ? -magnitude : magnitude;
}

// Reads the numbers of one run in order; each read names its place for a message.
class numbers {
public:
  explicit numbers(std::string_view input) : tokens_(input) {}

  // The next number, or nothing at the end of input.
  std::optional<std::int64_t> maybe(const std::string &where) {
    const std::optional<std::string_view> token = tokens_.next();
    if (!token) {
      return std::nullopt;
    }
    return int_of(*token, where);
  }

  // The next number, where the input must go on.
  std::int64_t needed(const std::string &where) {
    const std::optional<std::int64_t> value = maybe(where);
    if (!value) {
      throw stop{"input ended inside a test set, " + where};
    }
    return *value;
  }

  int region(const std::string &where) {
    const std::int64_t value = needed(where);
    if (value < 1 || value > last_region) {
      throw stop{"region " + std::to_string(value) + " outside 1 to 21, " + where};
    }
    return static_cast<int>(value);
  }

private:
  token_list tokens_;
};

// The borders of one test set, as neighbours of each region.
struct border_map {
  std::array<std::vector<int>, last_region + 1> neighbours;
  std::array<bool, last_region + 1> lists_itself{};

  void add(int listing, int listed) {
    if (listing == listed) {
      lists_itself[listing] = true;
    } else {
      neighbours[listing].push_back(listed);
      neighbours[listed].push_back(listing);
    }
  }

  // The fewest crossings from one region to another, by breadth-first search;
  // a region asked about itself gets 1 if it lists itself, 2 if it has any
  // neighbour, no_route otherwise.
  int crossings(int from, int to) const {
    if (from == to) {
      return lists_itself[from] ? 1 : neighbours[from].empty() ? no_route : 2;
    }
    std::array<int, last_region + 1> distance;
    distance.fill(-1);
    std::queue<int> pending;
    distance[from] = 0;
    pending.push(from);
    while (!pending.empty()) {
      const int at = pending.front();
      pending.pop();
      for (int next : neighbours[at]) {
        if (distance[next] < 0) {
          distance[next] = distance[at] + 1;
          pending.push(next);
        }
      }
    }
    return distance[to] < 0 ? no_route : distance[to];
  }
};

inline std::string query_line(int from, int to, int crossings) {
  char line[32];
  std::snprintf(line, sizeof line, "%2d to %2d: %d\n", from, to, crossings);
  return line;
}

// One test set read and answered into out; false when the input ended where
// the set would have begun.
inline bool test_set(numbers &in, std::uint64_t number, std::string &out) {
  const std::string set = "test set " + std::to_string(number) + ", ";
  border_map map;
  for (int region = 1; region <= listed_regions; ++region) {
    const std::string count_place =
        set + "count of the border list of region " + std::to_string(region);
    std::optional<std::int64_t> count = in.maybe(count_place);
    if (!count) {
      if (region == 1) {
        return false;
      }
      throw stop{"input ended inside a test set, " + count_place};
    }
    for (std::int64_t entry = 1; entry <= *count; ++entry) {
      map.add(region, in.region(set + "border list of region " + std::to_string(region) +
                                ", entry " + std::to_string(entry)));
    }
  }
  out += "Test Set #" + std::to_string(number) + "\n";
  const std::int64_t queries = in.needed(set + "query count");
  for (std::int64_t query = 1; query <= queries; ++query) {
    const std::string place = set + "query " + std::to_string(query);
    const int from = in.region(place);
    const int to = in.region(place);
    out += query_line(from, to, map.crossings(from, to));
  }
  out += "\n";
  return true;
}

} // namespace borderhops_detail

inline result borderhops(std::string_view input) {
  using namespace borderhops_detail;
  result run;
  numbers in(input);
  try {
    for (std::uint64_t set = 1; test_set(in, set, run.out); ++set) {
    }
  } catch (const stop &early) {
    run.err = "borderhops: " + early.message + "\n";
  }
  return run;
}

} // namespace reference
