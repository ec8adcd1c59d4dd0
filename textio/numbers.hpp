// Whole-token integers: an optional sign, then decimal digits and nothing
// else, as "%d" takes them but without stopping at the first stray byte.
#pragma once

#include "textio/input.hpp"
#include <bit>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

namespace textio {

enum class parsed {
  ok,
  not_a_number, // empty, a lone sign, or a byte that is not a digit
  out_of_range, // digits only, but beyond the type
  negative,     // for an unsigned type: a minus before digits that are not all 0
};

// Reads an integer token that may come in pieces; feed() every piece, then
// take result(). Digits past the type's range are still checked, not stored.
template <class T>
class integer_scanner {
  static_assert(std::is_integral_v<T>);

public:
  void feed(std::string_view piece) {
    std::size_t i = 0;
    if (!started_ && !piece.empty()) {
      started_ = true;
      negative_ = piece[0] == '-';
      i = (negative_ || piece[0] == '+') ? 1 : 0;
    }
    for (; i < piece.size(); ++i) {
      unsigned digit = static_cast<unsigned char>(piece[i]) - unsigned{'0'};
      if (digit > 9) {
        junk_ = true;
        continue;
      }
      has_digits_ = true;
      add_digit(digit);
    }
    if (!piece.empty()) {
      last_byte_ = piece.back();
    }
  }

  parsed result(T &value) const {
    if (junk_ || !has_digits_) {
      return parsed::not_a_number;
    }
    if (too_large_ || magnitude_ > limit()) {
      return parsed::out_of_range;
    }
    if (negative_ && magnitude_ != 0 && std::is_unsigned_v<T>) {
      return parsed::negative;
    }
    value = negative_ ? static_cast<T>(0 - magnitude_) : static_cast<T>(magnitude_);
    return parsed::ok;
  }

  // The token's last byte: its units digit when it is a number of any length.
  char last_byte() const {
    return last_byte_;
  }

private:
  using u64 = std::uint64_t;

  void add_digit(unsigned digit) {
    constexpr u64 tenth = std::numeric_limits<u64>::max() / 10;
    constexpr unsigned last = std::numeric_limits<u64>::max() % 10;
    if (magnitude_ > tenth || (magnitude_ == tenth && digit > last)) {
      too_large_ = true;
    } else {
      magnitude_ = magnitude_ * 10 + digit;
    }
  }

  // The largest magnitude the sign allows.
  u64 limit() const {
    if constexpr (std::is_signed_v<T>) {
      constexpr u64 max = static_cast<u64>(std::numeric_limits<T>::max());
      return negative_ ? max + 1 : max;
    } else {
      return std::numeric_limits<T>::max();
    }
  }

  u64 magnitude_ = 0;
  bool started_ = false;
  bool negative_ = false;
  bool has_digits_ = false;
  bool junk_ = false;
  bool too_large_ = false;
  char last_byte_ = 0;
};

// A whole token as an integer of type T.
template <class T>
parsed parse_integer(std::string_view token, T &value) {
  integer_scanner<T> scanner;
  scanner.feed(token);
  return scanner.result(value);
}

// The value of eight decimal digits, one per byte, the first in the lowest
// byte: pairs, then quadruples, then the eight are combined, each step by one
// multiplication.
inline std::uint64_t eight_digits_value(std::uint64_t digits) {
  digits = (digits * 10 + (digits >> 8)) & 0x00ff00ff00ff00ff;
  digits = (digits * 100 + (digits >> 16)) & 0x0000ffff0000ffff;
  return (digits * 10000 + (digits >> 32)) & 0xffffffff;
}

// High bit of each byte of digits (bytes minus '0') above 9; carries only run
// upward from such a byte, so the lowest mark is exact.
inline std::uint64_t above_nine(std::uint64_t digits) {
  return ((digits + 0x7676767676767676) | digits) & 0x8080808080808080;
}

// The first count (1 to 8) bytes at p as decimal digits, read as one word;
// false when one of them is not a digit. The reader's padding makes the
// 8-byte load safe anywhere in its buffer.
inline bool short_digits_value(const char *p, std::size_t count, std::uint64_t &value) {
  const std::uint64_t digits = load_le64(p) ^ 0x3030303030303030;
  const std::uint64_t kept =
      count == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * count)) - 1;
  if ((above_nine(digits) & kept) != 0) {
    return false;
  }
  value = eight_digits_value(digits << (64 - 8 * count));
  return true;
}

// A token from in as an integer of type T; one handed out in pieces is read to
// its end. last, when given, gets the token's last byte.
template <class T>
parsed integer_value(reader &in, const token &t, T &value, char *last = nullptr) {
  if (t.whole && last == nullptr) {
    std::string_view text = t.text;
    bool negative = text[0] == '-';
    std::size_t first = (negative || text[0] == '+') ? 1 : 0;
    std::uint64_t magnitude = 0;
    // Eight digits fit every type of 32 bits or more.
    if (sizeof(T) >= 4 && text.size() - first - 1 < 8 &&
        short_digits_value(text.data() + first, text.size() - first, magnitude) &&
        (!negative || std::is_signed_v<T> || magnitude == 0)) {
      value = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
      return parsed::ok;
    }
    return parse_integer(text, value);
  }
  integer_scanner<T> scanner;
  scanner.feed(t.text);
  for (std::string_view piece; in.more(piece);) {
    scanner.feed(piece);
  }
  if (last != nullptr) {
    *last = scanner.last_byte();
  }
  return scanner.result(value);
}

} // namespace textio
