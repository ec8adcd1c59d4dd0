// climbsim: reads cases of four numbers (goal height, climb, slide, fatigue
// percent) until a goal height of 0 and prints, per case, the day the climber
// gets above the goal, the day a night's slide takes them below 0, or "no result".

#include "climbsim/climbsim.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace climbsim {
namespace {

// A case that has not ended after this many days is reported as "no result":
// some end only after ~10^12 days, which to a user is a hang.
constexpr long max_days = 100'000'000;

// ---- Numbers ------------------------------------------------------------------

// Plain decimals ("23", "-7.5") with at most 19 digits whose value fits in 53
// bits, and at most 22 of them after the point: one correctly rounded division
// of two exact doubles gives what strtod gives (Clinger's fast path). Parses in
// place from `cursor`; false, with nothing taken, for any other token or one
// that meets the NUL at the end of the bytes held.
[[gnu::always_inline]] inline bool take_plain_decimal(const char *&cursor,
                                                      double &value) {
  static const double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char *at = cursor;
  bool negative = *at == '-';
  if (*at == '-' || *at == '+') {
    ++at;
  }
  uint64_t digits = 0; // wraps harmlessly past 19 digits, which are refused
  const char *first = at;
  while (textio::is_digit(*at)) {
    digits = digits * 10 + static_cast<uint64_t>(*at++ - '0');
  }
  size_t whole_digits = static_cast<size_t>(at - first);
  size_t fraction_digits = 0;
  if (*at == '.') {
    const char *point = ++at;
    while (textio::is_digit(*at)) {
      digits = digits * 10 + static_cast<uint64_t>(*at++ - '0');
    }
    fraction_digits = static_cast<size_t>(at - point);
  }
  size_t all_digits = whole_digits + fraction_digits;
  if (!textio::is_space(*at) || all_digits == 0 || all_digits > 19 ||
      digits > (uint64_t{1} << 53) || fraction_digits > 22) {
    return false;
  }
  double magnitude = static_cast<double>(digits);
  if (fraction_digits != 0) { // whole numbers, the common case, skip the slow divide
    magnitude = magnitude / powers_of_ten[fraction_digits];
  }
  value = negative ? -magnitude : magnitude;
  cursor = at;
  return true;
}

// Any other whole token as strtod reads it (hex, inf, nan, exponents);
// out-of-range values are strtod's inf or 0, not errors. It reads the bytes in
// place: a whole token is followed by white space or the reader's NUL, where
// strtod stops, and a NUL inside the token stops it short, refusing the token.
bool parse_number(std::string_view token, double &value) {
  char *stop = nullptr;
  value = std::strtod(token.data(), &stop);
  return !token.empty() && stop == token.data() + token.size();
}

char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A token too long to be held whole, reduced piece by piece to a short text
// that strtod, rounding correctly, turns into the same double as the whole
// token. Only the decimal and hex forms and "nan(...)" can be that long.
class long_number {
public:
  // False once the bytes so far begin no number; the rest need not be read.
  bool feed(std::string_view piece) {
    for (char c : piece) {
      if (!take(c)) {
        part_ = part::malformed;
        return false;
      }
    }
    return true;
  }

  // The short text, or false when the whole token is no number.
  bool finish(std::string &text) const {
    switch (part_) {
    case part::nan_closed:
      // A NaN's payload reaches no answer: every comparison with it is false.
      text = sign() + "nan";
      return true;
    case part::zero:
    case part::exponent_digits:
      break;
    case part::whole_digits:
    case part::fraction_digits:
      if (!has_digits_) {
        return false;
      }
      break;
    default:
      return false;
    }
    text = kept_count_ == 0 ? sign() + "0" : reduced_text();
    return true;
  }

private:
  // Every double and every midpoint between two neighbours has at most 768
  // significant digits, so no such number lies strictly between the kept
  // digits and those digits plus one unit in their last place: past this
  // many, the digits that follow count only as "zero" or "not zero".
  static constexpr std::size_t keep_limit = 800;
  // Far beyond any double's range, and small enough that sums cannot overflow.
  static constexpr std::int64_t count_limit = 100'000'000'000'000'000;
  static constexpr std::int64_t exponent_limit = 100'000;

  enum class part {
    sign,
    first_digit,
    zero, // a leading 0, which "x" may turn into a hex prefix
    whole_digits,
    fraction_digits,
    exponent_sign,
    exponent_first,
    exponent_digits,
    nan_word,
    nan_chars,
    nan_closed,
    malformed,
  };

  bool take(char c) {
    switch (part_) {
    case part::sign:
      part_ = part::first_digit;
      if (c == '+' || c == '-') {
        negative_ = c == '-';
        return true;
      }
      return take(c);
    case part::first_digit:
      return take_first_digit(c);
    case part::zero:
      part_ = part::whole_digits;
      if (c == 'x' || c == 'X') {
        hex_ = true;
        return true;
      }
      has_digits_ = true;
      return take_mantissa(c);
    case part::whole_digits:
    case part::fraction_digits:
      return take_mantissa(c);
    case part::exponent_sign:
      part_ = part::exponent_first;
      if (c == '+' || c == '-') {
        exponent_negative_ = c == '-';
        return true;
      }
      return take(c);
    case part::exponent_first:
    case part::exponent_digits:
      return take_exponent_digit(c);
    case part::nan_word:
      return take_nan_word(c);
    case part::nan_chars:
      return take_nan_char(c);
    default:
      return false;
    }
  }

  bool take_first_digit(char c) {
    if (c == '0') {
      part_ = part::zero;
      return true;
    }
    if (ascii_lower(c) == 'n') {
      part_ = part::nan_word;
      nan_matched_ = 1;
      return true;
    }
    part_ = part::whole_digits;
    return take_mantissa(c);
  }

  bool take_mantissa(char c) {
    int digit = digit_value(c);
    if (digit >= 0) {
      add_digit(c, digit == 0);
      return true;
    }
    if (c == '.' && part_ == part::whole_digits) {
      part_ = part::fraction_digits;
      return true;
    }
    if (has_digits_ && ascii_lower(c) == (hex_ ? 'p' : 'e')) {
      part_ = part::exponent_sign;
      return true;
    }
    return false;
  }

  int digit_value(char c) const {
    if (textio::is_digit(c)) {
      return c - '0';
    }
    char lower = ascii_lower(c);
    return hex_ && lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
  }

  // The value is 0.<kept digits> * base^point_: leading zeros only move the
  // point, and digits past keep_limit only set sticky_.
  void add_digit(char c, bool is_zero) {
    has_digits_ = true;
    bool after_point = part_ == part::fraction_digits;
    if (kept_count_ == 0 && is_zero) {
      if (after_point) {
        point_ = std::max(point_ - 1, -count_limit);
      }
      return;
    }
    if (!after_point) {
      point_ = std::min(point_ + 1, count_limit);
    }
    if (kept_count_ < keep_limit) {
      kept_[kept_count_++] = c;
    } else if (!is_zero) {
      sticky_ = true;
    }
  }

  bool take_exponent_digit(char c) {
    if (!textio::is_digit(c)) {
      return false;
    }
    part_ = part::exponent_digits;
    exponent_ = std::min(exponent_ * 10 + (c - '0'), count_limit);
    return true;
  }

  bool take_nan_word(char c) {
    static constexpr std::string_view word = "nan(";
    if (ascii_lower(c) != word[nan_matched_]) {
      return false;
    }
    if (++nan_matched_ == word.size()) {
      part_ = part::nan_chars;
    }
    return true;
  }

  bool take_nan_char(char c) {
    if (c == ')') {
      part_ = part::nan_closed;
      return true;
    }
    return textio::is_digit(c) || (ascii_lower(c) >= 'a' && ascii_lower(c) <= 'z') ||
           c == '_';
  }

  std::string sign() const {
    return negative_ ? "-" : "";
  }

  // Beyond exponent_limit every nonzero value is inf or 0 already.
  std::string reduced_text() const {
    std::int64_t exponent =
        point_ * (hex_ ? 4 : 1) + (exponent_negative_ ? -exponent_ : exponent_);
    exponent = std::clamp(exponent, -exponent_limit, exponent_limit);
    std::string text = sign() + (hex_ ? "0x0." : "0.");
    text.append(kept_.data(), kept_count_);
    if (sticky_) {
      text += '1';
    }
    return text + (hex_ ? "p" : "e") + std::to_string(exponent);
  }

  part part_ = part::sign;
  bool negative_ = false;
  bool hex_ = false;
  bool has_digits_ = false;
  std::array<char, keep_limit> kept_{};
  std::size_t kept_count_ = 0;
  bool sticky_ = false;
  std::int64_t point_ = 0;
  bool exponent_negative_ = false;
  std::int64_t exponent_ = 0;
  std::size_t nan_matched_ = 0;
};

enum class read_status { number, end_of_input, malformed };

// A token handed out in pieces, read until its end or until it is known to be
// no number.
read_status take_long_number(textio::reader &in, const textio::token &t, double &value) {
  long_number number;
  bool possible = number.feed(t.text);
  for (std::string_view piece; possible && in.more(piece);) {
    possible = number.feed(piece);
  }
  std::string text;
  if (!possible || !number.finish(text)) {
    return read_status::malformed;
  }
  value = std::strtod(text.c_str(), nullptr);
  return read_status::number;
}

// The whole road from the reader's position: refills, and tokens the fast
// road refused. Kept out of line so the common road stays small.
[[gnu::noinline]] read_status next_number_slowly(textio::reader &in, double &value,
                                                 textio::token &bad_token) {
  if (!in.next(bad_token)) {
    return read_status::end_of_input;
  }
  if (!bad_token.whole) {
    return take_long_number(in, bad_token, value);
  }
  return parse_number(bad_token.text, value) ? read_status::number
                                             : read_status::malformed;
}

// Reads the next number; on `malformed`, `bad_token` holds the offending token.
// `at` is the caller's copy of the read position, kept in a register while a
// batch is read; only the slow road works on the reader's own.
[[gnu::always_inline]] inline read_status next_number(textio::reader &in, const char *&at,
                                                      double &value,
                                                      textio::token &bad_token) {
  while (textio::is_space(*at)) {
    ++at;
  }
  if (take_plain_decimal(at, value)) {
    return read_status::number;
  }
  in.advance_to(at);
  read_status status = next_number_slowly(in, value, bad_token);
  at = in.cursor();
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
  return textio::format_unsigned(at, static_cast<std::uint64_t>(day));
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

// ---- Cases in batches ---------------------------------------------------------

// Cases are read a batch at a time and then answered together: the read
// position stays in a register for a whole batch, and room in the output is
// made once per batch. A fault, a read error or a lack of memory answers the
// cases read whole first.
constexpr size_t batch_size = 1024;

static_assert(batch_size * longest_line <= textio::writer::capacity);

struct climb_case {
  double goal;
  double climb;
  double slide;
  double fatigue_percent;
};

struct climb_state {
  double climb;
  double height;
  double fatigue_step;
};

struct case_batch {
  climb_case cases[batch_size];
  size_t count = 0; // the complete cases, not yet answered
  climb_state states[batch_size];
  verdict verdicts[batch_size];
  uint16_t going[batch_size]; // the cases still going, in batch order
};
static_assert(batch_size <= UINT16_MAX);

// Why a read stopped short of a whole case.
struct read_fault {
  read_status status = read_status::number;
  const char *name = nullptr; // the number that was missing or malformed
  textio::token token;        // a malformed token; lasts until the next read
};

enum class case_read { complete, run_ended, fault };

// Reads one number of a case; false, with `fault` set, when it is not there.
[[gnu::always_inline]] inline bool read_value(textio::reader &in, const char *&at,
                                              double &value, const char *name,
                                              read_fault &fault) {
  read_status status = next_number(in, at, value, fault.token);
  if (status == read_status::number) {
    return true;
  }
  fault.status = status;
  fault.name = name;
  return false;
}

// Reads the next case: its goal height alone, then unless that is the
// terminator 0 (nothing after it is read), the other three numbers.
[[gnu::always_inline]] inline case_read read_case(textio::reader &in, const char *&at,
                                                  climb_case &c, read_fault &fault) {
  if (!read_value(in, at, c.goal, "goal height", fault)) {
    // the input may end between cases
    return fault.status == read_status::end_of_input ? case_read::run_ended
                                                     : case_read::fault;
  }
  if (c.goal == 0) {
    return case_read::run_ended;
  }
  bool whole = read_value(in, at, c.climb, "climb", fault) &&
               read_value(in, at, c.slide, "slide", fault) &&
               read_value(in, at, c.fatigue_percent, "fatigue percent", fault);
  return whole ? case_read::complete : case_read::fault;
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

// `x < 0 ? 0 : x` (NaN and -0 kept) without a branch: the clamp comes and goes
// as a climb wears down, which a predictor cannot follow.
inline double without_negative(double x) {
  uint64_t keep = -static_cast<uint64_t>(!(x < 0)); // all bits keep x; none give +0
  return std::bit_cast<double>(std::bit_cast<uint64_t>(x) & keep);
}

// Day 1 of every case in the batch; returns how many are still going.
size_t first_day_of_batch(case_batch &b) {
  size_t kept = 0;
  for (size_t i = 0; i < b.count; ++i) {
    const climb_case &c = b.cases[i];
    climb_state &s = b.states[i];
    s.fatigue_step = c.climb * c.fatigue_percent / 100;
    s.climb = without_negative(c.climb);
    double height = 0;
    height = height + s.climb;
    bool up = height > c.goal;
    height = height - c.slide;
    bool down = height < 0;
    s.height = height;
    b.verdicts[i] = {up ? outcome::success : outcome::failure, 1};
    b.going[kept] = static_cast<uint16_t>(i);
    kept += !(up || down);
  }
  return kept;
}

// Day `day` of the `count` cases still going; returns how many go on.
size_t next_day_of_batch(case_batch &b, long day, size_t count) {
  size_t kept = 0;
  for (size_t k = 0; k < count; ++k) {
    size_t i = b.going[k];
    const climb_case &c = b.cases[i];
    climb_state &s = b.states[i];
    double climb = without_negative(s.climb - s.fatigue_step);
    double height = s.height + climb;
    bool up = height > c.goal;
    height = height - c.slide;
    bool down = height < 0;
    s.climb = climb;
    s.height = height;
    b.verdicts[i] = {up ? outcome::success : outcome::failure, day};
    b.going[kept] = static_cast<uint16_t>(i);
    kept += !(up || down);
  }
  return kept;
}

// The verdict of every case in the batch, in its `verdicts`.
void climb_batch(case_batch &b) {
  size_t count = first_day_of_batch(b);
  for (long day = 2; day <= batch_pass_days && count > 0; ++day) {
    count = next_day_of_batch(b, day, count);
  }
  for (size_t k = 0; k < count; ++k) {
    const climb_case &c = b.cases[b.going[k]];
    b.verdicts[b.going[k]] = climb_days(c.goal, c.climb, c.slide, c.fatigue_percent);
  }
}

// Answers the batch and empties it. Room for all its lines is made once, so
// each line is written without a test.
void answer_batch(textio::writer &out, case_batch &b) {
  climb_batch(b);
  char *at = out.reserve(b.count * longest_line);
  for (size_t i = 0; i < b.count; ++i) {
    at = put_verdict(at, b.verdicts[i]);
  }
  out.commit(at);
  out.case_done();
  b.count = 0;
}

// Fills the batch with complete cases, up to its size; returns why it stopped
// (`complete`: the batch is full). io.case_number ends as the number of the
// last case read whole, or of the case a fault or stop came in.
case_read read_batch(textio::context &io, case_batch &b, read_fault &fault) {
  const std::uint64_t cases_before = io.case_number;
  const char *at = io.in.cursor();
  size_t count = 0;
  case_read got = case_read::complete;
  try {
    while (count < batch_size &&
           (got = read_case(io.in, at, b.cases[count], fault)) == case_read::complete) {
      ++count;
    }
  } catch (...) {
    io.case_number = cases_before + count + 1;
    b.count = count;
    answer_batch(io.out, b);
    throw;
  }
  io.in.advance_to(at);
  io.case_number = cases_before + count + (got == case_read::fault ? 1 : 0);
  b.count = count;
  return got;
}

// ---- Diagnostics ------------------------------------------------------------

[[noreturn]] void stop_at_fault(textio::context &io, const std::string &what) {
  io.diag.stop(what, "case " + std::to_string(io.case_number));
}

// Ends the run at a missing or malformed number; the fault says which one.
[[noreturn, gnu::noinline]] void stop_at_bad_number(textio::context &io,
                                                    const read_fault &fault) {
  if (fault.status == read_status::end_of_input) {
    stop_at_fault(io, std::string("input ended inside a case, before the ") + fault.name);
  }
  stop_at_fault(io, "not a number " + textio::quote(io.in, fault.token) + " for the " +
                        fault.name);
}

void filter(textio::context &io) {
  auto batch = std::make_unique<case_batch>();
  for (;;) {
    read_fault fault;
    case_read got = read_batch(io, *batch, fault);
    answer_batch(io.out, *batch); // every complete case is answered before a fault
    if (got == case_read::fault) {
      stop_at_bad_number(io, fault);
    }
    if (got == case_read::run_ended) {
      return;
    }
  }
}

} // namespace

const textio::program definition{"climbsim", "case", filter};

} // namespace climbsim
