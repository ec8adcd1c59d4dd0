// skewdec done the plain way: the whole input split into words first, each
// word's value added up place by place in decimal, from the weights 2^k - 1
// themselves, as the README states them.
#pragma once

#include "reference/plain_text.hpp"
#include "reference/result.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

namespace skewdec_detail {

inline constexpr std::size_t longest_numeral = 100000; // after its leading zeros
inline constexpr std::size_t messages_shown = 100;

using plain::is_blank;
using plain::shown;
using plain::words_of;

// A byte as a digit: its code read as a signed 8-bit number, minus 48.
inline int digit_value(char c) {
  return static_cast<signed char>(c) - 48;
}

// The exact value of a numeral in decimal: each place's weight 2^k - 1 is kept
// in base-10^9 limbs, lowest first, and v times it is added into signed
// limbs, which are carried into plain ones only at the end.
inline std::string value_of(std::string_view numeral) {
  const std::int64_t base = 1000000000;
  std::vector<std::int64_t> weight{0};
  // 2^29 < 10^9, so 2^k needs at most k / 29 + 1 limbs; two spare hold the sum.
  std::vector<std::int64_t> sum(numeral.size() / 29 + 3, 0);
  for (std::size_t i = numeral.size(); i-- > 0;) {
    std::int64_t carry = 1; // the next weight is twice this one plus 1
    for (std::int64_t &limb : weight) {
      std::int64_t doubled = 2 * limb + carry;
      limb = doubled % base;
      carry = doubled / base;
    }
    if (carry != 0) {
      weight.push_back(carry);
    }
    for (std::size_t d = 0; d < weight.size(); ++d) {
      sum[d] += digit_value(numeral[i]) * weight[d];
    }
  }
  std::int64_t carry = 0;
  for (std::int64_t &limb : sum) {
    std::int64_t total = limb + carry;
    carry = total >= 0 ? total / base : -((-total + base - 1) / base);
    limb = total - base * carry;
  }
  bool negative = carry < 0; // the limbs then hold base^size + value
  if (negative) {
    bool borrow = false;
    for (std::int64_t &limb : sum) {
      if (limb != 0 || borrow) {
        limb = base - limb - (borrow ? 1 : 0);
        borrow = true;
      }
    }
  }
  while (sum.size() > 1 && sum.back() == 0) {
    sum.pop_back();
  }
  std::string text = negative ? "-" : "";
  text += std::to_string(sum.back());
  for (std::size_t d = sum.size() - 1; d-- > 0;) {
    std::string limb = std::to_string(sum[d]);
    text += std::string(9 - limb.size(), '0') + limb;
  }
  return text + "\n";
}

} // namespace skewdec_detail

inline result skewdec(std::string_view input) {
  using namespace skewdec_detail;
  result r;
  std::uint64_t numeral = 0;
  std::uint64_t untold = 0;
  std::size_t told = 0;
  for (std::string_view word : words_of(input)) {
    if (word == "0") {
      break;
    }
    ++numeral;
    std::size_t zeros = 0;
    while (zeros < word.size() && word[zeros] == '0') {
      ++zeros;
    }
    std::size_t length = word.size() - zeros;
    if (length <= longest_numeral) {
      r.out += value_of(word.substr(zeros));
    } else if (told < messages_shown) {
      ++told;
      r.err += "skewdec: numeral too long (" + std::to_string(length) +
               " characters after leading zeros; limit 100000) " + shown(word) +
               ", numeral " + std::to_string(numeral) + "\n";
    } else {
      ++untold;
    }
  }
  if (untold > 0) {
    r.err += "skewdec: " + std::to_string(untold) + " more numerals too long\n";
  }
  return r;
}

} // namespace reference
