// primepairs: splits each number before a 0 into two odd primes, the smaller as small
// as can be ("%lu = %lu + %lu"), or prints "Goldbach's conjecture is wrong.".

#include "primepairs/primepairs.hpp"
#include "textio/bytes.hpp"
#include "textio/numbers.hpp"
#include "textio/output.hpp"
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace primepairs {
namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

// The composite table: bit k for the odd number 2k + 1, set when composite, so eight
// bytes load as one word. The set bytes before it and 1 leave no prime below 3.
constexpr u64 sieve_limit = 1000004; // the table is exact from 3 through this number
constexpr u64 range_max = 1000007;   // largest n whose partners all lie in the table
constexpr std::size_t table_words = (sieve_limit / 2 + 1 + 63) / 64;
char a[8 + 8 * table_words];
char *const composites = a + 8;
u64 small_parts_reversed = 0; // bit 63 - (p - 1) / 2 for each odd prime p below 114
constexpr int lanes = 4;      // moduli tested side by side

// " = p + " for each odd p below 114, and its digits one per byte, units lowest: a
// load, shorter than converting p in the chain from one line's end to the next.
struct part_text {
  char bytes[16];
  u64 length, digits_units_first;
} part_texts[57];

inline bool marked(u64 odd) {
  return (composites[odd >> 4] >> ((odd >> 1) & 7)) & 1;
}

void gen() {
  std::memset(a, 0xff, 8);
  composites[0] = 1;
  for (u64 i = 3; i * i <= sieve_limit; i += 2) {
    for (u64 k = marked(i) ? sieve_limit : i * i / 2; 2 * k + 1 <= sieve_limit; k += i) {
      composites[k >> 3] = static_cast<char>(composites[k >> 3] | 1 << (k & 7));
    }
  }
  for (u64 p = 1; p < 114; p += 2) {
    small_parts_reversed |= marked(p) ? 0 : u64{1} << (63 - p / 2);
    part_text &t = part_texts[p / 2];
    char *end = textio::format_unsigned(std::copy_n(" = ", 3, t.bytes), p);
    t.length = static_cast<u64>(std::copy_n(" + ", 3, end) - t.bytes);
    t.digits_units_first = __builtin_bswap64(textio::eight_digit_bytes(p));
  }
}

// The part of even n <= range_max when below 114 (nearly always), else 0: one load
// puts n - 1 at bit 63, n - 3 below it... With 1 and below marked, a hit is <= n / 2.
inline u64 part_by_one_load(u64 n) {
  const u64 last = (n - 1) >> 1;
  const u64 word = textio::load_le64(composites + (last >> 3) - 7) << (7 - (last & 7));
  const u64 both_prime = ~word & small_parts_reversed;
  return both_prime == 0 ? 0 : 1 + 2 * u64(std::countl_zero(both_prime));
}

// Past the table: Miller-Rabin with the seven bases proven to decide every number
// below 2^64 (Jim Sinclair, 2011), in Montgomery arithmetic.
struct montgomery {
  u64 m, inverse, one, d; // inverse = m^-1 mod 2^64, one = 2^64 mod m, m - 1 = d * 2^s
  int s;
};

montgomery montgomery_for(u64 m) {
  u64 inverse = m; // right in the low 3 bits; each Newton step doubles that
  for (int step = 0; step < 5; ++step) {
    inverse *= 2 - m * inverse;
  }
  const int s = std::countr_zero(m - 1);
  return {m, inverse, (0 - m) % m, (m - 1) >> s, s};
}

// x * y * 2^-64 mod m (REDC).
inline u64 multiply(const montgomery &mont, u64 x, u64 y) {
  const u128 t = static_cast<u128>(x) * y;
  const u64 q = static_cast<u64>(t) * mont.inverse;
  const u64 qm_high = static_cast<u64>((static_cast<u128>(q) * mont.m) >> 64);
  const u64 t_high = static_cast<u64>(t >> 64);
  return t_high >= qm_high ? t_high - qm_high : t_high - qm_high + mont.m;
}

// With x = base^d: whether x is +-1 or squaring it up to s - 1 times meets -1.
inline bool strong_probable_prime(const montgomery &mont, u64 x) {
  const u64 minus_one = mont.m - mont.one;
  bool passes = x == mont.one;
  for (int i = 0; !passes && i < mont.s; ++i, x = multiply(mont, x, x)) {
    passes = x == minus_one;
  }
  return passes;
}

// The base-2 test of four moduli side by side, as their chains of products overlap;
// bit k set when m[k] passes.
unsigned base_two_passes(const u64 (&m)[lanes]) {
  montgomery mont[lanes];
  u64 x[lanes];
  int top = 0;
  for (int k = 0; k < lanes; ++k) {
    mont[k] = montgomery_for(m[k]);
    x[k] = mont[k].one; // squares to itself until the first bit of d
    top = std::max(top, static_cast<int>(std::bit_width(mont[k].d)));
  }
  for (int bit = top - 1; bit >= 0; --bit) {
    for (int k = 0; k < lanes; ++k) {
      const u64 square = multiply(mont[k], x[k], x[k]);
      const u64 doubled = square >= m[k] - square ? square - (m[k] - square) : 2 * square;
      x[k] = (mont[k].d >> bit) & 1 ? doubled : square;
    }
  }
  unsigned passed = 0;
  for (int k = 0; k < lanes; ++k) {
    passed |= static_cast<unsigned>(strong_probable_prime(mont[k], x[k])) << k;
  }
  return passed;
}

// The other six bases side by side, two bits of d at a time from each base's powers
// 0 .. 3, branch-free. A base that m divides stands as 1.
bool other_bases_pass(u64 m) {
  static constexpr u64 bases[] = {325, 9375, 28178, 450775, 9780504, 1795265022};
  constexpr int count = std::size(bases);
  const montgomery mont = montgomery_for(m);
  const u64 r_squared = static_cast<u64>((static_cast<u128>(mont.one) << 64) % m);
  u64 powers[count][4];
  u64 x[count];
  for (int k = 0; k < count; ++k) {
    const u64 reduced = bases[k] % m;
    powers[k][0] = x[k] = mont.one;
    powers[k][1] = reduced == 0 ? mont.one : multiply(mont, reduced, r_squared);
    powers[k][2] = multiply(mont, powers[k][1], powers[k][1]);
    powers[k][3] = multiply(mont, powers[k][2], powers[k][1]);
  }
  for (int bit = (static_cast<int>(std::bit_width(mont.d)) - 1) & ~1; bit >= 0;
       bit -= 2) {
    const unsigned pair = static_cast<unsigned>(mont.d >> bit) & 3;
    for (int step = 0; step < 3; ++step) { // two squarings, then the power, lane by lane
      for (int k = 0; k < count; ++k) {
        x[k] = multiply(mont, x[k], step < 2 ? x[k] : powers[k][pair]);
      }
    }
  }
  return std::all_of(x, x + count, [&](u64 v) { return strong_probable_prime(mont, v); });
}

// Bits 0, q, 2q, ... of a word (bit 0 alone for q > 64).
template <unsigned q>
constexpr u64 every_qth = [] {
  u64 bits = 0;
  for (unsigned i = 0; i < 64; i += q) {
    bits |= u64{1} << i;
  }
  return bits;
}();

// The bits i of the window from first on whose partner n - (first + 2i) one of the
// factors q divides: 2i = n - first (mod q). Constant divisors cost multiplications.
template <unsigned... q>
u64 sifted_partners(u64 n_past_first) {
  const auto bits = [](u64 every, u64 i) {
    return every << (i & 63) & (0 - u64{i < 64});
  };
  return (bits(every_qth<q>, n_past_first % q * ((q + 1) / 2) % q) | ...);
}

// Past the range, 64 odd p at a time: word w of the table holds p = 128w + 1 + 2i at
// bit i. Least parts are known to lie far inside it; past it p is tested too.
[[gnu::noinline]] u64 smallest_part_past_table(u64 n) {
  u64 first = 0 - u64{127}, left = 0; // the window before the first, none of it left
  for (;;) {
    u64 p[lanes];
    int taken = 0;
    while (taken < lanes && (left != 0 || first + 128 <= n / 2)) {
      if (left == 0) { // primes p whose partner no odd prime below 128 divides
        first += 128;
        const u64 w = first / 128;
        left = (w < table_words ? ~textio::load_le64(composites + 8 * w) : ~u64{0}) &
               ~sifted_partners<3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53,
                                59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109,
                                113, 127>(n - first);
        continue;
      }
      p[taken] = first + 2 * u64(std::countr_zero(left));
      left &= left - 1;
      const u64 m = p[taken];
      const bool prime = m <= sieve_limit || ((base_two_passes({m, m, m, m}) & 1) != 0 &&
                                              other_bases_pass(m));
      taken += m <= n / 2 && prime ? 1 : 0;
    }
    if (taken == 0) {
      return 0;
    }
    // Base 2 rejects nearly every composite partner; spare lanes repeat the last.
    u64 partner[lanes];
    for (int k = 0; k < lanes; ++k) {
      partner[k] = n - p[std::min(k, taken - 1)];
    }
    const unsigned passed = base_two_passes(partner);
    for (int k = 0; k < taken; ++k) {
      if (((passed >> k) & 1) != 0 && other_bases_pass(partner[k])) {
        return p[k];
      }
    }
  }
}

// The least odd prime p <= n / 2 with n - p prime; 0 when there is none, as for odd n.
[[gnu::noinline]] u64 smallest_part(u64 n) {
  if (n % 2 != 0) {
    return 0;
  }
  if (n > range_max) {
    return smallest_part_past_table(n);
  }
  u64 p = part_by_one_load(n);
  for (u64 next = 115; p == 0 && next <= n / 2; next += 2) {
    p = !marked(next) && !marked(n - next) ? next : 0;
  }
  return p;
}

constexpr std::size_t longest_line = 80;
constexpr int batch = 512; // numbers answered into one reservation of the output

// Any answer line: "n = p + q\n", or the fixed text when p is 0.
char *put_answer(char *at, u64 n, u64 p) {
  static constexpr char wrong[] = "Goldbach's conjecture is wrong.\n";
  if (p == 0) {
    return std::copy_n(wrong, sizeof wrong - 1, at);
  }
  at = std::copy_n(" = ", 3, textio::format_unsigned(at, n));
  at = std::copy_n(" + ", 3, textio::format_unsigned(at, p));
  at = textio::format_unsigned(at, n - p);
  *at = '\n';
  return at + 1;
}

// "n = p + q\n" from the text of n and its digit bytes (first digit lowest, after a
// zero byte per place missing). q's digits come from one subtraction, units lowest
// so borrows run up as in the integer: a digit that borrowed ends as 246 + it.
inline char *put_short_split(char *at, const char *text, std::size_t length,
                             u64 digit_bytes, u64 p) {
  const part_text &middle = part_texts[p / 2];
  std::memcpy(at, text, 8); // what follows its digits is written over
  std::memcpy(at + length, middle.bytes, sizeof middle.bytes);
  at += length + middle.length;
  const u64 raw = __builtin_bswap64(digit_bytes) - middle.digits_units_first;
  const u64 q = __builtin_bswap64(raw - ((raw >> 7) & 0x0101010101010101) * 246);
  const unsigned zeros = static_cast<unsigned>(__builtin_ctzll(q)) / 8; // q is not 0
  textio::store_le64(at, (q >> (8 * zeros)) | textio::ascii_zeros);
  at[8 - zeros] = '\n';
  return at + 9 - zeros;
}

// A number token; false, with nothing written, for any other and for 0. One of 1 to
// 8 digits without a leading 0 is read as one word whose bytes also give its line.
inline bool answer_plain_number(char *&at, const char *text, std::size_t length) {
  const u64 digits = textio::load_le64(text) ^ textio::ascii_zeros;
  u64 n = 0;
  if (length > 8 || (textio::above_nine(digits) << (64 - 8 * length)) != 0 ||
      (digits & 0xff) == 0) {
    const auto kind = textio::parse_integer(std::string_view(text, length), n);
    if (kind != textio::parsed::ok || n == 0) {
      return false;
    }
    at = put_answer(at, n, smallest_part(n));
    return true;
  }
  const u64 digit_bytes = digits << (64 - 8 * length);
  n = textio::eight_digits_value(digit_bytes);
  const u64 p = n % 2 == 0 && n <= range_max ? part_by_one_load(n) : 0;
  at = p != 0 ? put_short_split(at, text, length, digit_bytes, p)
              : put_answer(at, n, smallest_part(n));
  return true;
}

// Answers up to a batch of numbers among the bytes held, up to another token or one
// that may go on past them.
void answer_plain_numbers(textio::context &io) {
  const char *const end = io.in.end();
  textio::token_edges edges(io.in.cursor(), end);
  char *at = io.out.reserve(batch * longest_line);
  const char *first = edges.next();
  int answered = 0;
  for (; answered < batch; ++answered, first = edges.next()) {
    const char *last = first == end ? end : edges.next();
    if (last == end || !answer_plain_number(at, first, last - first)) {
      break;
    }
  }
  io.out.commit(at);
  io.in.advance_to(first);
  io.case_number += answered;
  io.out.case_done();
}

// Numbers straight from the bytes held; any other token through the reader, which
// also joins one across blocks. One that is not a number stops the run.
void filter(textio::context &io) {
  [[maybe_unused]] static const bool table_made = (gen(), true); // once a process
  for (textio::token t;;) {
    answer_plain_numbers(io);
    if (!io.in.next(t)) {
      return;
    }
    ++io.case_number;
    u64 n = 0;
    const textio::parsed kind = textio::integer_value(io.in, t, n);
    if (kind != textio::parsed::ok) {
      const char *what = kind == textio::parsed::negative       ? "negative number"
                         : kind == textio::parsed::out_of_range ? "number too large"
                                                                : "not a number";
      io.diag.stop(std::string(what) + " " + textio::quote(io.in, t),
                   "number " + std::to_string(io.case_number));
    }
    if (n == 0) {
      return;
    }
    io.out.commit(put_answer(io.out.reserve(longest_line), n, smallest_part(n)));
    io.out.case_done();
  }
}

} // namespace

const textio::program definition{"primepairs", "number", filter};

} // namespace primepairs
