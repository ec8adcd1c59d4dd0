// clockangle done the plain way: one cursor over the whole input, "%d:%d" read
// byte by byte, the angle computed in doubles and printed by printf.
#pragma once

#include "reference/result.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace reference {

namespace clockangle_detail {

inline bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline bool is_decimal(char c) {
  return c >= '0' && c <= '9';
}

// Text as a message shows it.
inline std::string shown(std::string_view text) {
  const char *hex = "0123456789abcdef";
  std::string quoted = "\"";
  for (std::size_t i = 0; i < text.size() && i < 40; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 32 || c > 126 || c == '\\' || c == '"') {
      quoted += "\\x";
      quoted += hex[c / 16];
      quoted += hex[c % 16];
    } else {
      quoted += static_cast<char>(c);
    }
  }
  if (text.size() > 40) {
    quoted += "...";
  }
  return quoted + "\"";
}

// "%.3f" of the smaller angle between the hands, the arithmetic as the README
// gives it: one subtraction of 360 at most, one fold at 180.
inline std::string angle_line(std::int64_t hour, std::int64_t minute) {
  double hour_angle = static_cast<double>(30 * hour) + static_cast<double>(minute) * 0.5;
  if (hour_angle > 359) {
    hour_angle -= 360;
  }
  double minute_angle = static_cast<double>(6 * minute);
  double angle =
      hour_angle > minute_angle ? hour_angle - minute_angle : minute_angle - hour_angle;
  if (angle > 180) {
    angle = 360 - angle;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.3f\n", angle);
  return text;
}

// Reads the times of one input; each fault is found where the cursor stands.
struct time_reader {
  explicit time_reader(std::string_view text) : input(text) {}

  std::string_view input;
  std::size_t at = 0;
  std::size_t start = 0; // where the current time began
  std::string fault;     // what a stop says, empty while all is well

  bool at_end() const {
    return at == input.size();
  }

  void skip_blanks() {
    while (!at_end() && is_blank(input[at])) {
      ++at;
    }
  }

  void fail_ended() {
    fault = "input ended inside a time " + shown(input.substr(start));
  }

  // The time so far and the rest of the word the cursor is in.
  void fail_word(const std::string &what) {
    std::size_t end = at;
    while (end < input.size() && !is_blank(input[end])) {
      ++end;
    }
    fault = what + " " + shown(input.substr(start, end - start));
  }

  // An optional sign and digits whose value fits an int.
  bool number(std::int64_t &value) {
    bool negative = false;
    if (!at_end() && (input[at] == '+' || input[at] == '-')) {
      negative = input[at] == '-';
      ++at;
    }
    if (at_end()) {
      fail_ended();
      return false;
    }
    if (!is_decimal(input[at])) {
      fail_word("not a time");
      return false;
    }
    std::size_t first = at;
    while (!at_end() && is_decimal(input[at])) {
      ++at;
    }
    std::string_view digits = input.substr(first, at - first);
    while (digits.size() > 1 && digits[0] == '0') {
      digits.remove_prefix(1);
    }
    std::int64_t magnitude = 0;
    if (digits.size() <= 10) {
      for (char d : digits) {
        magnitude = magnitude * 10 + (d - '0');
      }
    }
    std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    if (digits.size() > 10 || magnitude > limit) {
      fail_word("number out of the int range");
      return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
  }

  bool time(std::int64_t &hour, std::int64_t &minute) {
    start = at;
    if (!number(hour)) {
      return false;
    }
    if (at_end()) {
      fail_ended();
      return false;
    }
    if (input[at] != ':') {
      fail_word("no colon after the hour");
      return false;
    }
    ++at;
    skip_blanks();
    if (!number(minute)) {
      return false;
    }
    if (!at_end() && !is_blank(input[at])) {
      fail_word("not a time");
      return false;
    }
    return true;
  }
};

} // namespace clockangle_detail

inline result clockangle(std::string_view input) {
  using namespace clockangle_detail;
  result r;
  time_reader in(input);
  for (std::int64_t number = 1;; ++number) {
    in.skip_blanks();
    if (in.at_end()) {
      return r;
    }
    std::int64_t hour = 0;
    std::int64_t minute = 0;
    if (!in.time(hour, minute)) {
      r.err = "clockangle: " + in.fault + ", time " + std::to_string(number) + "\n";
      return r;
    }
    if (hour == 0 && minute == 0) {
      return r;
    }
    r.out += angle_line(hour, minute);
  }
}

} // namespace reference
