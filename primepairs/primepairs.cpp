// primepairs: reads numbers until 0 and prints for each one its split into two odd
// primes whose smaller part, counted from 3 upward, is smallest ("%lu = %lu + %lu"),
// or "Goldbach's conjecture is wrong." when there is none. Any 64-bit number is taken.

#include "primepairs/primepairs.hpp"

#include "textio/bytes.hpp"
#include "textio/numbers.hpp"
#include "textio/output.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace primepairs {
namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

// The lowest and the highest set bit of a word that is not 0, without the test
// for 0 that std::countr_zero and std::countl_zero make.
inline unsigned lowest_bit(u64 nonzero) {
  return static_cast<unsigned>(__builtin_ctzll(nonzero));
}

inline unsigned highest_bit(u64 nonzero) {
  return 63 - static_cast<unsigned>(__builtin_clzll(nonzero));
}

// ---------------------------------------------------------------------------
// Input: numbers as whole tokens within 0 .. 2^64 - 1 (negative only as -0).

// The 1 to 8 digits at p, one per byte, the first digit lowest and below it a zero
// byte for each place it lacks (the layout of textio::eight_digit_bytes).
inline u64 digit_bytes_at(const char *p, unsigned length) {
  return (textio::load_le64(p) ^ textio::ascii_zeros) << (64 - 8 * length);
}

// A number to answer, with what the output reuses of it: below 10^8 its digit
// bytes (else 0) and its text, which has no leading zero.
struct number {
  u64 value = 0;
  u64 digit_bytes = 0;
  const char *text = nullptr;
  unsigned length = 0;
};

// The number of the 9 to 20 digits at p, eight at a time; false past 2^64 - 1.
inline bool read_long_number(const char *p, unsigned length, number &n) {
  unsigned at = (length - 1) % 8 + 1;
  n.value = textio::eight_digits_value(digit_bytes_at(p, at));
  bool fits = true;
  for (; fits && at < length; at += 8) {
    const u64 next = textio::eight_digits_value(digit_bytes_at(p + at, 8));
    fits = !__builtin_mul_overflow(n.value, u64{100000000}, &n.value) &&
           !__builtin_add_overflow(n.value, next, &n.value);
  }
  return fits;
}

// ---------------------------------------------------------------------------
// The composite table: a bit per odd number (bit k for 2k + 1, set when composite),
// as every even number from 4 up is composite: 62.5 KB. Bit k lies in byte k / 8,
// so any eight bytes load as one little-endian word. Eight set bytes before it stand
// for the numbers below 1, and 1 is marked too: a load reaching below 3 finds no prime.

constexpr u64 sieve_limit = 1000004; // the table is exact from 3 through this number
constexpr u64 range_max = 1000007;   // largest n whose partners all lie in the table
constexpr std::size_t table_words = (sieve_limit / 2 + 1 + 63) / 64;
constexpr std::size_t below_one = 8;
char table[below_one + 8 * table_words];
char *const composites = table + below_one;

inline bool marked(u64 odd) {
  const u64 k = odd >> 1;
  return (composites[k >> 3] >> (k & 7)) & 1;
}

inline void mark(u64 odd) {
  const u64 k = odd >> 1;
  composites[k >> 3] = static_cast<char>(composites[k >> 3] | 1 << (k & 7));
}

// Odd i reach odd products only through odd j, so stepping by 2i marks them all.
void sieve() {
  std::memset(table, 0xff, below_one);
  mark(1);
  for (u64 i = 3; i * i <= sieve_limit; i += 2) {
    if (marked(i)) {
      continue;
    }
    for (u64 product = i * i; product <= sieve_limit; product += 2 * i) {
      mark(product);
    }
  }
}

// ---------------------------------------------------------------------------
// Within the range nearly every n has a part below 114, found by one table load.

// The table bits of the odd numbers that end with the odd number top: bit 63 for
// top, down to bit 7 at least (the bits below may be clear).
inline u64 table_bits_ending_at(u64 top) {
  const u64 last = top >> 1;
  return textio::load_le64(composites + (last >> 3) - 7) << (7 - (last & 7));
}

// The odd primes p below 114, bit 63 - (p - 1) / 2 for each: the order their
// partners n - p have in the bits above.
constexpr u64 small_parts_reversed = [] {
  u64 bits = 0;
  for (u64 p = 3; p < 114; p += 2) {
    bool prime = true;
    for (u64 d = 3; d * d <= p; d += 2) {
      prime = prime && p % d != 0;
    }
    bits |= prime ? u64{1} << (63 - (p - 1) / 2) : 0;
  }
  return bits;
}();

// For even n up to range_max: that part, or 0. As partners below 3 are marked, a
// p it finds is at most n / 2: a larger one would leave a smaller part, n - p.
inline u64 part_by_one_load(u64 n) {
  const u64 both_prime = ~table_bits_ending_at(n - 1) & small_parts_reversed;
  return both_prime == 0 ? 0 : 1 + 2 * u64{63 - highest_bit(both_prime)};
}

// ---------------------------------------------------------------------------
// Primality past the table: Miller-Rabin with the seven bases that are proven to
// decide every number below 2^64 (Jim Sinclair, 2011), in Montgomery arithmetic.

struct montgomery {
  u64 m;         // the odd modulus
  u64 inverse;   // m^-1 mod 2^64
  u64 one;       // 2^64 mod m, which stands for 1
  u64 minus_one; // m - one, which stands for m - 1
  u64 d;         // m - 1 = d * 2^s with d odd, the exponent of the strong test
  int s;
};

montgomery montgomery_for(u64 m) {
  u64 inverse = m; // right in the low 3 bits; each Newton step doubles that
  for (int step = 0; step < 5; ++step) {
    inverse *= 2 - m * inverse;
  }
  const u64 one = (0 - m) % m;
  const int s = std::countr_zero(m - 1);
  return {m, inverse, one, m - one, (m - 1) >> s, s};
}

// x * y * 2^-64 mod m (REDC).
inline u64 multiply(const montgomery &mont, u64 x, u64 y) {
  const u128 t = static_cast<u128>(x) * y;
  const u64 q = static_cast<u64>(t) * mont.inverse;
  const u64 qm_high = static_cast<u64>((static_cast<u128>(q) * mont.m) >> 64);
  const u64 t_high = static_cast<u64>(t >> 64);
  return t_high >= qm_high ? t_high - qm_high : t_high - qm_high + mont.m;
}

inline u64 twice(const montgomery &mont, u64 x) {
  return x >= mont.m - x ? x - (mont.m - x) : x + x;
}

// After x = base^d: whether squaring up to s - 1 times meets -1, or x is +-1.
inline bool strong_probable_prime(const montgomery &mont, u64 x) {
  bool passes = x == mont.one || x == mont.minus_one;
  for (int i = 1; !passes && i < mont.s; ++i) {
    x = multiply(mont, x, x);
    passes = x == mont.minus_one;
  }
  return passes;
}

constexpr int lanes = 4;

// The base-2 strong test of four odd moduli side by side; bit k of the result is set
// when m[k] passes. The four chains of products do not depend on one another, so the
// processor overlaps them. 2^d is made left to right, squaring, and doubling (an
// addition) where d has a bit: both are made, so that the choice takes no branch.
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
      const u64 doubled = twice(mont[k], square);
      x[k] = (mont[k].d >> bit) & 1 ? doubled : square;
    }
  }
  unsigned passed = 0;
  for (int k = 0; k < lanes; ++k) {
    passed |= static_cast<unsigned>(strong_probable_prime(mont[k], x[k])) << k;
  }
  return passed;
}

// The six bases after 2, raised to d side by side, four bits of d at a time from a
// table of each base's powers 0 .. 15. A base that m divides says nothing; it starts
// as 1 and passes (the other bases still decide every such m).
bool other_bases_pass(u64 m) {
  static constexpr u64 bases[] = {325, 9375, 28178, 450775, 9780504, 1795265022};
  constexpr int count = sizeof bases / sizeof bases[0];
  constexpr int window = 4;
  constexpr unsigned digit_mask = (1u << window) - 1;
  const montgomery mont = montgomery_for(m);
  const u64 r_squared = static_cast<u64>((static_cast<u128>(mont.one) << 64) % m);
  u64 powers[count][1 << window];
  for (int k = 0; k < count; ++k) {
    const u64 reduced = bases[k] % m;
    powers[k][0] = mont.one;
    powers[k][1] = reduced == 0 ? mont.one : multiply(mont, reduced, r_squared);
  }
  for (unsigned j = 2; j <= digit_mask; ++j) {
    for (int k = 0; k < count; ++k) {
      powers[k][j] = multiply(mont, powers[k][j - 1], powers[k][1]);
    }
  }
  const int digits = (static_cast<int>(std::bit_width(mont.d)) + window - 1) / window;
  const auto digit_at = [&](int place) {
    return static_cast<unsigned>(mont.d >> (window * place)) & digit_mask;
  };
  u64 x[count];
  for (int k = 0; k < count; ++k) {
    x[k] = powers[k][digit_at(digits - 1)];
  }
  for (int place = digits - 2; place >= 0; --place) {
    for (int square = 0; square < window; ++square) {
      for (int k = 0; k < count; ++k) {
        x[k] = multiply(mont, x[k], x[k]);
      }
    }
    const unsigned digit = digit_at(place);
    for (int k = 0; k < count; ++k) {
      x[k] = multiply(mont, x[k], powers[k][digit]);
    }
  }
  return std::all_of(x, x + count, [&](u64 v) { return strong_probable_prime(mont, v); });
}

// For odd m past the table; base 2 alone rejects nearly every composite.
bool miller_rabin_prime(u64 m) {
  const u64 single[lanes] = {m, m, m, m};
  return (base_two_passes(single) & 1) != 0 && other_bases_pass(m);
}

// ---------------------------------------------------------------------------
// The search past the range, 64 odd candidates p at a time: window w holds
// p = 128w + 1 + 2i for bits i = 0 .. 63, which is word w of the table.

// The odd primes below 128 that sift the partners, with what a window needs of each.
struct small_factor {
  unsigned q;
  unsigned step; // 64 mod q: how far its bits move back from one window to the next
  u64 every_qth; // bits 0, q, 2q, ... for q < 64, else bit 0 alone
};

constexpr auto small_factors = [] {
  constexpr unsigned primes[] = {3,  5,  7,  11, 13,  17,  19,  23,  29,  31,
                                 37, 41, 43, 47, 53,  59,  61,  67,  71,  73,
                                 79, 83, 89, 97, 101, 103, 107, 109, 113, 127};
  std::array<small_factor, std::size(primes)> factors{};
  for (std::size_t k = 0; k < factors.size(); ++k) {
    factors[k] = {primes[k], 64 % primes[k], 0};
    for (unsigned i = 0; i < 64; i += primes[k]) {
      factors[k].every_qth |= u64{1} << i;
    }
  }
  return factors;
}();

// For n past the range: the primes p <= n / 2 in increasing order, less those whose
// partner n - p has an odd factor below 128 (the partner, above n / 2, is none of
// them), so that Miller-Rabin runs mostly on partners that are prime.
class part_candidates {
public:
  explicit part_candidates(u64 n)
      : part_candidates(n, std::make_index_sequence<count>()) {}

  // The next candidate, or false when p would pass n / 2.
  bool next(u64 &p) {
    for (;;) {
      while (left == 0) {
        first += 128;
        ++window;
        if (first > half) {
          return false;
        }
        load_window();
      }
      p = first + 2 * u64{lowest_bit(left)};
      left &= left - 1;
      if (p > half) {
        return false;
      }
      if (p <= sieve_limit || miller_rabin_prime(p)) {
        return true;
      }
    }
  }

private:
  static constexpr int count = std::size(small_factors);

  // The residues by constant divisors, which compile to multiplications.
  template <std::size_t... k>
  part_candidates(u64 n, std::index_sequence<k...>)
      : half(n / 2), offset{first_offset(static_cast<unsigned>(n % small_factors[k].q),
                                         small_factors[k].q)...} {
    load_window();
  }

  // The bit i of window 0, p = 1 + 2i, for which q divides n - p: 1 + 2i = n (mod q).
  // An even residue takes n mod q + q instead, chosen by a mask: the residues are
  // random, and a branch would miss for half of them.
  static constexpr unsigned first_offset(unsigned n_mod_q, unsigned q) {
    const unsigned even = (n_mod_q & 1) ^ 1;
    return (n_mod_q + (q & (0 - even)) - 1) / 2;
  }

  // The offset one window on: 64 mod q bits back, wrapped into 0 .. q - 1 by a mask.
  static unsigned next_offset(unsigned offset, const small_factor &f) {
    const unsigned moved = offset + f.q - f.step;
    return moved - (f.q & (0 - static_cast<unsigned>(moved >= f.q)));
  }

  // Bits offset, offset + q, ... of a window; none when offset is past it (q > 64).
  static u64 divisible_bits(unsigned offset, const small_factor &f) {
    const u64 inside = 0 - static_cast<u64>(offset < 64);
    return (f.every_qth << (offset & 63)) & inside;
  }

  // The candidates of the window: the unmarked p whose partner no small factor
  // divides. Past the table every odd p is a candidate, tested on its own.
  void load_window() {
    u64 divisible = 0;
    for (int k = 0; k < count; ++k) {
      const small_factor &f = small_factors[k];
      if (window != 0) {
        offset[k] = next_offset(offset[k], f);
      }
      divisible |= divisible_bits(offset[k], f);
    }
    const u64 unmarked =
        window < table_words ? ~textio::load_le64(composites + 8 * window) : ~u64{0};
    left = unmarked & ~divisible;
  }

  u64 half;
  u64 window = 0;
  u64 first = 1;          // the p of bit 0 of the window
  u64 left = 0;           // candidates of the window not yet taken
  unsigned offset[count]; // per small factor q, the bit whose partner q divides
};

// Past the range every partner needs Miller-Rabin: the candidates go four at a time
// through the base-2 test, which rejects nearly every composite partner, and the
// first that passes goes on to the other bases. The table holds every p a 64-bit
// number is known to need (the largest least part found below 4 * 10^18 is under
// 10^4); past it p is tested like its partner, so the answer stays exact.
u64 smallest_part_past_table(u64 n) {
  part_candidates candidates(n);
  for (;;) {
    u64 p[lanes];
    int taken = 0;
    while (taken < lanes && candidates.next(p[taken])) {
      ++taken;
    }
    if (taken == 0) {
      return 0;
    }
    u64 partner[lanes];
    for (int k = 0; k < lanes; ++k) {
      partner[k] = n - p[std::min(k, taken - 1)]; // spare lanes repeat the last one
    }
    const unsigned passed = base_two_passes(partner);
    for (int k = 0; k < taken; ++k) {
      if (((passed >> k) & 1) != 0 && other_bases_pass(partner[k])) {
        return p[k];
      }
    }
    if (taken < lanes) {
      return 0;
    }
  }
}

// The smallest odd prime p >= 3 with n - p prime, p <= n / 2; 0 when there is none,
// as for odd n (the partner of an odd p is even and at least 4).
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

// ---------------------------------------------------------------------------
// Output: lines formatted in place.

constexpr std::size_t longest_line = 80;

inline char *put_bytes(char *at, const char *bytes, std::size_t length) {
  std::memcpy(at, bytes, length);
  return at + length;
}

// The text " = p + " of every odd p below 1024, ready to be stored whole, and the
// digits of p one per byte, the units digit lowest, for the subtraction below.
struct part_text {
  char bytes[16];
  std::size_t length;
  u64 digits_units_first;
};

constexpr auto small_part_texts = [] {
  std::array<part_text, 512> texts{};
  for (unsigned p = 1; p < 1024; p += 2) {
    part_text &t = texts[p / 2];
    const unsigned digits = p < 10 ? 1 : p < 100 ? 2 : p < 1000 ? 3 : 4;
    for (unsigned i = 0, v = p; i < digits; ++i, v /= 10) {
      t.bytes[2 + digits - i] = static_cast<char>('0' + v % 10);
      t.digits_units_first |= u64{v % 10} << (8 * i);
    }
    t.bytes[0] = t.bytes[2] = t.bytes[digits + 3] = t.bytes[digits + 5] = ' ';
    t.bytes[1] = '=';
    t.bytes[digits + 4] = '+';
    t.length = digits + 6;
  }
  return texts;
}();

// n - p digit by digit, all eight digits in one subtraction (units digit in the lowest
// byte, so borrows run upward as in the integer). A digit that borrowed ends up as
// 256 - 10 + its value, high bit set; taking 246 from it leaves the decimal digit.
inline u64 digit_difference(u64 n_digits, u64 p_digits) {
  const u64 raw = __builtin_bswap64(n_digits) - p_digits;
  const u64 borrowed = (raw >> 7) & 0x0101010101010101;
  return __builtin_bswap64(raw - borrowed * 246);
}

// Stores the digit bytes of a nonzero number below 10^8 less their leading zeros.
inline char *put_digit_bytes(char *at, u64 digits) {
  const unsigned zeros = lowest_bit(digits) / 8;
  textio::store_le64(at, (digits >> (8 * zeros)) | textio::ascii_zeros);
  return at + 8 - zeros;
}

// The common line, n below 10^8 and p below 1024: "n = p + q\n" with the digits
// of q taken from those of n, which is cheaper than a conversion.
inline char *put_small_split(char *at, const number &n, u64 p) {
  const part_text &middle = small_part_texts[p / 2];
  std::memcpy(at, n.text, 8); // what follows its digits is written over
  std::memcpy(at + n.length, middle.bytes, sizeof middle.bytes);
  at = put_digit_bytes(at + n.length + middle.length,
                       digit_difference(n.digit_bytes, middle.digits_units_first));
  *at = '\n';
  return at + 1;
}

// Any answer line: "n = p + q\n", or the fixed text when p is 0.
char *put_answer(char *at, const number &n, u64 p) {
  static constexpr char wrong[] = "Goldbach's conjecture is wrong.\n";
  if (p == 0) {
    return put_bytes(at, wrong, sizeof wrong - 1);
  }
  if (n.digit_bytes != 0 && p < 1024) {
    return put_small_split(at, n, p);
  }
  at = put_bytes(textio::format_unsigned(at, n.value), " = ", 3);
  at = put_bytes(textio::format_unsigned(at, p), " + ", 3);
  at = textio::format_unsigned(at, n.value - p);
  *at = '\n';
  return at + 1;
}

// ---------------------------------------------------------------------------
// The run. Plain numbers, of 1 to 20 digits without a leading 0 and with white
// space after them, are answered straight from the bytes held, 64 at a time, on
// local pointers: a store to the output would otherwise make the compiler reload
// the reader's position. Any other token goes through the reader.

// One plain number: most by a single table load and the common line. False, with
// nothing written, past 2^64 - 1.
inline bool answer_plain_number(char *&at, const char *text, unsigned length) {
  number n{0, 0, text, length};
  if (length <= 8) {
    n.digit_bytes = digit_bytes_at(text, length);
    n.value = textio::eight_digits_value(n.digit_bytes);
    const u64 p =
        n.value % 2 == 0 && n.value <= range_max ? part_by_one_load(n.value) : 0;
    if (p != 0) {
      at = put_small_split(at, n, p);
      return true;
    }
  } else if (length > 20 || !read_long_number(text, length, n)) {
    return false;
  }
  at = put_answer(at, n, smallest_part(n.value));
  return true;
}

constexpr int windows_per_call = 64;

// Answers the plain numbers in the bytes held, up to windows_per_call windows of
// them. False when it stopped before another token, taking nothing of it.
bool answer_plain_numbers(textio::context &io) {
  const char *window = io.in.cursor(); // white space or a token's start
  const char *stop = nullptr;          // the token it stopped before
  u64 answered = 0;
  for (int w = 0; stop == nullptr && w < windows_per_call; ++w) {
    const textio::byte_classes c = textio::classify_64(window);
    if (c.spaces == 0) { // inside a token of 64 bytes or more, or past the bytes held
      stop = window;
      break;
    }
    // The tokens that start before the window's last white space end in it; the
    // first that holds a byte other than a digit, or starts with 0, and all after
    // it, are left.
    const unsigned last_space = highest_bit(c.spaces);
    const u64 ended = (u64{1} << last_space) - 1;
    const u64 token_starts = ~c.spaces & (c.spaces << 1 | 1);
    u64 starts = token_starts & ended;
    const u64 odd = (~(c.spaces | c.digits) | (c.zeros & token_starts)) & ended;
    if (odd != 0) {
      const unsigned odd_start = highest_bit(starts & ((u64{2} << lowest_bit(odd)) - 1));
      starts &= (u64{1} << odd_start) - 1;
      stop = window + odd_start;
    }
    const u64 window_starts = starts;
    char *at = io.out.reserve(32 * longest_line);
    for (; starts != 0; starts &= starts - 1) {
      const unsigned s = lowest_bit(starts);
      if (!answer_plain_number(at, window + s, lowest_bit(c.spaces >> s))) {
        stop = window + s;
        break;
      }
    }
    io.out.commit(at);
    answered += static_cast<u64>(textio::count_ones(window_starts ^ starts));
    window += last_space + 1;
  }
  io.in.advance_to(stop != nullptr ? stop : window);
  io.case_number += answered;
  io.out.case_done();
  return stop == nullptr;
}

// Any token the plain road leaves, through the reader: a sign, leading zeros, a
// token across blocks or a long one, read in pieces. A token that is not a number
// stops the run, named with its place. False at the end of input or at its 0.
bool answer_other(textio::context &io) {
  textio::token t;
  if (!io.in.next(t)) {
    return false;
  }
  ++io.case_number;
  number n;
  const textio::parsed kind = textio::integer_value(io.in, t, n.value);
  if (kind != textio::parsed::ok) {
    const char *what = kind == textio::parsed::negative       ? "negative number"
                       : kind == textio::parsed::out_of_range ? "number too large"
                                                              : "not a number";
    io.diag.stop(std::string(what) + " " + textio::quote(io.in, t),
                 "number " + std::to_string(io.case_number));
  }
  if (n.value == 0) {
    return false;
  }
  io.out.commit(put_answer(io.out.reserve(longest_line), n, smallest_part(n.value)));
  io.out.case_done();
  return true;
}

void filter(textio::context &io) {
  static const bool table_made = (sieve(), true); // once: tests run the filter again
  (void)table_made;
  while (answer_plain_numbers(io) || answer_other(io)) {
  }
}

} // namespace

const textio::program definition{"primepairs", "number", filter};

} // namespace primepairs
