// climbsim: reads cases of four numbers (goal height, climb, slide, fatigue
// percent) until a goal height of 0 and prints, per case, the day the climber
// gets above the goal, the day a night's slide takes them below 0, or "no result".

#include <bit>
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

void answer_batch();

[[noreturn]] void fail_read(int error) {
  answer_batch(); // cases read whole before the error are not lost
  flush_output();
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

// Skips white space, refilling the block; false when the input ends first.
bool skip_space() {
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
// place from `pos`; false, with nothing taken, for any other token or one cut by
// the block end.
[[gnu::always_inline]] inline bool take_plain_decimal(size_t &pos, double &value) {
  static const double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char *at = in_buf + pos;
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
  pos = static_cast<size_t>(at - in_buf);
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

// The whole road from the shared read position: refills, and tokens the fast
// road refused.
[[gnu::noinline]] read_status
next_number_slowly(double &value, std::string_view &bad_token, std::string &spill) {
  if (!skip_space()) {
    return read_status::end_of_input;
  }
  if (take_plain_decimal(in_pos, value)) {
    return read_status::number;
  }
  return take_other_number(value, bad_token, spill);
}

// Reads the next number; on `malformed`, `bad_token` holds the offending token.
// `pos` is the caller's copy of the read position, kept in a register while a
// batch is read (a global would go through memory for every number); only
// the slow road works on the shared one.
[[gnu::always_inline]] inline read_status
next_number(size_t &pos, double &value, std::string_view &bad_token, std::string &spill) {
  while (is_space(in_buf[pos])) {
    ++pos;
  }
  if (pos < in_end && take_plain_decimal(pos, value)) {
    return read_status::number;
  }
  in_pos = pos;
  read_status status = next_number_slowly(value, bad_token, spill);
  pos = in_pos;
  return status;
}

// ---- Case logic -------------------------------------------------------------

enum class outcome { success, failure, no_result };

struct verdict {
  outcome how;
  long day;
};

// The day loop, one double operation per step in this order: lower the climb
// (from day 2), clamp it at 0, climb, test success, slide, test failure. Day 1
// is taken apart, so the loop tests no day number but its bound. A day that
// repeats the previous day's climb and height repeats for ever (+0 and -0
// differ only in sign, which no later sum or test can see), so it ends the
// case as "no result"; a NaN height can never pass either test.
verdict climb_days(double goal, double climb, double slide, double fatigue_percent) {
  const double fatigue_step = climb * fatigue_percent / 100;
  if (climb < 0) {
    climb = 0;
  }
  double height = 0;
  height = height + climb; // 0 + -0 is +0: the sum is kept
  if (height > goal) {
    return {outcome::success, 1};
  }
  height = height - slide;
  if (height < 0) {
    return {outcome::failure, 1};
  }
  if (std::isnan(height)) {
    return {outcome::no_result, 1};
  }
  for (long day = 2; day <= max_days; ++day) {
    const double last_climb = climb;
    const double last_height = height;
    climb = climb - fatigue_step;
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
    if (std::isnan(height) || (climb == last_climb && height == last_height)) {
      return {outcome::no_result, day};
    }
  }
  return {outcome::no_result, max_days};
}

// Writes the day as "%.0f" writes a whole number; most cases end within a week.
char *put_day(char *at, long day) {
  if (day < 10) {
    *at++ = static_cast<char>('0' + day);
    return at;
  }
  char digits[20];
  size_t len = 0;
  for (auto rest = static_cast<unsigned long>(day); rest > 0; rest /= 10) {
    digits[len++] = static_cast<char>('0' + rest % 10);
  }
  while (len > 0) {
    *at++ = digits[--len];
  }
  return at;
}

constexpr size_t longest_line = 17 + 20 + 1;

// Writes the verdict's line at `at`, which has room for the longest line;
// returns the end of the line.
char *put_verdict(char *at, const verdict &v) {
  // Padded to one length, so every head is copied with one fixed-size move.
  static constexpr char heads[][18] = {"success on day  ", "failure on day  ",
                                       "no result on day "};
  static constexpr size_t head_lengths[] = {15, 15, 17};
  int how = static_cast<int>(v.how);
  std::memcpy(at, heads[how], 17);
  at = put_day(at + head_lengths[how], v.day);
  *at++ = '\n';
  return at;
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

// ---- Cases in batches ---------------------------------------------------------

// Cases are read a batch at a time and then answered together: the read
// position stays in a register for a whole batch, and room in the output is
// made once per batch. A fault or a read error answers the batch first.
constexpr size_t batch_size = 1024;

struct climb_case {
  double goal;
  double climb;
  double slide;
  double fatigue_percent;
};

// Why a read stopped short of a whole case.
struct read_fault {
  read_status status = read_status::number;
  const char *name = nullptr; // the number that was missing or malformed
  std::string_view token;     // a malformed token; lasts until the next read
};

enum class case_read { complete, run_ended, fault };

// Reads one number of a case; false, with `fault` set, when it is not there.
[[gnu::always_inline]] inline bool read_value(size_t &pos, double &value,
                                              const char *name, read_fault &fault,
                                              std::string &spill) {
  read_status status = next_number(pos, value, fault.token, spill);
  if (status == read_status::number) {
    return true;
  }
  fault.status = status;
  fault.name = name;
  return false;
}

// Reads the next case: its goal height alone, then unless that is the
// terminator 0 (nothing after it is read), the other three numbers.
[[gnu::always_inline]] inline case_read read_case(size_t &pos, climb_case &c,
                                                  read_fault &fault, std::string &spill) {
  if (!read_value(pos, c.goal, "goal height", fault, spill)) {
    // the input may end between cases
    return fault.status == read_status::end_of_input ? case_read::run_ended
                                                     : case_read::fault;
  }
  if (c.goal == 0) {
    return case_read::run_ended;
  }
  bool whole = read_value(pos, c.climb, "climb", fault, spill) &&
               read_value(pos, c.slide, "slide", fault, spill) &&
               read_value(pos, c.fatigue_percent, "fatigue percent", fault, spill);
  return whole ? case_read::complete : case_read::fault;
}

climb_case batch[batch_size];
size_t batch_count = 0; // the complete cases in `batch`, not yet answered

// Fills the batch with complete cases, up to its size; returns why it stopped
// (`complete`: the batch is full).
case_read read_batch(read_fault &fault, std::string &spill) {
  size_t pos = in_pos;
  case_read got = case_read::complete;
  while (batch_count < batch_size && (got = read_case(pos, batch[batch_count], fault,
                                                      spill)) == case_read::complete) {
    ++batch_count;
  }
  in_pos = pos;
  return got;
}

// ---- Days of a whole batch --------------------------------------------------

// Where a case ends is a coin toss for the branch predictor, so the batch is
// walked a day at a time: each pass takes one day of every case still going,
// with no branch on its outcome, and keeps the survivors. Each case goes
// through climb_days' steps in its order. The passes skip the "no result" test:
// a day that repeats the last one, or a NaN height, can never end in success or
// failure, so such a case outlasts the passes and climb_days, run from the
// start, answers it (and the rare long case) exactly.
constexpr long batch_pass_days = 128;

struct climb_state {
  double climb;
  double height;
  double fatigue_step;
};

climb_state states[batch_size];
verdict verdicts[batch_size];
uint16_t going[batch_size]; // the cases still going, in batch order
static_assert(batch_size <= UINT16_MAX);

// `x < 0 ? 0 : x` (NaN and -0 kept) without a branch: the clamp comes and goes
// as a climb wears down, which a predictor cannot follow.
inline double without_negative(double x) {
  uint64_t keep = -static_cast<uint64_t>(!(x < 0)); // all bits keep x; none give +0
  return std::bit_cast<double>(std::bit_cast<uint64_t>(x) & keep);
}

// Day 1 of every case in the batch; returns how many are still going.
size_t first_day_of_batch() {
  size_t kept = 0;
  for (size_t i = 0; i < batch_count; ++i) {
    const climb_case &c = batch[i];
    climb_state &s = states[i];
    s.fatigue_step = c.climb * c.fatigue_percent / 100;
    s.climb = without_negative(c.climb);
    double height = 0;
    height = height + s.climb;
    bool up = height > c.goal;
    height = height - c.slide;
    bool down = height < 0;
    s.height = height;
    verdicts[i] = {up ? outcome::success : outcome::failure, 1};
    going[kept] = static_cast<uint16_t>(i);
    kept += !(up || down);
  }
  return kept;
}

// Day `day` of the `count` cases still going; returns how many go on.
size_t next_day_of_batch(long day, size_t count) {
  size_t kept = 0;
  for (size_t k = 0; k < count; ++k) {
    size_t i = going[k];
    const climb_case &c = batch[i];
    climb_state &s = states[i];
    double climb = without_negative(s.climb - s.fatigue_step);
    double height = s.height + climb;
    bool up = height > c.goal;
    height = height - c.slide;
    bool down = height < 0;
    s.climb = climb;
    s.height = height;
    verdicts[i] = {up ? outcome::success : outcome::failure, day};
    going[kept] = static_cast<uint16_t>(i);
    kept += !(up || down);
  }
  return kept;
}

// The verdict of every case in the batch, in `verdicts`.
void climb_batch() {
  size_t count = first_day_of_batch();
  for (long day = 2; day <= batch_pass_days && count > 0; ++day) {
    count = next_day_of_batch(day, count);
  }
  for (size_t k = 0; k < count; ++k) {
    const climb_case &c = batch[going[k]];
    verdicts[going[k]] = climb_days(c.goal, c.climb, c.slide, c.fatigue_percent);
  }
}

// Answers the batch and empties it. Room for all its lines is made once, so
// each line is written without a test.
void answer_batch() {
  static_assert(batch_size * longest_line <= sizeof out_buf);
  if (out_len + batch_count * longest_line > sizeof out_buf) {
    flush_output();
  }
  climb_batch();
  char *at = out_buf + out_len;
  for (size_t i = 0; i < batch_count; ++i) {
    at = put_verdict(at, verdicts[i]);
  }
  out_len = static_cast<size_t>(at - out_buf);
  batch_count = 0;
}

} // namespace

int main() {
  std::string spill;
  for (long case_number = 1;;) {
    read_fault fault;
    case_read got = read_batch(fault, spill);
    case_number += static_cast<long>(batch_count);
    answer_batch(); // every complete case is answered before a fault
    if (got == case_read::fault) {
      stop_at_bad_number(fault.status, fault.name, fault.token, case_number);
    }
    if (got == case_read::run_ended) {
      break;
    }
  }
  flush_output();
  return 0;
}
