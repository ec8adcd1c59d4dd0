// clockangle: for each time "%d:%d" up to 0:00, the smaller angle between the
// clock's hands, "%.3f". Times are read in place; one refused there is read
// again byte by byte, the only reading that writes messages.

#include "clockangle/clockangle.hpp"
#include "textio/bytes.hpp"
#include "textio/numbers.hpp"
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace clockangle {
namespace {

using textio::is_space;

struct clock_time {
  std::int64_t hour;
  std::int64_t minute;
};

// The angle in half degrees. Every double of the computation is a multiple of
// 0.5 far below 2^52, so counting halves in 64 bits gives what doubles give.
std::int64_t angle_in_halves(const clock_time &time) {
  std::int64_t hour_angle = 60 * time.hour + time.minute; // 2 * (30 h + 0.5 m)
  hour_angle -= hour_angle > 2 * 359 ? 2 * 360 : 0;
  const std::int64_t difference = hour_angle - 12 * time.minute;
  const std::int64_t angle = difference < 0 ? -difference : difference;
  return std::min(angle, 2 * 360 - angle); // the fold at 180
}

constexpr std::size_t answer_room = 32; // an answer, and 8 bytes past it for stores

// Writes a multiple of one half as "%.3f\n" writes it.
char *put_angle(char *at, std::int64_t halves) {
  *at = '-';
  at += halves < 0;
  const auto magnitude = static_cast<std::uint64_t>(halves < 0 ? -halves : halves);
  at = textio::format_unsigned(at, magnitude / 2);
  textio::store_le64(at, 0x0a3030302e + (magnitude % 2) * 0x500); // ".000\n", ".500\n"
  return at + 5;
}

// Times with hour and minutes below this are answered from a table made once: the
// text (at most 14 bytes with the stores past it), its length in the last byte.
constexpr std::int64_t small = 128;
using small_answers = std::array<std::array<char, 16>, small * small>;

small_answers make_small_answers() {
  small_answers made{};
  for (std::int64_t i = 0; i < small * small; ++i) {
    const char *end = put_angle(made[i].data(), angle_in_halves({i / small, i % small}));
    made[i][15] = static_cast<char>(end - made[i].data());
  }
  return made;
}

char *put_answer(char *at, const small_answers &answers, const clock_time &time) {
  if (static_cast<std::uint64_t>(time.hour | time.minute) >= small) {
    return put_angle(at, angle_in_halves(time));
  }
  const auto &text = answers[static_cast<std::size_t>(time.hour * small + time.minute)];
  std::memcpy(at, text.data(), 16);
  return at + text[15];
}

// The 8 bytes from p less '0', the first in the lowest byte. Every such load
// starts at most a few bytes past the reader's end, within its padding.
std::uint64_t digit_bytes(const char *p) {
  return textio::load_le64(p) ^ textio::ascii_zeros;
}

// How many digits start the 8 bytes (less '0').
unsigned leading_digits(std::uint64_t digits) {
  return static_cast<unsigned>(std::countr_zero(textio::above_nine(digits))) / 8;
}

// The value of the first count (1 to 8) digits of the bytes (less '0').
std::uint64_t digits_value(std::uint64_t digits, unsigned count) {
  return textio::eight_digits_value(digits << (64 - 8 * count));
}

// "%d" in place: a sign or not, then 1 to 16 digits whose value fits an int.
bool take_int(const char *&p, std::int64_t &value) {
  const bool negative = *p == '-';
  const char *digits = p + (negative || *p == '+');
  const std::uint64_t high = digit_bytes(digits);
  unsigned count = leading_digits(high);
  count += count == 8 ? leading_digits(digit_bytes(digits + 8)) : 0;
  const std::uint64_t magnitude =
      count == 0   ? 0
      : count <= 8 ? digits_value(high, count)
                   : digits_value(high, count - 8) * 100000000 +
                         textio::eight_digits_value(digit_bytes(digits + count - 8));
  if (count == 0 || magnitude > (std::uint64_t{1} << 31) - !negative) {
    return false;
  }
  value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
  p = digits + count;
  return true;
}

// The common time: 1 to 4 digits, a colon, 1 to 4 digits, then white space.
// Both values are formed at once, one in each half of a word.
bool take_short_time(const char *&p, clock_time &time) {
  const std::uint64_t hour = digit_bytes(p);
  const unsigned hour_digits = leading_digits(hour);
  const char *minute_at = p + hour_digits + 1;
  const std::uint64_t minute = digit_bytes(minute_at);
  const unsigned minute_digits = leading_digits(minute);
  if (hour_digits - 1 > 3 || p[hour_digits] != ':' || minute_digits - 1 > 3 ||
      !is_space(minute_at[minute_digits])) {
    return false;
  }
  std::uint64_t both =
      minute << (64 - 8 * minute_digits) | (hour << (64 - 8 * hour_digits)) >> 32;
  both = (both * 10 + (both >> 8)) & 0x00ff00ff00ff00ff;   // pairs of digits
  both = (both * 100 + (both >> 16)) & 0x0000ffff0000ffff; // then the four
  time = {static_cast<std::int64_t>(both & 0xffff),
          static_cast<std::int64_t>(both >> 32)};
  p = minute_at + minute_digits;
  return true;
}

// A time from p, a token's start, up to the white space after it; false, p
// kept, for any other text and for the terminator, left to the careful read.
bool take_time(const char *&p, clock_time &time) {
  const char *at = p;
  const bool taken =
      take_short_time(at, time) || (take_int(at, time.hour) && *at++ == ':' &&
                                    take_int(at, time.minute) && is_space(*at));
  if (!taken || (time.hour == 0 && time.minute == 0)) {
    return false;
  }
  p = at;
  return true;
}

constexpr char input_ended[] = "input ended inside a time";

// Reads a time byte by byte across blocks, keeping its first bytes for a
// message, and one more when there are more.
struct careful_time {
  textio::context &io;
  std::string text;

  // The next byte; at the end of input '\xff', neither space nor digit.
  char next() {
    return static_cast<char>(io.in.peek());
  }

  void take() {
    if (text.size() <= textio::quote_limit) {
      text += next();
    }
    io.in.skip_byte();
  }

  // Shows the rest of the offending word too, then stops.
  [[noreturn]] void stop(const std::string &what) {
    while (text.size() <= textio::quote_limit && io.in.peek() >= 0 && !is_space(next())) {
      take();
    }
    io.diag.stop(what + " " + textio::quote(text),
                 "time " + std::to_string(io.case_number));
  }

  // "%d": a sign or not, then digits, any number of leading zeros.
  std::int64_t read_int() {
    const bool negative = next() == '-';
    if (negative || next() == '+') {
      take();
    }
    if (!textio::is_digit(next())) {
      stop(io.in.peek() < 0 ? input_ended : "not a time");
    }
    const std::int64_t limit = (std::int64_t{1} << 31) - !negative;
    std::int64_t value = 0;
    for (; textio::is_digit(next()); take()) { // bounded while the digits run on
      value = std::min(value * 10 + (next() - '0'), limit + 1);
    }
    if (value > limit) {
      stop("number out of the int range");
    }
    return negative ? -value : value;
  }

  clock_time read() {
    const std::int64_t hour = read_int();
    if (next() != ':') {
      stop(io.in.peek() < 0 ? input_ended : "no colon after the hour");
    }
    do { // the colon, then any white space
      take();
    } while (is_space(next()));
    const std::int64_t minute = read_int();
    if (io.in.peek() >= 0 && !is_space(next())) {
      stop("not a time");
    }
    return {hour, minute};
  }
};

// Answers the times read in place from the cursor, not inside a token, up to
// the first one refused, where it leaves the cursor.
void answer_times_in_place(textio::context &io) {
  static const small_answers answers = make_small_answers();
  textio::token_edges edges(io.in.cursor(), io.in.end());
  const std::size_t batch = io.out.interactive() ? 1 : 1024;
  const char *p = edges.next();
  clock_time time{};
  for (std::size_t done = batch; done == batch;) {
    char *at = io.out.reserve(batch * answer_room);
    for (done = 0; done < batch && take_time(p, time); ++done) {
      edges.next(); // the time's end
      p = edges.next();
      at = put_answer(at, answers, time);
    }
    io.out.commit(at);
    io.out.case_done();
    io.case_number += done;
    io.in.advance_to(p);
  }
}

void filter(textio::context &io) {
  for (;;) {
    answer_times_in_place(io);
    if (!io.in.skip_space()) {
      return; // the input may end between times
    }
    ++io.case_number;
    const clock_time time = careful_time{io, {}}.read();
    if (time.hour == 0 && time.minute == 0) {
      return; // the terminator: nothing after it is read
    }
    io.out.commit(put_angle(io.out.reserve(answer_room), angle_in_halves(time)));
    io.out.case_done();
  }
}

} // namespace

const textio::program definition{"clockangle", "time", filter};

} // namespace clockangle
