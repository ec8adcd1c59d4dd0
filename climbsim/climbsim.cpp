// climbsim: reads cases of four numbers (goal height, climb, slide, fatigue
// percent) until a goal height of 0 and prints, per case, the day the climber
// gets above the goal, the day a night's slide takes them below 0, or "no result".

#include "climbsim/climbsim.hpp"

#include "textio/numbers.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace climbsim {
namespace {

// A case still going after this many days is "no result": some would end only
// after ~10^12 days, which to a user is a hang.
constexpr long max_days = 100'000'000;

// ---- Numbers in place -------------------------------------------------------

constexpr double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t scale[] = {1,      10,      100,      1000,     10000,
                                   100000, 1000000, 10000000, 100000000};

// The digits at p, up to 16 (a longer run stops there), read 8 at a time:
// their value, and how many. The carries of the test for a digit run only
// upward from a byte that is none.
inline unsigned take_digits(const char *p, std::uint64_t &value) {
  unsigned count = 0;
  value = 0;
  for (unsigned word = 0; word < 2 && count == 8 * word; ++word) {
    const std::uint64_t digits = textio::load_le64(p + count) ^ 0x3030303030303030;
    const unsigned run =
        static_cast<unsigned>(std::countr_zero(((digits + 0x7676767676767676) | digits) &
                                               0x8080808080808080)) /
        8;
    if (run > 0) {
      value = value * scale[run] + textio::eight_digits_value(digits << (64 - 8 * run));
    }
    count += run;
  }
  return count;
}

// A decimal token at p, [sign] digits [. digits] [e|E [sign] digits], then
// white space, whose value is one correctly rounded operation on exact doubles
// (a mantissa up to 2^53, a power of ten up to 10^22): then it is what strtod
// gives. Returns the token's end, or nullptr to leave it to strtod (hex, inf,
// nan, 20 digits, a NUL ...).
const char *take_number(const char *p, double &value) {
  const bool negative = *p == '-';
  p += *p == '-' || *p == '+';
  std::uint64_t mantissa = 0;
  const unsigned whole = take_digits(p, mantissa);
  p += whole;
  unsigned fraction = 0;
  if (*p == '.') {
    std::uint64_t part = 0;
    fraction = take_digits(p + 1, part);
    mantissa = mantissa * scale[std::min(fraction, 8u)] *
                   scale[fraction > 8 ? fraction - 8 : 0] +
               part;
    p += 1 + fraction;
  }
  if (whole + fraction == 0 || whole + fraction > 19 || whole == 16 || fraction == 16) {
    return nullptr;
  }
  long exponent = 0;
  if (*p == 'e' || *p == 'E') {
    const bool below_one = p[1] == '-';
    p += 1 + (p[1] == '-' || p[1] == '+');
    std::uint64_t written = 0;
    const unsigned digits = take_digits(p, written);
    if (digits == 0 || digits > 4) {
      return nullptr;
    }
    p += digits;
    exponent = below_one ? -static_cast<long>(written) : static_cast<long>(written);
  }
  exponent -= fraction;
  if (!textio::is_space(*p) || (mantissa != 0 && (mantissa > std::uint64_t{1} << 53 ||
                                                  exponent > 22 || exponent < -22))) {
    return nullptr;
  }
  value = static_cast<double>(mantissa); // 0 whatever the exponent
  if (mantissa != 0) {
    value =
        exponent < 0 ? value / powers_of_ten[-exponent] : value * powers_of_ten[exponent];
  }
  value = negative ? -value : value;
  return p;
}

// ---- Numbers through the reader -----------------------------------------------

char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A token too long to be held whole, reduced piece by piece to a short text
// that strtod, rounding correctly, turns into the same double. Only runs of
// digits or a NaN's payload can make a number that long.
class long_number {
public:
  // From the token's first piece, which is long enough to show its prefix.
  explicit long_number(std::string_view head) {
    negative_ = head[0] == '-';
    head.remove_prefix(head[0] == '-' || head[0] == '+');
    std::string prefix(head.substr(0, 4));
    std::transform(prefix.begin(), prefix.end(), prefix.begin(), ascii_lower);
    if (prefix == "nan(" || prefix.starts_with("0x")) {
      part_ = prefix == "nan(" ? part::payload : part::whole;
      hex_ = part_ == part::whole;
      head.remove_prefix(hex_ ? 2 : 4);
    }
    feed(head);
  }

  // False once the bytes so far begin no number: the rest need not be read.
  bool feed(std::string_view piece) {
    for (char c : piece) {
      part_ = next_part(c);
      if (part_ == part::bad) {
        return false;
      }
    }
    return true;
  }

  bool finish(double &value) const {
    if (part_ == part::closed) {
      value = std::nan(""); // a NaN's payload reaches no answer
      return true;
    }
    const bool complete =
        part_ == part::exponent ? exponent_digits_ : part_ <= part::fraction;
    if (!complete || !has_digits_) {
      return false;
    }
    // Beyond 10^±100000 every nonzero value is inf or 0 already.
    const std::int64_t exponent = std::clamp<std::int64_t>(
        point_ * (hex_ ? 4 : 1) + (exponent_negative_ ? -exponent_ : exponent_), -100'000,
        100'000);
    const std::string text = (hex_ ? "0x0." : "0.") + kept_ + (sticky_ ? "1" : "") +
                             (hex_ ? "p" : "e") + std::to_string(exponent);
    value = kept_.empty() ? 0 : std::strtod(text.c_str(), nullptr);
    value = negative_ ? -value : value;
    return true;
  }

private:
  // Every double and every midpoint between two neighbours has at most 768
  // significant digits, so past this many only "zero or not" matters.
  static constexpr std::size_t keep_limit = 800;
  // Far beyond any double's range, and small enough that sums cannot overflow.
  static constexpr std::int64_t count_limit = 100'000'000'000'000'000;

  enum class part { whole, fraction, exponent_sign, exponent, payload, closed, bad };

  part next_part(char c) {
    const char lower = ascii_lower(c);
    switch (part_) {
    case part::whole:
    case part::fraction:
      if (textio::is_digit(c) || (hex_ && lower >= 'a' && lower <= 'f')) {
        add_digit(c);
        return part_;
      }
      if (c == '.' && part_ == part::whole) {
        return part::fraction;
      }
      return has_digits_ && lower == (hex_ ? 'p' : 'e') ? part::exponent_sign : part::bad;
    case part::exponent_sign:
      if (c == '+' || c == '-') {
        exponent_negative_ = c == '-';
        return part::exponent;
      }
      part_ = part::exponent;
      return next_part(c);
    case part::exponent:
      exponent_digits_ = true;
      exponent_ = std::min(exponent_ * 10 + (c - '0'), count_limit);
      return textio::is_digit(c) ? part_ : part::bad;
    case part::payload:
      if (c == ')') {
        return part::closed;
      }
      return textio::is_digit(c) || c == '_' || (lower >= 'a' && lower <= 'z')
                 ? part_
                 : part::bad;
    default:
      return part::bad; // nothing may follow a NaN's closing bracket
    }
  }

  // The value is 0.<kept digits> * base^point_: leading zeros only move the
  // point, and digits past keep_limit only set sticky_.
  void add_digit(char c) {
    has_digits_ = true;
    const bool after_point = part_ == part::fraction;
    if (kept_.empty() && c == '0') {
      point_ = after_point ? std::max(point_ - 1, -count_limit) : point_;
      return;
    }
    point_ = after_point ? point_ : std::min(point_ + 1, count_limit);
    if (kept_.size() < keep_limit) {
      kept_ += c;
    } else if (c != '0') {
      sticky_ = true;
    }
  }

  part part_ = part::whole;
  bool negative_ = false;
  bool hex_ = false;
  bool has_digits_ = false;
  std::string kept_;
  bool sticky_ = false;
  std::int64_t point_ = 0;
  bool exponent_negative_ = false;
  bool exponent_digits_ = false;
  std::int64_t exponent_ = 0;
};

enum class read_status { number, end_of_input, malformed };

// The next token through the reader, for what the fast roads refused: a
// refill, a token cut by the end of the bytes held, hex, inf, nan, a long
// token, or no number. On `malformed`, t is the token.
[[gnu::noinline]] read_status read_number_slowly(textio::reader &in, double &value,
                                                 textio::token &t) {
  if (!in.next(t)) {
    return read_status::end_of_input;
  }
  if (t.whole) {
    // In place: the byte after the token is white space or the reader's NUL,
    // where strtod stops; a NUL inside stops it short, refusing the token.
    char *stop = nullptr;
    value = std::strtod(t.text.data(), &stop);
    return stop == t.text.data() + t.text.size() ? read_status::number
                                                 : read_status::malformed;
  }
  long_number number(t.text);
  for (std::string_view piece; in.more(piece) && number.feed(piece);) {
  }
  return number.finish(value) ? read_status::number : read_status::malformed;
}

// ---- Token bounds, 64 bytes at a time --------------------------------------

// Bits of the 16 bytes at p: white space, and bytes that are neither white
// space, digits nor points (NUL is a token byte).
struct byte_kinds {
  std::uint64_t blank;
  std::uint64_t other;
};

inline byte_kinds kinds16(const char *p) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
  const auto within = [&](char low, char high) { // unsigned
    const __m128i above = _mm_sub_epi8(bytes, _mm_set1_epi8(low));
    return _mm_cmpeq_epi8(_mm_subs_epu8(above, _mm_set1_epi8(high - low)),
                          _mm_setzero_si128());
  };
  const __m128i blank = _mm_or_si128(within('\t', '\r'), within(' ', ' '));
  const __m128i plain =
      _mm_or_si128(blank, _mm_or_si128(within('0', '9'), within('.', '.')));
  return {static_cast<std::uint32_t>(_mm_movemask_epi8(blank)),
          static_cast<std::uint32_t>(_mm_movemask_epi8(plain)) ^ 0xffff};
#else
  byte_kinds kinds{0, 0};
  for (int i = 0; i < 16; ++i) {
    const bool blank = textio::is_space(p[i]);
    kinds.blank |= std::uint64_t{blank} << i;
    kinds.other |= std::uint64_t{!blank && !textio::is_digit(p[i]) && p[i] != '.'} << i;
  }
  return kinds;
#endif
}

// For each byte value, the positions of its set bits, one a byte, and how many
// (plain x86-64 has no fast count).
struct set_bits {
  std::array<std::uint64_t, 256> positions{};
  std::array<std::uint8_t, 256> counts{};
};
constexpr auto bits_of = [] {
  set_bits table;
  for (unsigned byte = 0; byte < 256; ++byte) {
    for (unsigned bit = 0; bit < 8; ++bit) {
      if (byte >> bit & 1) {
        table.positions[byte] |= std::uint64_t{bit} << (8 * table.counts[byte]++);
      }
    }
  }
  return table;
}();

// Appends base + the position of each set bit of the 8 bits; writes 8.
inline std::size_t append_positions(std::uint16_t *to, unsigned bits, unsigned base) {
#if defined(__SSE2__)
  const __m128i positions = _mm_unpacklo_epi8(
      _mm_cvtsi64_si128(static_cast<long long>(bits_of.positions[bits])),
      _mm_setzero_si128());
  _mm_storeu_si128(reinterpret_cast<__m128i *>(to),
                   _mm_add_epi16(positions, _mm_set1_epi16(static_cast<short>(base))));
#else
  for (unsigned i = 0; i < 8; ++i) {
    to[i] =
        static_cast<std::uint16_t>(base + (bits_of.positions[bits] >> (8 * i) & 0xff));
  }
#endif
  return bits_of.counts[bits];
}

// Where the tokens from `at` begin and end, as offsets from `at` (16 bits: at
// most 64 KiB are looked at): each token's first byte and the white space byte
// after it, in turn. `at` is never inside a token; a token cut by `end` gets
// no end. Stops once `wanted` are found; writes up to wanted + 64. `plain`
// tells whether the bytes looked at hold only white space, digits and points.
std::size_t find_bounds(const char *at, const char *end, std::uint16_t *bounds,
                        std::size_t wanted, bool &plain) {
  const std::size_t span =
      std::min<std::size_t>(static_cast<std::size_t>(end - at), 65472);
  std::size_t found = 0;
  std::uint64_t blank_before = 1;
  std::uint64_t others = 0;
  for (std::size_t offset = 0; offset < span && found < wanted; offset += 64) {
    std::uint64_t blank = 0;
    std::uint64_t other = 0;
    for (unsigned part = 0; part < 64; part += 16) {
      const byte_kinds kinds = kinds16(at + offset + part);
      blank |= kinds.blank << part;
      other |= kinds.other << part;
    }
    std::uint64_t changes = blank ^ (blank << 1 | blank_before);
    blank_before = blank >> 63;
    if (span - offset < 64) {
      const std::uint64_t inside = (std::uint64_t{1} << (span - offset)) - 1;
      changes &= inside;
      other &= inside;
    }
    others |= other;
    for (unsigned part = 0; part < 64; part += 8) {
      found += append_positions(bounds + found, changes >> part & 0xff,
                                static_cast<unsigned>(offset + part));
    }
  }
  plain = others == 0;
  return found;
}

// A token of 1 to 3 digits and points as 12 bits: the low halves of its bytes
// (a point's is 14), the first highest, and 15 for each byte it lacks. One
// multiplication gathers the three.
constexpr std::uint64_t tiny_lacking[] = {0x0f0f0f, 0x0f0f00, 0x0f0000, 0};
constexpr std::size_t tiny_key(std::uint64_t word, std::size_t length) {
  const std::uint64_t halves = (word | tiny_lacking[length]) & 0x0f0f0f;
  return halves * (std::uint64_t{1} << 40 | std::uint64_t{1} << 28 | 1 << 16) >> 32 &
         0xfff;
}

// The values of such tokens by key; NaN for what is no number (".", "1..").
constexpr auto tiny_values = [] {
  std::array<double, 4096> values{};
  for (std::size_t key = 0; key < values.size(); ++key) {
    std::uint64_t mantissa = 0;
    int digits = 0;
    int points = 0;
    int fraction = 0;
    bool bad = false;
    bool ended = false;
    for (int shift = 8; shift >= 0; shift -= 4) {
      const std::size_t half = key >> shift & 15;
      ended = ended || half == 15;
      bad = bad || (half >= 10 && half < 14) || (ended && half != 15);
      points += half == 14;
      if (half < 10) {
        mantissa = mantissa * 10 + half;
        ++digits;
        fraction += points;
      }
    }
    const double tenths[] = {1, 10, 100};
    values[key] = bad || digits == 0 || points > 1
                      ? std::numeric_limits<double>::quiet_NaN()
                      : static_cast<double>(mantissa) / tenths[fraction];
  }
  return values;
}();

// Reads the tokens `bounds` give from `at`, among plain bytes, into `to` for
// as long as they have 1 to 3 bytes; returns how many, at most `count`.
std::size_t take_tiny_numbers(const char *at, const std::uint16_t *bounds,
                              std::size_t count, double *to) {
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t length = bounds[2 * k + 1] - bounds[2 * k];
    if (length > 3) {
      return k;
    }
    to[k] = tiny_values[tiny_key(textio::load_le64(at + bounds[2 * k]), length)];
    if (to[k] != to[k]) {
      return k;
    }
  }
  return count;
}

// ---- Days ---------------------------------------------------------------------

enum class outcome : std::uint32_t { success, failure, no_result };

// An outcome and its day in one word: day * 4 + outcome; 0 is no verdict yet.
using verdict = std::uint32_t;

constexpr verdict verdict_of(outcome how, long day) {
  return static_cast<verdict>(day) << 2 | static_cast<verdict>(how);
}

// `x < 0 ? 0 : x` without a branch, which the climb as it wears down would
// mislead. MAXSD returns its second operand for a NaN or two zeros: both kept.
inline double without_negative(double x) {
#if defined(__SSE2__)
  return _mm_cvtsd_f64(_mm_max_sd(_mm_setzero_pd(), _mm_set_sd(x)));
#else
  return x < 0 ? 0 : x;
#endif
}

// Where a finite x > 0 lies among the doubles: its binade (the subnormals and
// the lowest normal binade share one spacing, so count as one), the spacing
// there, and the values one spacing inside the binade's edges.
struct binade {
  std::uint64_t exponent;
  double spacing;
  double lowest;
  double highest;
};

binade binade_of(double x) {
  const std::uint64_t e =
      std::max<std::uint64_t>(std::bit_cast<std::uint64_t>(x) >> 52, 1);
  const std::uint64_t spacing = e > 52 ? (e - 52) << 52 : std::uint64_t{1} << (e - 1);
  return {e, std::bit_cast<double>(spacing),
          std::bit_cast<double>(e == 1 ? 1 : e << 52 | 1),
          std::bit_cast<double>(e << 52 | ((std::uint64_t{1} << 52) - 1))};
}

// The last days of a case whose climb no longer changes: today's height and
// those of the two days before it (heights[2], [1], [0]), and the heights after
// today's and yesterday's climbs (tops[1], [0]).
struct recent_days {
  double heights[3];
  double tops[2];
};

// With the climb c fixed, a day is h -> (h + c) - s. If the last `period` days
// took the height from h0 to h0 + D within one binade, and D is a multiple of
// twice the widest spacing among the values those days computed, then the same
// days from h0 + k*D compute those values plus k*D exactly, rounding included
// (each exact sum moves by an even number of spacings, which keeps ties on
// their side), while every value stays one spacing inside its binade; and while
// no top passes the goal none of those days ends the case (every height stays
// above 0, and D != 0 repeats no day). Moves `days` on by the most such
// periods, at most `most`, and returns how many.
long skip_periods(recent_days &days, int period, double goal, long most) {
  double *values[] = {&days.tops[1], &days.heights[2], &days.tops[0], &days.heights[1]};
  const double start = days.heights[2 - period];
  const double shift = days.heights[2] - start;
  binade binades[4];
  double widest = 0;
  for (int v = 0; v < 2 * period; ++v) {
    if (!(*values[v] > 0) || !std::isfinite(*values[v])) {
      return 0;
    }
    binades[v] = binade_of(*values[v]);
    widest = std::max(widest, binades[v].spacing);
  }
  const double periods_per_spacing = shift / (2 * widest); // exact: a power of two
  if (std::abs(shift) < 2 * widest || binade_of(start).exponent != binades[1].exponent ||
      periods_per_spacing != std::trunc(periods_per_spacing)) {
    return 0;
  }
  long k = most;
  for (int v = 0; v < 2 * period; ++v) {
    const binade &b = binades[v];
    double limit = shift > 0 ? b.highest : b.lowest;
    if (v % 2 == 0 && shift > 0 && goal < limit) {
      limit = goal; // a top may not pass the goal, which lies in its binade then
    }
    const double room = shift > 0 ? limit - *values[v] : *values[v] - limit; // exact
    if (!(room >= 0) || *values[v] < b.lowest || *values[v] > b.highest) {
      return 0;
    }
    k = std::min(
        k, static_cast<long>(static_cast<std::uint64_t>(room / b.spacing) /
                             static_cast<std::uint64_t>(std::abs(shift) / b.spacing)));
  }
  const double move = static_cast<double>(k) * shift; // exact, as each value + move is
  for (int v = 0; v < 2 * period; ++v) {
    *values[v] += move;
  }
  days.heights[2 - period] += move;
  return k;
}

// The days from `day` on of a case whose climb stays c, from `height`: each as
// climb_on takes it, days that cannot end the case skipped a period of one day
// or two at a time (ties to even can make the rounding alternate).
verdict steady_days(double goal, double c, double slide, double height, long day,
                    long bound) {
  recent_days days{{height, height, height}, {0, 0}};
  for (long stepped = 1; day <= bound; ++day, ++stepped) {
    const double top = height + c;
    if (top > goal) {
      return verdict_of(outcome::success, day);
    }
    const double next = top - slide;
    if (next < 0) {
      return verdict_of(outcome::failure, day);
    }
    if (std::isnan(next) || next == height) {
      return verdict_of(outcome::no_result, day);
    }
    days = {{days.heights[1], height, next}, {days.tops[1], top}};
    for (int period = 1; period <= std::min<long>(stepped, 2); ++period) {
      if (const long k = skip_periods(days, period, goal, (bound - day) / period)) {
        day += k * period;
        break;
      }
    }
    height = days.heights[2];
  }
  return verdict_of(outcome::no_result, bound);
}

// The days of a case from `day` (2 or later) on, each in this order: lower the
// climb, clamp it at 0, climb, test success, slide, test failure. A day that
// repeats the previous day's climb and height repeats for ever (+0 and -0
// differ only in sign, which no later sum or test can see), so it ends the case
// as "no result", as does a NaN height, which can pass neither test. A climb
// equal to the day before's stays so, every later day lowering it alike.
verdict climb_on(double goal, double slide, double step, double climb, double height,
                 long day, long bound) {
  for (; day <= bound; ++day) {
    const double last_climb = climb;
    climb = climb - step;
    if (climb < 0) { // a branch: it comes only once here, and keeps the chain short
      climb = 0;
    }
    if (climb == last_climb) {
      return steady_days(goal, climb, slide, height, day, bound);
    }
    const double top = height + climb;
    if (top > goal) {
      return verdict_of(outcome::success, day);
    }
    height = top - slide;
    if (height < 0 || std::isnan(height)) {
      return verdict_of(height < 0 ? outcome::failure : outcome::no_result, day);
    }
  }
  return verdict_of(outcome::no_result, bound);
}

// The verdict of a case from its numbers, its days bounded by `bound`.
verdict climb_days(double goal, double climb, double slide, double percent, long bound) {
  const double step = climb * percent / 100;
  climb = without_negative(climb);
  const double top = 0 + climb; // 0 + -0 is +0: the sum is kept
  const double height = top - slide;
  if (top > goal || !(height >= 0)) {
    return verdict_of(top > goal   ? outcome::success
                      : height < 0 ? outcome::failure
                                   : outcome::no_result,
                      1);
  }
  return climb_on(goal, slide, step, climb, height, 2, bound);
}

// ---- Cases in batches ---------------------------------------------------------

// Cases are read a batch at a time, then answered together. Where a case ends
// is a coin toss for the branch predictor, so the batch is walked a day at a
// time: each pass takes one day of every case still going, with no branch on
// its outcome, and keeps the survivors; climb_on takes the few left on.
constexpr std::size_t batch_size = 1024;
constexpr long pass_days = 64;
constexpr std::size_t longest_line = 17 + 20 + 1;
static_assert(batch_size * longest_line + 32 <= textio::writer::capacity);

struct case_batch {
  double numbers[4 * batch_size]; // goal, climb, slide, percent of each case
  std::size_t count = 0;          // the complete cases, not yet answered
  std::uint16_t bounds[8 * batch_size + 64];
  double goals[batch_size]; // the cases still going, by place in the batch
  double slides[batch_size];
  double steps[batch_size];
  double climbs[batch_size];
  double heights[batch_size];
  std::uint16_t going[batch_size];
  verdict verdicts[batch_size];
};
static_assert(batch_size <= UINT16_MAX);

// Day 1 of every case in the batch; returns how many are still going.
std::size_t first_day_of_batch(case_batch &b) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < b.count; ++i) {
    const double *c = &b.numbers[4 * i];
    b.climbs[i] = without_negative(c[1]);
    const double top = 0 + b.climbs[i];
    const bool up = top > c[0];
    b.heights[i] = top - c[2];
    const bool down = b.heights[i] < 0;
    const bool nan = b.heights[i] != b.heights[i]; // left to climb_days
    b.verdicts[i] = (1 << 2 | !up) & -static_cast<verdict>(!nan);
    b.going[kept] = static_cast<std::uint16_t>(i);
    kept += !(up | down | nan);
  }
  for (std::size_t k = 0; k < kept; ++k) {
    const double *c = &b.numbers[4 * b.going[k]];
    b.goals[b.going[k]] = c[0];
    b.slides[b.going[k]] = c[2];
    b.steps[b.going[k]] = c[1] * c[3] / 100;
  }
  return kept;
}

// Day `day` of the `count` cases still going; returns how many go on. With
// `check_stuck`, a case whose day repeats the last one or ends with a NaN
// height stops too, its verdict left to climb_days: such a case can never end,
// so the check need not be made daily.
template <bool check_stuck>
std::size_t next_day_of_batch(case_batch &b, long day, std::size_t count) {
  std::size_t kept = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = b.going[k];
    const double last_climb = b.climbs[i];
    const double last_height = b.heights[i];
    const double climb = without_negative(last_climb - b.steps[i]);
    const double top = last_height + climb;
    const bool up = top > b.goals[i];
    const double height = top - b.slides[i];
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

void climb_batch(case_batch &b) {
  std::size_t count = first_day_of_batch(b);
  long day = 2;
  for (; day <= pass_days && count > 0; ++day) { // the last pass checks: 64 % 8 == 0
    count = day % 8 == 0 ? next_day_of_batch<true>(b, day, count)
                         : next_day_of_batch<false>(b, day, count);
  }
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = b.going[k];
    b.verdicts[i] = climb_on(b.goals[i], b.slides[i], b.steps[i], b.climbs[i],
                             b.heights[i], day, max_days);
  }
  for (std::size_t i = 0; i < b.count; ++i) {
    if (b.verdicts[i] == 0) {
      const double *c = &b.numbers[4 * i];
      b.verdicts[i] = climb_days(c[0], c[1], c[2], c[3], max_days);
    }
  }
}

// The lines of the days the passes cover, each written in one 32-byte copy.
struct line {
  char text[32];
  std::size_t length;
};
constexpr char line_heads[][18] = {"success on day ", "failure on day ",
                                   "no result on day "};
constexpr auto pass_lines = [] {
  std::array<line, 4 * (pass_days + 1)> lines{};
  for (long day = 1; day <= pass_days; ++day) {
    for (int how = 0; how < 3; ++how) {
      line &l = lines[verdict_of(static_cast<outcome>(how), day)];
      for (const char *c = line_heads[how]; *c != '\0'; ++c) {
        l.text[l.length++] = *c;
      }
      if (day >= 10) {
        l.text[l.length++] = static_cast<char>('0' + day / 10);
      }
      l.text[l.length++] = static_cast<char>('0' + day % 10);
      l.text[l.length++] = '\n';
    }
  }
  return lines;
}();

// Writes the verdict's line at `at`, with room for the longest line and 32
// bytes more; returns its end.
inline char *put_verdict(char *at, verdict v) {
  if (v < pass_lines.size()) {
    std::memcpy(at, pass_lines[v].text, 32);
    return at + pass_lines[v].length;
  }
  const std::string_view head = line_heads[v & 3];
  std::memcpy(at, head.data(), head.size());
  at = textio::format_unsigned(at + head.size(), v >> 2);
  *at++ = '\n';
  return at;
}

void answer_batch(textio::writer &out, case_batch &b) {
  climb_batch(b);
  char *at = out.reserve(b.count * longest_line + 32);
  for (std::size_t i = 0; i < b.count; ++i) {
    at = put_verdict(at, b.verdicts[i]);
  }
  out.commit(at);
  out.case_done();
  b.count = 0;
}

// ---- Reading a batch ----------------------------------------------------------

constexpr const char *number_names[] = {"goal height", "climb", "slide",
                                        "fatigue percent"};

// Why a read stopped short of a whole case.
struct read_fault {
  read_status status = read_status::number;
  std::size_t number = 0; // which of the case's four numbers
  textio::token token;    // a malformed token; lasts until the next read
};

enum class case_read { complete, run_ended, fault };

// Reads numbers into the batch until `wanted` cases are complete, the
// terminator (a goal of 0, after which nothing is read) or a fault; `n` counts
// them. Tokens are read in place from the bounds found ahead; whatever the
// fast roads refuse goes through the reader.
case_read read_numbers(textio::reader &in, case_batch &b, std::size_t wanted,
                       std::size_t &n, read_fault &fault) {
  const std::size_t needed = 4 * wanted;
  while (n < needed) {
    const char *at = in.cursor();
    bool plain = false;
    const std::size_t count = std::min(
        find_bounds(at, in.end(), b.bounds, 2 * (needed - n), plain) / 2, needed - n);
    std::size_t k = 0;
    while (k < count) {
      if (plain) {
        k += take_tiny_numbers(at, &b.bounds[2 * k], count - k, &b.numbers[n + k]);
      }
      if (k == count || take_number(at + b.bounds[2 * k], b.numbers[n + k]) == nullptr) {
        break;
      }
      ++k;
    }
    for (std::size_t goal = (4 - n % 4) % 4; goal < k; goal += 4) {
      if (b.numbers[n + goal] == 0) {
        n += goal;
        return case_read::run_ended;
      }
    }
    n += k;
    in.advance_to(k == 0 ? at : at + b.bounds[2 * k - 1]);
    if (n == needed || (k == count && k > 0)) {
      continue;
    }
    fault.status = read_number_slowly(in, b.numbers[n], fault.token);
    if (fault.status != read_status::number) {
      fault.number = n % 4;
      return fault.number == 0 && fault.status == read_status::end_of_input
                 ? case_read::run_ended // the input may end between cases
                 : case_read::fault;
    }
    if (n++ % 4 == 0 && b.numbers[n - 1] == 0) {
      return case_read::run_ended;
    }
  }
  return case_read::complete;
}

// Fills the batch with up to `wanted` complete cases; io.case_number ends as
// the number of the last case read whole, or of the case a fault came in. A
// read error or a lack of memory answers the cases read whole first.
case_read read_batch(textio::context &io, case_batch &b, std::size_t wanted,
                     read_fault &fault) {
  const std::uint64_t cases_before = io.case_number;
  std::size_t n = 0;
  try {
    const case_read got = read_numbers(io.in, b, wanted, n, fault);
    b.count = n / 4;
    io.case_number = cases_before + b.count + (got == case_read::fault ? 1 : 0);
    return got;
  } catch (...) {
    b.count = n / 4;
    io.case_number = cases_before + b.count + 1;
    answer_batch(io.out, b);
    throw;
  }
}

[[noreturn, gnu::noinline]] void stop_at_bad_number(textio::context &io,
                                                    const read_fault &fault) {
  const std::string name = number_names[fault.number];
  const std::string where = "case " + std::to_string(io.case_number);
  if (fault.status == read_status::end_of_input) {
    io.diag.stop("input ended inside a case, before the " + name, where);
  }
  io.diag.stop("not a number " + textio::quote(io.in, fault.token) + " for the " + name,
               where);
}

void filter(textio::context &io) {
  // On a terminal each case is answered as soon as it has been read.
  const std::size_t wanted = io.out.interactive() ? 1 : batch_size;
  auto batch = std::make_unique<case_batch>();
  for (;;) {
    read_fault fault;
    const case_read got = read_batch(io, *batch, wanted, fault);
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

// One case's line with its days bounded by `bound`: tests check the days
// skipped against the plain day loop under a small bound.
std::string answer_line(double goal, double climb, double slide, double percent,
                        long bound) {
  char line[longest_line + 32];
  return {line, put_verdict(line, climb_days(goal, climb, slide, percent, bound))};
}

const textio::program definition{"climbsim", "case", filter};

} // namespace climbsim
