// primepairs the slow, plain way: the whole input split into tokens by hand,
// every number checked character by character, and each even number's split
// found by trying p = 3, 5, 7, ... in turn. Primes come from a plain sieve up to
// a million and from a strong-probable-prime test to the first twelve prime
// bases past it, which decides every number below 2^64. What a run of the program
// gives on any bytes, short of running out of memory or a failed read or write.
#pragma once

#include "reference/plain_text.hpp"
#include "reference/result.hpp"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {
namespace primepairs_detail {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

// The six bytes that part tokens. NUL is not one of them.
inline bool parts_tokens(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The tokens of the input, in order.
inline std::vector<std::string_view> tokens_of(std::string_view input) {
  std::vector<std::string_view> tokens;
  std::size_t at = 0;
  for (;;) {
    while (at < input.size() && parts_tokens(input[at])) {
      ++at;
    }
    if (at == input.size()) {
      return tokens;
    }
    const std::size_t first = at;
    while (at < input.size() && !parts_tokens(input[at])) {
      ++at;
    }
    tokens.push_back(input.substr(first, at - first));
  }
}

inline std::string quoted(std::string_view text) {
  return plain::shown(text);
}

// A token as a number: one optional sign, then at least one digit and nothing
// else, at most 2^64 - 1, and no minus before a nonzero value. The message for a
// token that is none.
inline std::optional<u64> number_of(std::string_view token, std::string &fault) {
  std::string_view digits = token;
  const bool negative = !digits.empty() && digits[0] == '-';
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    digits.remove_prefix(1);
  }
  bool all_digits = !digits.empty();
  for (char c : digits) {
    all_digits = all_digits && c >= '0' && c <= '9';
  }
  if (!all_digits) {
    fault = "not a number";
    return std::nullopt;
  }
  while (digits.size() > 1 && digits[0] == '0') {
    digits.remove_prefix(1);
  }
  const std::string largest = "18446744073709551615";
  if (digits.size() > largest.size() ||
      (digits.size() == largest.size() && digits > std::string_view(largest))) {
    fault = "number too large";
    return std::nullopt;
  }
  u64 value = 0;
  for (char c : digits) {
    value = value * 10 + static_cast<u64>(c - '0');
  }
  if (negative && value != 0) {
    fault = "negative number";
    return std::nullopt;
  }
  return value;
}

// composite[k] for k up to the sieve's end.
inline const std::vector<bool> &small_composites() {
  static const std::vector<bool> composite = [] {
    std::vector<bool> marks(1000001, false);
    marks[0] = marks[1] = true;
    for (std::size_t i = 2; i * i < marks.size(); ++i) {
      for (std::size_t j = i * i; !marks[i] && j < marks.size(); j += i) {
        marks[j] = true;
      }
    }
    return marks;
  }();
  return composite;
}

inline u64 power_mod(u64 base, u64 exponent, u64 m) {
  u64 result = 1;
  base %= m;
  for (; exponent != 0; exponent /= 2) {
    if (exponent % 2 == 1) {
      result = static_cast<u64>(static_cast<u128>(result) * base % m);
    }
    base = static_cast<u64>(static_cast<u128>(base) * base % m);
  }
  return result;
}

// Whether odd m, above every base, passes the strong test to base a.
inline bool strong_probable_prime(u64 m, u64 a) {
  u64 d = m - 1;
  int s = 0;
  while (d % 2 == 0) {
    d /= 2;
    ++s;
  }
  u64 x = power_mod(a, d, m);
  if (x == 1 || x == m - 1) {
    return true;
  }
  for (int i = 1; i < s; ++i) {
    x = static_cast<u64>(static_cast<u128>(x) * x % m);
    if (x == m - 1) {
      return true;
    }
  }
  return false;
}

inline bool is_prime(u64 k) {
  const std::vector<bool> &composite = small_composites();
  if (k < composite.size()) {
    return !composite[k];
  }
  static constexpr u64 bases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  for (u64 a : bases) {
    if (k % a == 0) {
      return false;
    }
  }
  for (u64 a : bases) {
    if (!strong_probable_prime(k, a)) {
      return false;
    }
  }
  return true;
}

// The answer line for n: the odd prime p >= 3, as small as can be, with n - p an
// odd prime no smaller than p.
inline std::string answer(u64 n) {
  for (u64 p = 3; n % 2 == 0 && p <= n / 2; p += 2) {
    if (is_prime(p) && is_prime(n - p)) {
      return std::to_string(n) + " = " + std::to_string(p) + " + " +
             std::to_string(n - p) + "\n";
    }
  }
  return "Goldbach's conjecture is wrong.\n";
}

} // namespace primepairs_detail

inline result primepairs(std::string_view input) {
  namespace detail = primepairs_detail;
  result run;
  std::uint64_t place = 0;
  for (std::string_view token : detail::tokens_of(input)) {
    ++place;
    std::string fault;
    const std::optional<std::uint64_t> n = detail::number_of(token, fault);
    if (!n) {
      run.err = "primepairs: " + fault + " " + detail::quoted(token) + ", number " +
                std::to_string(place) + "\n";
      return run;
    }
    if (*n == 0) {
      return run;
    }
    run.out += detail::answer(*n);
  }
  return run;
}

} // namespace reference
