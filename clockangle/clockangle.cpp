// clockangle: reads times written as hour, colon, minutes ("%d:%d") until the
// time 0:00 and prints, per time, the smaller angle between the clock's hour and
// minute hands in degrees with three decimals.
//
// The times in the bytes held are read in place, from word starts found 64
// bytes at a time: the common short time by one road, any other valid one by
// a second. A time both refuse, and the one at each block's end, is read byte
// by byte; only that reading writes messages.

#include "clockangle/clockangle.hpp"

#include "textio/bytes.hpp"
#include "textio/numbers.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace clockangle {
namespace {

using textio::is_digit;
using textio::is_space;

struct clock_time {
  std::int64_t hour;
  std::int64_t minute;
};

// ---- the angle and its text ----

// -value when negative, else value, without a branch: signs come in any order.
std::int64_t negated_if(bool negative, std::int64_t value) {
  const std::int64_t flip = -std::int64_t{negative};
  return (value ^ flip) - flip;
}

// The angle in half degrees. Counting halves in 64 bits is exact: every
// double of the computation is a multiple of 0.5 far below 2^52, so each step
// gives what the same step in doubles gives. No branches, as the times come
// in any order.
std::int64_t angle_in_halves(const clock_time &time) {
  std::int64_t hour_angle =
      60 * time.hour + time.minute; // 2 * (30 * hour + 0.5 * minute)
  hour_angle -= (2 * 360) & -std::int64_t{hour_angle > 2 * 359};
  const std::int64_t difference = hour_angle - 12 * time.minute;
  const std::int64_t angle = negated_if(difference < 0, difference);
  return std::min(angle, 2 * 360 - angle); // the fold at 180
}

// The digits of each number below 1000, their count in the top byte; 0 has
// none, as it is only ever a leading part.
constexpr auto short_texts = [] {
  std::array<std::uint64_t, 1000> texts{};
  for (std::uint64_t n = 1; n < 1000; ++n) {
    const std::uint64_t length = n < 10 ? 1 : n < 100 ? 2 : 3;
    for (std::uint64_t i = 0, rest = n; i < length; ++i, rest /= 10) {
      texts[n] |= ('0' + rest % 10) << 8 * (length - 1 - i);
    }
    texts[n] |= length << 56;
  }
  return texts;
}();

// The most an answer takes, with the 8 bytes past its end a store may reach.
constexpr std::size_t answer_room = 32;

// Writes a multiple of one half as "%.3f\n" writes it, without a branch on
// its length. The whole degrees are below 10^11 (the numbers are ints): the
// digits above the last 8 come from a table, the last 8 are formatted at once
// and their leading zeros stepped over when nothing comes before them.
char *put_angle(char *at, std::int64_t halves) {
  *at = '-';
  at += halves < 0;
  const auto magnitude = static_cast<std::uint64_t>(negated_if(halves < 0, halves));
  const std::uint64_t degrees = magnitude / 2;
  const std::uint64_t high = short_texts[degrees / 100000000];
  textio::store_le64(at, high);
  at += high >> 56;
  const std::uint64_t low = degrees % 100000000;
  const unsigned low_length = std::max(textio::digit_count(low), high != 0 ? 8u : 0u);
  textio::store_le64(at, (textio::eight_digit_bytes(low) | textio::ascii_zeros) >>
                             (64 - 8 * low_length));
  at += low_length;
  textio::store_le64(at, 0x0a3030302e + (magnitude % 2) * 0x500); // ".000\n", ".500\n"
  return at + 5;
}

// Times whose hour and minutes are both below this are answered from a table,
// made once; the lengths apart, as the place of the next answer waits on them
// and so they fit the fastest cache.
constexpr std::int64_t small = 128;

struct small_answers {
  char texts[small * small][16];
  std::uint8_t lengths[small * small];
};

const small_answers &the_small_answers() {
  static const small_answers answers = [] {
    small_answers made{};
    for (std::int64_t i = 0; i < small * small; ++i) {
      char text[answer_room];
      const char *end = put_angle(text, angle_in_halves({i / small, i % small}));
      made.lengths[i] = static_cast<std::uint8_t>(end - text);
      std::memcpy(made.texts[i], text, made.lengths[i]);
    }
    return made;
  }();
  return answers;
}

// ---- times read in place ----
// Every load below starts at most a few bytes past the reader's end, within
// its padding.

constexpr std::uint64_t zeros = 0x3030303030303030;

// Bit i set where byte i of the 16 from p is within low to high.
unsigned range_mask(const char *p, char low, char high) {
#if defined(__SSE2__)
  const __m128i from_low = _mm_sub_epi8(
      _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), _mm_set1_epi8(low));
  const __m128i kept =
      _mm_min_epu8(from_low, _mm_set1_epi8(static_cast<char>(high - low)));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(kept, from_low)));
#else
  unsigned mask = 0;
  for (unsigned i = 0; i < 16; ++i) {
    mask |= unsigned{p[i] >= low && p[i] <= high} << i;
  }
  return mask;
#endif
}

// The values of two numbers of 8 digits each (bytes less '0', the first digit
// in the lowest byte), both at once: neighbouring digits, then pairs, then
// quadruples are joined in every lane.
clock_time two_values(std::uint64_t first, std::uint64_t second) {
#if defined(__SSE2__) && defined(__x86_64__)
  __m128i v =
      _mm_set_epi64x(static_cast<long long>(second), static_cast<long long>(first));
  v = _mm_add_epi16(
      _mm_mullo_epi16(_mm_and_si128(v, _mm_set1_epi16(0xff)), _mm_set1_epi16(10)),
      _mm_srli_epi16(v, 8));
  v = _mm_madd_epi16(v, _mm_set1_epi32(100 | 1 << 16));
  v = _mm_add_epi64(_mm_mul_epu32(v, _mm_set1_epi64x(10000)), _mm_srli_epi64(v, 32));
  return {_mm_cvtsi128_si64(v), _mm_cvtsi128_si64(_mm_unpackhi_epi64(v, v))};
#else
  return {static_cast<std::int64_t>(textio::eight_digits_value(first)),
          static_cast<std::int64_t>(textio::eight_digits_value(second))};
#endif
}

// How many digits, up to 7, start the 8 bytes (less '0'), found by the high
// bit of each byte that is none; only a byte above 0x89, itself marked,
// carries into the next, so the first mark is exact. The top byte counts as
// marked, so that a run of 8 is told by the byte after 7 digits.
unsigned leading_digits(std::uint64_t digits) {
  const std::uint64_t marks =
      ((digits + 0x7676767676767676) | digits) & 0x8080808080808080;
  return static_cast<unsigned>(std::countr_zero(marks | std::uint64_t{1} << 63)) / 8;
}

// The common time: "+" or not, 1 to 7 digits, colon, "+" or not, 1 to 7
// digits, then white space. Takes it and the white space byte; false, with
// nothing taken, for anything else.
bool take_short_time(const char *&p, clock_time &time) {
  const char *hour = p + (*p == '+');
  const std::uint64_t hour_bytes = textio::load_le64(hour) ^ zeros;
  const unsigned hour_digits = leading_digits(hour_bytes);
  if (hour_digits == 0 || hour[hour_digits] != ':') {
    return false;
  }
  const char *minute = hour + hour_digits + 1;
  minute += *minute == '+';
  const std::uint64_t minute_bytes = textio::load_le64(minute) ^ zeros;
  const unsigned minute_digits = leading_digits(minute_bytes);
  if (minute_digits == 0 || !is_space(minute[minute_digits])) {
    return false;
  }
  time = two_values(hour_bytes << (64 - 8 * hour_digits),
                    minute_bytes << (64 - 8 * minute_digits));
  p = minute + minute_digits + 1;
  return true;
}

// The starts of the words from p on, found 64 bytes at a time from masks of
// white space, so that finding the next time waits on no parse of the one
// before. The bytes held end in a word, as the NUL sentinel is one: whoever
// stops at the first word that is no time never reads past them.
class word_starts {
public:
  explicit word_starts(const char *p)
      : base_(p), spaces_(space_mask(p)), starts_(~spaces_ & (spaces_ << 1 | 1)) {}

  const char *next() {
    while (starts_ == 0) {
      const std::uint64_t space_before = spaces_ >> 63;
      base_ += 64;
      spaces_ = space_mask(base_);
      starts_ = ~spaces_ & (spaces_ << 1 | space_before);
    }
    const char *word = base_ + std::countr_zero(starts_);
    starts_ &= starts_ - 1;
    return word;
  }

private:
  static std::uint64_t space_mask(const char *p) {
    return textio::classify_64(p).spaces;
  }

  const char *base_;
  std::uint64_t spaces_;
  std::uint64_t starts_;
};

// A number of the second road: a sign or not, then 1 to 10 digits.
struct number_place {
  const char *digits;
  unsigned count;
  bool negative;
};

number_place place_number(const char *p) {
  const bool negative = *p == '-';
  const char *digits = p + (negative || *p == '+');
  return {digits, static_cast<unsigned>(std::countr_zero(~range_mask(digits, '0', '9'))),
          negative};
}

// The value of the one or two digits before a number's last 8, if any; no
// branch on the count, as it varies from number to number.
std::uint64_t head_value(const number_place &number) {
  const unsigned extra = number.count > 8 ? number.count - 8 : 0;
  const std::uint64_t head = (textio::load_le64(number.digits) ^ zeros)
                             << (63 - 8 * extra) << 1;
  return (head >> 48 & 0xff) * 10 + (head >> 56);
}

// The last 8 digits of a number (or all, when fewer), less '0', moved to the
// top of a word.
std::uint64_t tail_digits(const number_place &number) {
  const unsigned tail = std::min(number.count, 8u);
  return (textio::load_le64(number.digits + (number.count - tail)) ^ zeros)
         << (64 - 8 * tail);
}

// The number of the head and tail values, when within the int range.
bool int_value(const number_place &number, std::int64_t tail, std::int64_t &value) {
  const std::int64_t magnitude =
      static_cast<std::int64_t>(head_value(number) * 100000000) + tail;
  value = negated_if(number.negative, magnitude);
  return magnitude <= (std::int64_t{1} << 31) - !number.negative;
}

// Any other valid time, numbers of up to 10 digits and white space after the
// colon allowed (the minutes are then the next word). Takes it and the white
// space byte after it; false, with nothing taken, for anything else.
bool take_plain_time(word_starts &words, const char *&p, clock_time &time) {
  const number_place hour = place_number(p);
  const char *colon = hour.digits + hour.count;
  if (hour.count - 1 > 9 || *colon != ':') {
    return false;
  }
  const number_place minute = place_number(is_space(colon[1]) ? words.next() : colon + 1);
  const char *end = minute.digits + minute.count;
  if (minute.count - 1 > 9 || !is_space(*end)) {
    return false;
  }
  const clock_time tails = two_values(tail_digits(hour), tail_digits(minute));
  if (!int_value(hour, tails.hour, time.hour) ||
      !int_value(minute, tails.minute, time.minute)) {
    return false;
  }
  p = end + 1;
  return true;
}

// ---- careful reading, with the text kept for a message ----

// Reads a time byte by byte across blocks, keeping its first bytes for a message.
struct careful_time {
  textio::context &io;
  std::string text;
  bool cut = false;

  // Takes the next byte into the message text.
  void take() {
    if (text.size() < textio::quote_limit) {
      text += static_cast<char>(io.in.peek());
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
    for (int c = io.in.peek(); !cut && c >= 0 && !is_space(static_cast<char>(c));
         c = io.in.peek()) {
      take();
    }
    stop(std::string(what) + " " + textio::quote(text, cut));
  }

  // "%d": an optional sign, then digits; any number of leading zeros, but the
  // value must fit an int.
  std::int64_t read_int() {
    int c = io.in.peek();
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
      take();
      c = io.in.peek();
    }
    if (c < 0) {
      stop_ended();
    }
    if (!is_digit(static_cast<char>(c))) {
      stop_malformed("not a time");
    }
    const std::int64_t limit = (std::int64_t{1} << 31) - !negative;
    std::int64_t value = 0;
    bool too_large = false;
    for (; c >= 0 && is_digit(static_cast<char>(c)); c = io.in.peek()) {
      value = value * 10 + (c - '0');
      too_large = too_large || value > limit;
      value = std::min(value, limit); // keeps the sum bounded while the digits run on
      take();
    }
    if (too_large) {
      stop_malformed("number out of the int range");
    }
    return negative ? -value : value;
  }

  // Any time the fast roads refused: the same "%d:%d".
  clock_time read() {
    clock_time time;
    time.hour = read_int();
    int c = io.in.peek();
    if (c < 0) {
      stop_ended();
    }
    if (c != ':') {
      stop_malformed("no colon after the hour");
    }
    take();
    while (io.in.peek() >= 0 && is_space(static_cast<char>(io.in.peek()))) {
      take();
    }
    time.minute = read_int();
    c = io.in.peek();
    if (c >= 0 && !is_space(static_cast<char>(c))) {
      stop_malformed("not a time");
    }
    return time;
  }
};

// ---- the runs ----

// Answers the times read in place from the cursor, a word's start, on,
// through local pointers into the input and the output; stops at the first
// time both roads refuse, the cursor at its start. True at the terminator.
bool answer_times_in_place(textio::context &io) {
  const small_answers &answers = the_small_answers();
  word_starts words(io.in.cursor());
  const std::size_t batch = io.out.interactive() ? 1 : 1024;
  for (;;) {
    char *at = io.out.reserve(batch * answer_room);
    const char *p = nullptr;
    std::size_t done = 0;
    bool refused = false;
    bool ended = false; // at the terminator: nothing after it is read
    for (clock_time time{}; done < batch; ++done) {
      p = words.next();
      if (take_short_time(p, time)) { // no sign but "+": hour and minutes >= 0
        ended = (time.hour | time.minute) == 0;
        if (ended) {
          break;
        }
        if ((time.hour | time.minute) < small) {
          const auto i = static_cast<std::size_t>(time.hour * small + time.minute);
          std::memcpy(at, answers.texts[i], 16);
          at += answers.lengths[i];
        } else {
          at = put_angle(at, angle_in_halves(time));
        }
        continue;
      }
      refused = !take_plain_time(words, p, time);
      ended = !refused && time.hour == 0 && time.minute == 0;
      if (refused || ended) {
        break;
      }
      at = put_angle(at, angle_in_halves(time));
    }
    io.out.commit(at);
    io.out.case_done();
    io.case_number += done;
    io.in.advance_to(p);
    if (refused || ended) {
      return ended;
    }
  }
}

void filter(textio::context &io) {
  for (;;) {
    if (!io.in.skip_space() || answer_times_in_place(io) || !io.in.skip_space()) {
      return; // the input may end between times
    }
    ++io.case_number;
    const clock_time time = careful_time{io, {}, false}.read();
    if (time.hour == 0 && time.minute == 0) {
      return; // the terminator: nothing after it is read
    }
    char *at = io.out.reserve(answer_room);
    io.out.commit(put_angle(at, angle_in_halves(time)));
    io.out.case_done();
  }
}

} // namespace

const textio::program definition{"clockangle", "time", filter};

} // namespace clockangle
