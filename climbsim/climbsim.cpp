// climbsim: reads cases of four numbers (goal height, climb, slide, fatigue
// percent) until a goal height of 0 and prints, per case, the day the climber
// gets above the goal, the day a night's slide takes them below 0, or "no result".

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr size_t block_size = 1 << 17;

// A case that has not ended after this many days is reported as "no result":
// some end only after ~10^12 days, which to a user is a hang.
constexpr long max_days = 100'000'000;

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
  std::string line = "climbsim: " + message + "\n";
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

// The block ends with a NUL sentinel, so scans stop at its end without a bounds
// test; a NUL that is data stops them too and is sorted out on the slow road.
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

bool is_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Skips white space; false when the input ends first. This and the plain
// decimal below are the per-byte road: inlined where numbers are read.
[[gnu::always_inline]] inline bool skip_space() {
  for (;;) {
    while (is_space(in_buf[in_pos])) {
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

// The token at the read position, which skip_space has found. The view lasts
// until the next read; a token cut by a block boundary is gathered in `spill`.
std::string_view take_token(std::string &spill) {
  size_t start = in_pos;
  while (in_pos < in_end && !is_space(in_buf[in_pos])) {
    ++in_pos;
  }
  if (in_pos < in_end || in_eof) {
    return std::string_view(in_buf + start, in_pos - start);
  }
  spill.assign(in_buf + start, in_pos - start);
  while (refill()) {
    start = in_pos;
    while (in_pos < in_end && !is_space(in_buf[in_pos])) {
      ++in_pos;
    }
    spill.append(in_buf + start, in_pos - start);
    if (in_pos < in_end) {
      break;
    }
  }
  return spill;
}

// Plain decimals ("23", "-7.5") with at most 19 digits whose value fits in 53
// bits, and at most 22 of them after the point: one correctly rounded division
// of two exact doubles gives what strtod gives (Clinger's fast path). Parses in
// place; false, with nothing taken, for any other token or one cut by the block end.
[[gnu::always_inline]] inline bool take_plain_decimal(double &value) {
  static const double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char *at = in_buf + in_pos;
  bool negative = *at == '-';
  if (*at == '-' || *at == '+') {
    ++at;
  }
  uint64_t digits = 0; // wraps harmlessly past 19 digits, which are refused
  const char *first = at;
  while (is_digit(*at)) {
    digits = digits * 10 + static_cast<uint64_t>(*at++ - '0');
  }
  size_t whole_digits = static_cast<size_t>(at - first);
  size_t fraction_digits = 0;
  if (*at == '.') {
    const char *point = ++at;
    while (is_digit(*at)) {
      digits = digits * 10 + static_cast<uint64_t>(*at++ - '0');
    }
    fraction_digits = static_cast<size_t>(at - point);
  }
  size_t all_digits = whole_digits + fraction_digits;
  if (!is_space(*at) || all_digits == 0 || all_digits > 19 ||
      digits > (uint64_t{1} << 53) || fraction_digits > 22) {
    return false;
  }
  double magnitude = static_cast<double>(digits);
  if (fraction_digits != 0) { // whole numbers, the common case, skip the slow divide
    magnitude = magnitude / powers_of_ten[fraction_digits];
  }
  value = negative ? -magnitude : magnitude;
  in_pos = static_cast<size_t>(at - in_buf);
  return true;
}

// Any other number is a whole token as strtod reads it (hex, inf, nan,
// exponents); out-of-range values are strtod's inf or 0, not errors. strtod
// stops at a NUL byte, so a token holding one is refused.
bool parse_number(std::string_view token, double &value) {
  std::string text(token);
  char *stop = nullptr;
  value = std::strtod(text.c_str(), &stop);
  return !text.empty() && stop == text.c_str() + text.size();
}

enum class read_status { number, end_of_input, malformed };

// Any token the fast road refused; on `malformed`, `bad_token` holds it. Kept
// out of line so the common road stays small.
[[gnu::noinline]] read_status
take_other_number(double &value, std::string_view &bad_token, std::string &spill) {
  bad_token = take_token(spill);
  return parse_number(bad_token, value) ? read_status::number : read_status::malformed;
}

// Reads the next number; on `malformed`, `bad_token` holds the offending token.
read_status next_number(double &value, std::string_view &bad_token, std::string &spill) {
  if (!skip_space()) {
    return read_status::end_of_input;
  }
  if (take_plain_decimal(value)) {
    return read_status::number;
  }
  return take_other_number(value, bad_token, spill);
}

// ---- Case logic -------------------------------------------------------------

enum class outcome { success, failure, no_result };

struct verdict {
  outcome how;
  long day;
};

// The day loop, one double operation per step in this order: lower the climb
// (from day 2), clamp it at 0, climb, test success, slide, test failure. A day
// that repeats the previous day's climb and height repeats for ever (+0 and -0
// differ only in sign, which no later sum or test can see), so it ends the case
// as "no result"; a NaN height can never pass either test.
verdict climb_days(double goal, double climb, double slide, double fatigue_percent) {
  const double fatigue_step = climb * fatigue_percent / 100;
  double height = 0;
  double last_climb = 0;
  double last_height = 0;
  for (long day = 1;; ++day) {
    if (day != 1) {
      climb = climb - fatigue_step;
    }
    if (climb < 0) {
      climb = 0;
    }
    height = height + climb;
    if (height > goal) {
      return {outcome::success, day};
    }
    height = height - slide;
    if (height < 0) {
      return {outcome::failure, day};
    }
    if (std::isnan(height) || day == max_days ||
        (day != 1 && climb == last_climb && height == last_height)) {
      return {outcome::no_result, day};
    }
    last_climb = climb;
    last_height = height;
  }
}

// Writes the day as "%.0f" writes a whole number.
char *put_day(char *at, long day) {
  char digits[20];
  size_t len = 0;
  for (auto rest = static_cast<unsigned long>(day); len == 0 || rest > 0; rest /= 10) {
    digits[len++] = static_cast<char>('0' + rest % 10);
  }
  while (len > 0) {
    *at++ = digits[--len];
  }
  return at;
}

void print_verdict(const verdict &v) {
  // Padded to one length, so every head is copied with one fixed-size move.
  static constexpr char heads[][18] = {"success on day  ", "failure on day  ",
                                       "no result on day "};
  static constexpr size_t head_lengths[] = {15, 15, 17};
  constexpr size_t longest_line = 17 + 20 + 1;
  if (out_len + longest_line > sizeof out_buf) {
    flush_output();
  }
  int how = static_cast<int>(v.how);
  char *at = out_buf + out_len;
  std::memcpy(at, heads[how], 17);
  at = put_day(at + head_lengths[how], v.day);
  *at++ = '\n';
  out_len = static_cast<size_t>(at - out_buf);
}

// ---- Diagnostics ------------------------------------------------------------

// Shows a token as one short printable quote.
std::string quoted(std::string_view token) {
  constexpr size_t max_shown = 40;
  std::string text = "\"";
  for (size_t i = 0; i < token.size() && i < max_shown; ++i) {
    unsigned char c = static_cast<unsigned char>(token[i]);
    if (c < 0x20 || c >= 0x7f) {
      static const char hex[] = "0123456789abcdef";
      text += "\\x";
      text += hex[c >> 4];
      text += hex[c & 15];
    } else {
      text += static_cast<char>(c);
    }
  }
  if (token.size() > max_shown) {
    text += "...";
  }
  return text + "\"";
}

[[noreturn]] void stop_at_fault(const std::string &what, long case_number) {
  flush_output();
  report(what + ", case " + std::to_string(case_number));
  std::exit(0);
}

// Ends the run at a missing or malformed number; `name` says which one.
[[noreturn, gnu::noinline]] void stop_at_bad_number(read_status status, const char *name,
                                                    std::string_view token,
                                                    long case_number) {
  if (status == read_status::end_of_input) {
    stop_at_fault(std::string("input ended inside a case, before the ") + name,
                  case_number);
  }
  stop_at_fault("not a number " + quoted(token) + " for the " + name, case_number);
}

// Reads one number of a case after its goal height.
double read_value(const char *name, long case_number, std::string &spill) {
  double value = 0;
  std::string_view token;
  read_status status = next_number(value, token, spill);
  if (status != read_status::number) {
    stop_at_bad_number(status, name, token, case_number);
  }
  return value;
}

} // namespace

int main() {
  std::string spill;
  for (long case_number = 1;; ++case_number) {
    double goal = 0;
    std::string_view token;
    read_status status = next_number(goal, token, spill);
    if (status == read_status::end_of_input) {
      break; // the input may end between cases
    }
    if (status == read_status::malformed) {
      stop_at_bad_number(status, "goal height", token, case_number);
    }
    if (goal == 0) {
      break; // the terminator: nothing after it is read
    }
    double climb = read_value("climb", case_number, spill);
    double slide = read_value("slide", case_number, spill);
    double fatigue_percent = read_value("fatigue percent", case_number, spill);
    print_verdict(climb_days(goal, climb, slide, fatigue_percent));
  }
  flush_output();
  return 0;
}
