// clockangle: reads times written as hour, colon, minutes ("%d:%d") until the
// time 0:00 and prints, per time, the smaller angle between the clock's hour and
// minute hands in degrees with three decimals.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

constexpr size_t block_size = 1 << 17;

// ---- Output -----------------------------------------------------------------

char out_buf[block_size];
size_t out_len = 0;

// Writes every byte; the error number of a failed write, or 0.
int write_all(int fd, const char *bytes, size_t len) {
  while (len > 0) {
    ssize_t put = write(fd, bytes, len);
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put <= 0) {
      return put < 0 ? errno : EIO;
    }
    bytes += put;
    len -= static_cast<size_t>(put);
  }
  return 0;
}

void report(const std::string &message) {
  std::string line = "clockangle: " + message + "\n";
  write_all(2, line.data(), line.size()); // nowhere left to report a failure
}

void flush_output() {
  int error = write_all(1, out_buf, out_len);
  if (error != 0) {
    report(std::string("cannot write output, standard output (") + std::strerror(error) +
           ")");
    std::exit(1);
  }
  out_len = 0;
}

// ---- Input ------------------------------------------------------------------

// The block ends with a NUL sentinel, so the fast scan stops at its end without
// a bounds test; a NUL that is data stops it too and goes the careful way.
char in_buf[block_size + 1];
size_t in_pos = 0;
size_t in_end = 0;
bool in_eof = false;

[[noreturn]] void fail_read(int error) {
  flush_output(); // answers given so far are not lost
  report(std::string("cannot read input, standard input (") + std::strerror(error) + ")");
  std::exit(1);
}

// Refills the block; false once standard input is exhausted.
bool refill() {
  if (in_eof) {
    return false;
  }
  for (;;) {
    ssize_t got = read(0, in_buf, block_size);
    if (got > 0) {
      in_pos = 0;
      in_end = static_cast<size_t>(got);
      in_buf[in_end] = '\0';
      return true;
    }
    if (got == 0) {
      in_eof = true;
      return false;
    }
    if (errno != EINTR) {
      fail_read(errno);
    }
  }
}

bool is_space(int c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// The next byte, or -1 at the end of input.
int peek() {
  if (in_pos == in_end && !refill()) {
    return -1;
  }
  return static_cast<unsigned char>(in_buf[in_pos]);
}

// Skips white space; false when the input ends first.
bool skip_space() {
  for (;;) {
    while (in_pos < in_end && is_space(in_buf[in_pos])) {
      ++in_pos;
    }
    if (in_pos < in_end) {
      return true;
    }
    if (!refill()) {
      return false;
    }
  }
}

struct clock_time {
  int64_t hour;
  int64_t minute;
};

// A signed number of 1 to 9 digits at `at`, which always fits an int; false
// for anything else.
bool take_short_int(const char *&at, int64_t &value) {
  bool negative = *at == '-';
  const char *first = at + ((*at == '-' || *at == '+') ? 1 : 0);
  const char *end = first;
  int64_t magnitude = 0;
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

// The common time, short numbers all in this block, parsed in place; false,
// with nothing taken, for anything else (the sentinel included: the time may
// go on in the next block).
bool take_plain_time(clock_time &time) {
  const char *at = in_buf + in_pos;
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
  in_pos = static_cast<size_t>(at - in_buf);
  return true;
}

// ---- Careful reading, with the text kept for a message ----------------------

// The bytes of the time being read, as far as a message shows them.
struct time_text {
  static constexpr size_t max_shown = 40;
  std::string bytes;
  bool cut = false;

  void add(int c) {
    if (bytes.size() < max_shown) {
      bytes += static_cast<char>(c);
    } else {
      cut = true;
    }
  }

  // One printable quote: bytes below 0x20 or from 0x7f on are escaped.
  std::string quoted() const {
    std::string text = "\"";
    for (unsigned char c : bytes) {
      if (c < 0x20 || c >= 0x7f) {
        static const char hex[] = "0123456789abcdef";
        text += "\\x";
        text += hex[c >> 4];
        text += hex[c & 15];
      } else {
        text += static_cast<char>(c);
      }
    }
    return text + (cut ? "...\"" : "\"");
  }
};

// Takes the next byte into the message text.
void take(time_text &text) {
  text.add(peek());
  ++in_pos;
}

[[noreturn]] void stop_at_fault(const std::string &what, long time_number) {
  flush_output();
  report(what + ", time " + std::to_string(time_number));
  std::exit(0);
}

// Shows the rest of the offending word too, then stops.
[[noreturn]] void stop_malformed(const char *what, time_text &text, long time_number) {
  while (!text.cut) {
    int c = peek();
    if (c < 0 || is_space(c)) {
      break;
    }
    take(text);
  }
  stop_at_fault(std::string(what) + " " + text.quoted(), time_number);
}

// "%d": an optional sign, then digits; any number of leading zeros, but the
// value must fit an int.
int64_t read_int(time_text &text, long time_number) {
  int c = peek();
  bool negative = c == '-';
  if (c == '-' || c == '+') {
    take(text);
    c = peek();
  }
  if (c < 0) {
    stop_at_fault("input ended inside a time " + text.quoted(), time_number);
  }
  if (!is_digit(c)) {
    stop_malformed("not a time", text, time_number);
  }
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  int64_t value = 0;
  bool too_large = false;
  for (; is_digit(c); c = peek()) {
    value = value * 10 + (c - '0');
    if (value > limit) {
      too_large = true;
      value = limit; // keeps the sum bounded while the digits run on
    }
    take(text);
  }
  if (too_large) {
    stop_malformed("number out of the int range", text, time_number);
  }
  return negative ? -value : value;
}

// Any time the fast road refused: the same "%d:%d", byte by byte across blocks.
clock_time read_time_carefully(long time_number) {
  time_text text;
  clock_time time;
  time.hour = read_int(text, time_number);
  int c = peek();
  if (c < 0) {
    stop_at_fault("input ended inside a time " + text.quoted(), time_number);
  }
  if (c != ':') {
    stop_malformed("no colon after the hour", text, time_number);
  }
  take(text);
  while (is_space(peek())) {
    take(text);
  }
  time.minute = read_int(text, time_number);
  c = peek();
  if (c >= 0 && !is_space(c)) {
    stop_malformed("not a time", text, time_number);
  }
  return time;
}

// ---- Angle ------------------------------------------------------------------

// The angle in half degrees. Counting halves in 64 bits is exact: every
// double of the computation is a multiple of 0.5 far below 2^52, so each step
// gives what the same step in doubles gives.
int64_t angle_in_halves(const clock_time &time) {
  int64_t hour_angle = 60 * time.hour + time.minute; // 2 * (30 * hour + 0.5 * minute)
  if (hour_angle > 2 * 359) {
    hour_angle -= 2 * 360;
  }
  int64_t minute_angle = 12 * time.minute;
  int64_t angle =
      hour_angle > minute_angle ? hour_angle - minute_angle : minute_angle - hour_angle;
  if (angle > 2 * 180) {
    angle = 2 * 360 - angle;
  }
  return angle;
}

// Prints a multiple of one half as "%.3f\n" prints it.
void print_angle(int64_t halves) {
  constexpr size_t longest_line = 1 + 20 + 5;
  if (out_len + longest_line > sizeof out_buf) {
    flush_output();
  }
  char *at = out_buf + out_len;
  if (halves < 0) {
    *at++ = '-';
  }
  uint64_t magnitude = static_cast<uint64_t>(halves < 0 ? -halves : halves);
  char digits[20];
  size_t len = 0;
  for (uint64_t whole = magnitude / 2; len == 0 || whole > 0; whole /= 10) {
    digits[len++] = static_cast<char>('0' + whole % 10);
  }
  while (len > 0) {
    *at++ = digits[--len];
  }
  std::memcpy(at, magnitude % 2 == 0 ? ".000\n" : ".500\n", 5);
  out_len = static_cast<size_t>(at + 5 - out_buf);
}

} // namespace

int main() {
  for (long time_number = 1;; ++time_number) {
    if (!skip_space()) {
      break; // the input may end between times
    }
    clock_time time;
    if (!take_plain_time(time)) {
      time = read_time_carefully(time_number);
    }
    if (time.hour == 0 && time.minute == 0) {
      break; // the terminator: nothing after it is read
    }
    print_angle(angle_in_halves(time));
  }
  flush_output();
  return 0;
}
