// clockangle: reads times written as hour, colon, minutes ("%d:%d") until the
// time 0:00 and prints, per time, the smaller angle between the clock's hour and
// minute hands in degrees with three decimals.

#include "clockangle/clockangle.hpp"

#include "textio/bytes.hpp"

#include <cstdint>
#include <cstring>
#include <string>

namespace clockangle {
namespace {

using textio::is_digit;
using textio::is_space;

struct clock_time {
  std::int64_t hour;
  std::int64_t minute;
};

// ---- the common time, read in place ----

// A signed number of 1 to 9 digits at `at`, which always fits an int; false
// for anything else.
bool take_short_int(const char *&at, std::int64_t &value) {
  bool negative = *at == '-';
  const char *first = at + ((*at == '-' || *at == '+') ? 1 : 0);
  const char *end = first;
  std::int64_t magnitude = 0;
  while (is_digit(*end) && end - first < 9) {
    magnitude = magnitude * 10 + (*end++ - '0');
  }
  if (end == first || is_digit(*end)) {
    return false;
  }
  value = negative ? -magnitude : magnitude;
  at = end;
  return true;
}

// The common time, short numbers all in the bytes held, parsed in place;
// false, with nothing taken, for anything else (the sentinel included: the
// time may go on in the next block).
bool take_plain_time(textio::reader &in, clock_time &time) {
  const char *at = in.cursor();
  if (!take_short_int(at, time.hour) || *at != ':') {
    return false;
  }
  ++at;
  while (is_space(*at)) {
    ++at;
  }
  if (!take_short_int(at, time.minute) || !is_space(*at)) {
    return false;
  }
  in.advance_to(at);
  return true;
}

// ---- careful reading, with the text kept for a message ----

// Reads a time byte by byte across blocks, keeping its first bytes for a message.
struct careful_time {
  textio::context &io;
  std::string text;
  bool cut = false;

  int peek() {
    return io.in.peek();
  }

  // Takes the next byte into the message text.
  void take() {
    if (text.size() < textio::quote_limit) {
      text += static_cast<char>(peek());
    } else {
      cut = true;
    }
    io.in.skip_byte();
  }

  [[noreturn]] void stop(const std::string &what) {
    io.diag.stop(what, "time " + std::to_string(io.case_number));
  }

  [[noreturn]] void stop_ended() {
    stop("input ended inside a time " + textio::quote(text, cut));
  }

  // Shows the rest of the offending word too, then stops.
  [[noreturn]] void stop_malformed(const char *what) {
    while (!cut) {
      int c = peek();
      if (c < 0 || is_space(static_cast<char>(c))) {
        break;
      }
      take();
    }
    stop(std::string(what) + " " + textio::quote(text, cut));
  }

  // "%d": an optional sign, then digits; any number of leading zeros, but the
  // value must fit an int.
  std::int64_t read_int() {
    int c = peek();
    bool negative = c == '-';
    if (c == '-' || c == '+') {
      take();
      c = peek();
    }
    if (c < 0) {
      stop_ended();
    }
    if (!is_digit(static_cast<char>(c))) {
      stop_malformed("not a time");
    }
    const std::int64_t limit =
        negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t value = 0;
    bool too_large = false;
    for (; c >= 0 && is_digit(static_cast<char>(c)); c = peek()) {
      value = value * 10 + (c - '0');
      if (value > limit) {
        too_large = true;
        value = limit; // keeps the sum bounded while the digits run on
      }
      take();
    }
    if (too_large) {
      stop_malformed("number out of the int range");
    }
    return negative ? -value : value;
  }

  // Any time the fast road refused: the same "%d:%d".
  clock_time read() {
    clock_time time;
    time.hour = read_int();
    int c = peek();
    if (c < 0) {
      stop_ended();
    }
    if (c != ':') {
      stop_malformed("no colon after the hour");
    }
    take();
    while (peek() >= 0 && is_space(static_cast<char>(peek()))) {
      take();
    }
    time.minute = read_int();
    c = peek();
    if (c >= 0 && !is_space(static_cast<char>(c))) {
      stop_malformed("not a time");
    }
    return time;
  }
};

// ---- the angle ----

// The angle in half degrees. Counting halves in 64 bits is exact: every
// double of the computation is a multiple of 0.5 far below 2^52, so each step
// gives what the same step in doubles gives.
std::int64_t angle_in_halves(const clock_time &time) {
  std::int64_t hour_angle = 60 * time.hour + time.minute; // 2 * (30 * hour + 0.5 * minute)
  if (hour_angle > 2 * 359) {
    hour_angle -= 2 * 360;
  }
  std::int64_t minute_angle = 12 * time.minute;
  std::int64_t angle =
      hour_angle > minute_angle ? hour_angle - minute_angle : minute_angle - hour_angle;
  if (angle > 2 * 180) {
    angle = 2 * 360 - angle;
  }
  return angle;
}

// Prints a multiple of one half as "%.3f\n" prints it.
void print_angle(textio::writer &out, std::int64_t halves) {
  char *at = out.reserve(1 + 20 + 5);
  if (halves < 0) {
    *at++ = '-';
  }
  std::uint64_t magnitude = static_cast<std::uint64_t>(halves < 0 ? -halves : halves);
  at = textio::format_unsigned(at, magnitude / 2);
  std::memcpy(at, magnitude % 2 == 0 ? ".000\n" : ".500\n", 5);
  out.commit(at + 5);
  out.case_done();
}

void filter(textio::context &io) {
  for (;;) {
    ++io.case_number;
    if (!io.in.skip_space()) {
      break; // the input may end between times
    }
    clock_time time;
    if (!take_plain_time(io.in, time)) {
      time = careful_time{io, {}, false}.read();
    }
    if (time.hour == 0 && time.minute == 0) {
      break; // the terminator: nothing after it is read
    }
    print_angle(io.out, angle_in_halves(time));
  }
}

} // namespace

const textio::program definition{"clockangle", "time", filter};

} // namespace clockangle
