// climbsim: the day a tiring climber gets above the goal, or slides below 0.

#include "climbsim/climbsim.hpp"
#include "textio/numbers.hpp"
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <emmintrin.h> // SSE2, which every x86-64 has
#include <memory>
#include <string>
#include <string_view>

namespace climbsim {
namespace {

// Some cases would end only after ~10^12 days, which to a user is a hang.
constexpr long max_days = 100'000'000;

constexpr double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The digits at p, up to 16, read 8 at a time: their value, and how many.
[[gnu::always_inline]] inline unsigned take_digits(const char *p, std::uint64_t &value) {
  unsigned count = 0;
  value = 0;
  for (unsigned run = 8; run == 8 && count < 16; count += run) {
    const std::uint64_t digits = textio::load_le64(p + count) ^ 0x3030303030303030;
    run = static_cast<unsigned>(std::countr_zero(textio::above_nine(digits))) / 8;
    if (run > 0) {
      const std::uint64_t added = textio::eight_digits_value(digits << (64 - 8 * run));
      value = value * static_cast<std::uint64_t>(powers_of_ten[run]) + added;
    }
  }
  return count;
}

// A decimal number at p, [sign] digits [. digits] [e|E [sign] digits], as one
// correctly rounded operation on exact doubles (a mantissa up to 2^53, 10^22 at
// most), so as strtod reads it. Returns where it stops, or nullptr to refuse.
[[gnu::always_inline]] inline const char *take_number(const char *p, double &value) {
  const bool negative = *p == '-';
  p += *p == '-' || *p == '+';
  std::uint64_t mantissa = 0;
  std::uint64_t part = 0;
  const unsigned whole = take_digits(p, mantissa);
  const unsigned fraction = p[whole] == '.' ? take_digits(p + whole + 1, part) : 0;
  p += whole + (p[whole] == '.') + fraction;
  mantissa = mantissa * static_cast<std::uint64_t>(powers_of_ten[fraction]) + part;
  long exponent = -static_cast<long>(fraction);
  if (*p == 'e' || *p == 'E') {
    const bool below_one = p[1] == '-';
    p += 1 + (p[1] == '-' || p[1] == '+');
    std::uint64_t written = 0;
    const unsigned digits = take_digits(p, written);
    exponent += below_one ? -static_cast<long>(written) : static_cast<long>(written);
    p = digits == 0 || digits > 4 ? nullptr : p + digits;
  }
  if (whole + fraction == 0 || whole + fraction > 19 ||
      mantissa > std::uint64_t{1} << 53 || std::abs(exponent) > 22) {
    return nullptr;
  }
  const auto exact = static_cast<double>(static_cast<std::int64_t>(mantissa));
  value =
      exponent < 0 ? exact / powers_of_ten[-exponent] : exact * powers_of_ten[exponent];
  value = negative ? -value : value;
  return p;
}

// The commonest tokens, 1 to 3 digits and points, by their bytes' low halves.
struct tiny_number {
  double value;
  std::uint32_t text; // 0 for no number
};

std::size_t tiny_key(std::uint64_t text, std::size_t length) {
  const std::uint64_t halves = (text | (0x0f0f0f >> 8 * length << 8 * length)) & 0x0f0f0f;
  return halves * (std::uint64_t{1} << 40 | std::uint64_t{1} << 28 | 1 << 16) >> 32 &
         0xfff;
}

const auto tiny_numbers = [] {
  std::array<tiny_number, 4096> table{};
  for (std::size_t length = 1; length <= 3; ++length) {
    for (std::size_t code = 0; code < 11 * 11 * 11; ++code) {
      char text[32] = {};
      for (std::size_t i = 0, rest = code; i < length; ++i, rest /= 11) {
        text[i] = "0123456789."[rest % 11];
      }
      double value = 0;
      if (take_number(text, value) == text + length) {
        const auto word = static_cast<std::uint32_t>(textio::load_le64(text));
        table[tiny_key(word, length)] = {value, word};
      }
    }
  }
  return table;
}();

// Whether the token [first, last) is a number read in place, and its value.
bool take_token(const char *first, const char *last, double &value) {
  const auto length = static_cast<std::size_t>(last - first);
  if (length <= 3) {
    const std::uint64_t text =
        textio::load_le64(first) & ((std::uint64_t{1} << 8 * length) - 1);
    const tiny_number &tiny = tiny_numbers[tiny_key(text, length)];
    if (tiny.text == text) { // other bytes may share the halves
      value = tiny.value;
      return true;
    }
  }
  return take_number(first, value) == last;
}

char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A token read piece by piece, as a long one comes, as 0.<kept> * base^point
// (past 800 digits, more than any double or midpoint has, only a nonzero one
// matters); strtod checks its shape, the token with runs of digits cut to two.
// A NaN's payload is read as digits, which reach no answer.
class piecewise_number {
public:
  explicit piecewise_number(std::string_view head) {
    sign_ = head[0] == '-' || head[0] == '+';
    std::string prefix(head.substr(sign_, 4));
    std::transform(prefix.begin(), prefix.end(), prefix.begin(), ascii_lower);
    hex_ = prefix.starts_with("0x");
    payload_ = prefix == "nan(";
    const std::size_t prefix_length = sign_ + (hex_ ? 2 : payload_ ? 4 : 0);
    shape_ = head.substr(0, prefix_length);
    feed(head.substr(prefix_length));
  }

  // False once the shape is too long for a number: the rest need not be read.
  bool feed(std::string_view piece) {
    for (std::size_t i = 0; i < piece.size() && shape_.size() < 64; ++i) {
      take(piece[i], ascii_lower(piece[i]));
    }
    return shape_.size() < 64;
  }

  bool finish(double &value) const {
    char *end = nullptr;
    value = std::strtod(shape_.c_str(), &end); // finite but for inf and nan
    const bool number = end == shape_.c_str() + shape_.size();
    if (!number || !std::isfinite(value)) {
      return number;
    }
    // Beyond 10^±100000 every nonzero value is inf or 0 already.
    const std::int64_t exponent = std::clamp<std::int64_t>(
        point_ * (hex_ ? 4 : 1) + exponent_sign_ * exponent_, -100'000, 100'000);
    const std::string text = shape_.substr(0, sign_) + (hex_ ? "0x0." : "0.") + kept_ +
                             (sticky_ ? "1" : "") + (hex_ ? "p" : "e") +
                             std::to_string(exponent);
    value = std::strtod(text.c_str(), nullptr);
    return true;
  }

private:
  void take(char c, char lower) {
    const bool digit = textio::is_digit(c) ||
                       (hex_ && !in_exponent_ && lower >= 'a' && lower <= 'f') ||
                       (payload_ && (c == '_' || (lower >= 'a' && lower <= 'z')));
    run_ = digit ? run_ + 1 : 0;
    shape_.append(run_ <= 2 ? 1 : 0, c);
    if (in_exponent_) {
      // Far beyond any double's range, and small enough not to overflow.
      exponent_ =
          digit ? std::min<std::int64_t>(exponent_ * 10 + (c - '0'), 1e17) : exponent_;
      exponent_sign_ = c == '-' ? -1 : exponent_sign_;
    } else if (digit && kept_.empty() && c == '0') {
      point_ -= after_point_;
    } else if (digit) {
      point_ += !after_point_;
      if (kept_.size() < 800) {
        kept_ += c;
      } else {
        sticky_ = sticky_ || c != '0';
      }
    } else {
      after_point_ = after_point_ || c == '.';
      in_exponent_ = lower == (hex_ ? 'p' : 'e');
    }
  }

  std::size_t sign_ = 0;
  bool hex_ = false;
  bool payload_ = false;
  std::string shape_;
  std::size_t run_ = 0;
  std::string kept_;
  bool sticky_ = false;
  bool after_point_ = false;
  std::int64_t point_ = 0;
  bool in_exponent_ = false;
  std::int64_t exponent_sign_ = 1;
  std::int64_t exponent_ = 0;
};

// Number n of the batch through the reader, for a token cut by the bytes held,
// hex, inf, nan or a long one; false at the end of input between cases.
[[gnu::noinline]] bool read_number_slowly(textio::context &io, std::size_t n,
                                          double &value) {
  constexpr const char *names[] = {"goal height", "climb", "slide", "fatigue percent"};
  const auto where = [&] { return "case " + std::to_string(io.case_number + n / 4 + 1); };
  textio::token t;
  if (!io.in.next(t)) {
    if (n % 4 == 0) {
      return false;
    }
    io.diag.stop(std::string("input ended inside a case, before the ") + names[n % 4],
                 where());
  }
  piecewise_number number(t.text);
  for (std::string_view piece; io.in.more(piece) && number.feed(piece);) {
  }
  if (!number.finish(value)) {
    io.diag.stop("not a number " + textio::quote(io.in, t) + " for the " + names[n % 4],
                 where());
  }
  return true;
}

enum class outcome : std::uint32_t { success, failure, no_result };

// An outcome and its day in one word: day * 4 + outcome; 0 is no verdict yet.
using verdict = std::uint32_t;

constexpr verdict verdict_of(outcome how, long day) {
  return static_cast<verdict>(day) << 2 | static_cast<verdict>(how);
}

// `x < 0 ? 0 : x` with no branch for the wearing climb to mislead; MAXSD keeps NaN, -0.
inline double without_negative(double x) {
  return _mm_cvtsd_f64(_mm_max_sd(_mm_setzero_pd(), _mm_set_sd(x)));
}

// The spacing of the doubles at x >= 0 (the subnormals count as the lowest binade).
double spacing_of(double x) {
  const auto e = std::max<std::uint64_t>(std::bit_cast<std::uint64_t>(x) >> 52, 1);
  return std::bit_cast<double>(e > 52 ? (e - 52) << 52 : std::uint64_t{1} << (e - 1));
}

// With the climb c fixed, a day is h -> (h + c) - s. If the last `period` days
// took the height from h0 to h0 + D within one binade, and D is a multiple of
// twice the widest spacing of the values those days computed, the same days
// from h0 + k*D compute those values plus k*D exactly (ties keep their side),
// while each stays one spacing inside its binade and no top passes the goal.
// Moves the heights and tops (today's last) by the most such periods, to `most`.
long skip_periods(std::array<double, 3> &heights, std::array<double, 2> &tops, int period,
                  double goal, long most) {
  double *values[] = {&tops[1], &heights[2], &tops[0], &heights[1]};
  const double shift = heights[2] - heights[2 - period];
  double spacings[4];
  double widest = 0;
  for (int v = 0; v < 2 * period; ++v) {
    if (!(*values[v] > 0) || !std::isfinite(*values[v])) {
      return 0;
    }
    spacings[v] = spacing_of(*values[v]);
    widest = std::max(widest, spacings[v]);
  }
  const double periods_per_spacing = shift / (2 * widest); // exact: a power of two
  if (std::abs(shift) < 2 * widest || spacing_of(heights[2 - period]) != spacings[1] ||
      periods_per_spacing != std::trunc(periods_per_spacing)) {
    return 0;
  }
  long k = most;
  for (int v = 0; v < 2 * period; ++v) {
    const double spacing = spacings[v];
    const double lowest = spacing == 0x1p-1074 ? spacing : spacing * (0x1p52 + 1);
    const double highest = spacing * (0x1p53 - 1);
    double limit = shift > 0 ? highest : lowest;
    if (v % 2 == 0 && shift > 0 && goal < limit) {
      limit = goal; // the goal lies in the top's binade then
    }
    const double room = shift > 0 ? limit - *values[v] : *values[v] - limit; // exact
    if (!(room >= 0) || *values[v] < lowest || *values[v] > highest) {
      return 0;
    }
    k = std::min(
        k, static_cast<long>(static_cast<std::uint64_t>(room / spacing) /
                             static_cast<std::uint64_t>(std::abs(shift) / spacing)));
  }
  const double move = static_cast<double>(k) * shift; // exact, as each value + move is
  for (int v = 0; v < 2 * period; ++v) {
    *values[v] += move;
  }
  heights[2 - period] += move;
  return k;
}

// The days from `day` on (`climb` before its clamp). Once the climb stays, a day
// repeating the height repeats for ever, and periods of 1 or 2 days are skipped.
verdict climb_on(double goal, double slide, double step, double climb, double last_climb,
                 double height, long day, long bound) {
  std::array<double, 3> heights{};
  std::array<double, 2> tops{};
  for (long steady = 1; day <= bound; ++day, climb -= step) {
    if (climb < 0) { // a branch: it comes only once here, and keeps the chain short
      climb = 0;
    }
    const double top = height + climb;
    if (top > goal) {
      return verdict_of(outcome::success, day);
    }
    const double next = top - slide;
    if (next < 0 || std::isnan(next)) {
      return verdict_of(next < 0 ? outcome::failure : outcome::no_result, day);
    }
    if (climb != last_climb) {
      last_climb = climb;
      height = next;
      continue;
    }
    if (next == height) {
      return verdict_of(outcome::no_result, day);
    }
    heights = {heights[1], height, next};
    tops = {tops[1], top};
    for (int period = 1; period <= std::min<long>(steady, 2); ++period) {
      if (const long k =
              skip_periods(heights, tops, period, goal, (bound - day) / period)) {
        day += k * period;
        break;
      }
    }
    height = heights[2];
    ++steady;
  }
  return verdict_of(outcome::no_result, bound);
}

// Where a case ends is a coin toss for the branch predictor, so each pass takes
// one day of every case still going, with no branch on its outcome.
constexpr std::size_t batch_size = 1024;
constexpr long pass_days = 64;
constexpr std::size_t longest_line = 17 + 20 + 1;
static_assert(batch_size * longest_line + 32 <= textio::writer::capacity &&
              batch_size <= UINT16_MAX);

struct case_batch {
  double numbers[4][batch_size]; // goals, climbs, slides and percents as read
  double steps[batch_size];
  double climbs[batch_size];
  double heights[batch_size];
  std::uint16_t going[batch_size]; // the cases still going
  verdict verdicts[batch_size];
};

// Day `day` of the `count` cases going; returns how many go on. One that repeats
// its last day or has a NaN height never ends: found if `check_stuck`, it stops.
template <bool check_stuck>
std::size_t next_day_of_batch(case_batch &b, long day, std::size_t count) {
  std::size_t kept = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = b.going[k];
    const double last_climb = b.climbs[i];
    const double last_height = b.heights[i];
    const double climb = without_negative(last_climb - (day > 1 ? b.steps[i] : 0));
    const double top = last_height + climb;
    const bool up = top > b.numbers[0][i];
    const double height = top - b.numbers[2][i];
    bool ended = up | (height < 0);
    verdict v = static_cast<verdict>(day) << 2 | !up; // success, or failure if ended
    if constexpr (check_stuck) {
      const bool stuck =
          (height != height) | ((climb == last_climb) & (height == last_height));
      v &= -static_cast<verdict>(ended | !stuck);
      ended |= stuck;
    }
    b.climbs[i] = climb;
    b.heights[i] = height;
    b.verdicts[i] = v;
    b.going[kept] = static_cast<std::uint16_t>(i);
    kept += !ended;
  }
  return kept;
}

void climb_batch(case_batch &b, std::size_t cases) {
  for (std::size_t i = 0; i < cases; ++i) {
    b.climbs[i] = b.numbers[1][i];
    b.steps[i] = b.numbers[1][i] * b.numbers[3][i] / 100;
    b.heights[i] = 0;
    b.going[i] = static_cast<std::uint16_t>(i);
  }
  std::size_t count = next_day_of_batch<false>(b, 1, cases);
  long day = 2;
  for (; day <= pass_days && count > 0; ++day) { // the last pass checks: 64 % 8 == 0
    count = day % 8 == 0 ? next_day_of_batch<true>(b, day, count)
                         : next_day_of_batch<false>(b, day, count);
  }
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = b.going[k];
    b.verdicts[i] =
        climb_on(b.numbers[0][i], b.numbers[2][i], b.steps[i], b.climbs[i] - b.steps[i],
                 b.climbs[i], b.heights[i], day, max_days);
  }
  for (std::size_t i = 0; i < cases; ++i) {
    if (b.verdicts[i] == 0) {
      b.verdicts[i] = climb_on(b.numbers[0][i], b.numbers[2][i], b.steps[i],
                               b.numbers[1][i], NAN, 0, 1, max_days);
    }
  }
}

// Writes the verdict's line at `at`, which has room for 16 bytes more.
char *put_verdict(char *at, verdict v) {
  static constexpr char heads[][18] = {"success on day ", "failure on day ",
                                       "no result on day "};
  std::memcpy(at, heads[v & 3], 17);
  at += (v & 3) == 2 ? 17 : 15;
  const unsigned day = v >> 2;
  if (day < 100) { // most cases end within days: two digits, the first maybe none
    const unsigned tens = day / 10;
    at[0] = static_cast<char>('0' + (tens != 0 ? tens : day));
    at[1] = static_cast<char>('0' + day % 10);
    at[1 + (tens != 0)] = '\n';
    return at + 2 + (tens != 0);
  }
  at = textio::format_unsigned(at, day);
  *at = '\n';
  return at + 1;
}

void answer_batch(textio::writer &out, case_batch &b, std::size_t cases) {
  climb_batch(b, cases);
  char *at = out.reserve(cases * longest_line + 32);
  for (std::size_t i = 0; i < cases; ++i) {
    at = put_verdict(at, b.verdicts[i]);
  }
  out.commit(at);
  out.case_done();
}

// Reads `wanted` cases; false once the run has ended (after a goal of 0 nothing
// is read). Edges found ahead let no token's reading wait for the one before.
bool read_numbers(textio::context &io, case_batch &b, std::size_t wanted,
                  std::size_t &n) {
  textio::token_edges edges(io.in.cursor(), io.in.end());
  for (; n < 4 * wanted; ++n) {
    double &number = b.numbers[n % 4][n / 4];
    const char *first = edges.next();
    const char *last = edges.next();
    if (last != io.in.end() && take_token(first, last, number)) {
      io.in.advance_to(last);
    } else {
      io.in.advance_to(first);
      if (!read_number_slowly(io, n, number)) {
        return false;
      }
      edges = textio::token_edges(io.in.cursor(), io.in.end());
    }
    if (n % 4 == 0 && number == 0) {
      return false;
    }
  }
  return true;
}

void filter(textio::context &io) {
  auto batch = std::make_unique<case_batch>();
  for (bool more = true; more;) {
    std::size_t n = 0;
    try {
      // On a terminal each case is answered as soon as it has been read.
      more = read_numbers(io, *batch, io.out.interactive() ? 1 : batch_size, n);
    } catch (...) {
      // Bad input, a read error or a lack of memory: the cases read whole first.
      answer_batch(io.out, *batch, n / 4);
      io.case_number += n / 4 + 1;
      throw;
    }
    answer_batch(io.out, *batch, n / 4);
    io.case_number += n / 4;
  }
}

} // namespace

// Tests check the days skipped against the plain day loop under a small bound.
std::string answer_line(double goal, double climb, double slide, double percent,
                        long bound) {
  char line[longest_line + 32];
  const double step = climb * percent / 100;
  return {line, put_verdict(line, climb_on(goal, slide, step, climb, NAN, 0, 1, bound))};
}

const textio::program definition{"climbsim", "case", filter};

} // namespace climbsim
