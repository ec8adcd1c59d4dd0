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
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace primepairs {
namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

// ---------------------------------------------------------------------------
// Input: numbers as whole tokens within 0 .. 2^64 - 1 (negative only as -0).

struct number {
  u64 value = 0;
  // The digits of value as textio::eight_digit_bytes lays them out, when
  // take_short_number read the token: it has them anyway, and the output needs
  // them. 0 otherwise.
  u64 digit_bytes = 0;
};

// The common token, 1 to 7 digits with white space after them, read eight bytes at
// once from p in the reader's buffer; the white space byte is taken too. False,
// reading nothing, for any other token: one that reaches the buffer's end meets its
// NUL sentinel, which is no white space, and goes the slow way.
inline bool take_short_number(const char *&p, number &n) {
  const u64 digits = textio::load_le64(p) ^ 0x3030303030303030; // digit -> its value
  // High bit of each byte above 9; carries only run upward from such a byte.
  const u64 others = ((digits + 0x7676767676767676) | digits) & 0x8080808080808080;
  const auto length = static_cast<unsigned>(std::countr_zero(others)) / 8;
  if (length == 0 || length == 8 || !textio::is_space(p[length])) {
    return false;
  }
  n.digit_bytes = digits << (64 - 8 * length); // leading bytes of zero digits
  n.value = textio::eight_digits_value(n.digit_bytes);
  p += length + 1;
  return true;
}

// Stops the run at a token that is not a number the read takes, giving its place.
[[noreturn]] void report_bad_token(textio::context &io, const textio::token &t,
                                   textio::parsed kind) {
  const char *what = kind == textio::parsed::negative       ? "negative number"
                     : kind == textio::parsed::out_of_range ? "number too large"
                                                            : "not a number";
  io.diag.stop(std::string(what) + " " + textio::quote(io.in, t),
               "number " + std::to_string(io.case_number));
}

// Any token the fast path left, through the reader: a sign, leading zeros, a token
// across blocks or a long one, which is read in pieces. False at end of input.
bool scan_token(textio::context &io, number &n) {
  textio::token t;
  if (!io.in.next(t)) {
    return false;
  }
  ++io.case_number;
  const textio::parsed kind = textio::integer_value(io.in, t, n.value);
  if (kind != textio::parsed::ok) {
    report_bad_token(io, t, kind);
  }
  n.digit_bytes = 0;
  return true;
}

// ---------------------------------------------------------------------------
// The composite table `a` and the sieve `gen`.
//
// Only odd numbers are stored, one bit each (bit k stands for 2k + 1, set when the
// number is composite): every even number from 4 up is composite, so the table keeps
// the full answer in 62.5 KB instead of 4 MB.

constexpr u64 sieve_limit = 1000004; // the table is exact from 3 through this number
constexpr u64 range_max = 1000007;   // largest n whose partners all lie in the table
constexpr std::size_t table_words = (sieve_limit / 2 + 1 + 63) / 64;
u64 a[table_words];

inline bool marked(u64 odd) {
  return (a[odd >> 7] >> ((odd >> 1) & 63)) & 1;
}

inline void mark(u64 odd) {
  a[odd >> 7] |= u64{1} << ((odd >> 1) & 63);
}

// Bits 0, q, 2q, ... of a word.
constexpr u64 every_qth_bit(unsigned q) {
  u64 bits = 0;
  for (unsigned i = 0; i < 64; i += q) {
    bits |= u64{1} << i;
  }
  return bits;
}

// Marks the odd multiples of a prime q < 64 a word at a time: they recur every q bits,
// so each word takes the same pattern, shifted. The pattern also covers q itself and
// the multiples below q * q, which the plain sieve leaves alone: q is unmarked again,
// and the others are composite anyway.
void mark_multiples_by_word(unsigned q) {
  const u64 pattern = every_qth_bit(q);
  const unsigned step = 64 % q; // how far the pattern moves back from word to word
  unsigned offset = q / 2;      // the bit of q itself
  for (std::size_t w = 0; w < table_words; ++w) {
    a[w] |= pattern << offset;
    offset = offset >= step ? offset - step : offset + q - step;
  }
  a[0] &= ~(u64{1} << (q / 2));
}

// Marks every odd composite up to sieve_limit. Even i only mark even numbers, and odd i
// reach odd products only through odd j, so stepping by 2 marks what a full sieve would.
void gen() {
  const auto r = static_cast<unsigned>(std::sqrt(1000005.0));
  for (u64 i = 3; i < r + 1; i += 2) {
    if (marked(i)) {
      continue;
    }
    if (i < 64) {
      mark_multiples_by_word(static_cast<unsigned>(i));
      continue;
    }
    for (u64 product = i * i; product <= sieve_limit; product += 2 * i) {
      mark(product);
    }
  }
  // The last word runs past the table: its numbers there stay unmarked.
  a[table_words - 1] &= ~u64{0} >> (63 - (sieve_limit - 1) / 2 % 64);
}

// ---------------------------------------------------------------------------
// The search within the range: p from 3 upward, a table word at a time.

// The table bits of the 64 odd numbers that end with the odd number top, highest bit
// for top; top >= 127.
inline u64 table_bits_ending_at(u64 top) {
  const u64 first_bit = (top >> 1) - 63;
  const u64 word = first_bit >> 6;
  const unsigned shift = first_bit & 63;
  const u64 low = a[word] >> shift;
  return shift == 0 ? low : low | a[word + 1] << (64 - shift);
}

// The odd primes p below 128, bit 63 - (p - 1) / 2 set for each: the first 63 parts
// in the order their partners n - p have in the table.
constexpr u64 small_parts_reversed = [] {
  u64 bits = 0;
  for (u64 p = 3; p < 128; p += 2) {
    bool prime = true;
    for (u64 d = 3; d * d <= p; d += 2) {
      prime = prime && p % d != 0;
    }
    if (prime) {
      bits |= u64{1} << (63 - (p - 1) / 2);
    }
  }
  return bits;
}();

// Within the range every partner lies in the table, and nearly every n has a part
// below 128. The partners n - 1, n - 3, ..., n - 127 of those parts are 64 adjacent
// table bits, so one word test answers most n; the rest go on one p at a time. Only
// odd p are tried, as the partner of an even p would be even.
u64 smallest_part_in_table(u64 n) {
  const u64 half = n / 2;
  u64 p = 3;
  if (n >= 256) {
    const u64 both_prime = ~table_bits_ending_at(n - 1) & small_parts_reversed;
    if (both_prime != 0) {
      return 1 + 2 * static_cast<u64>(std::countl_zero(both_prime));
    }
    p = 129;
  }
  for (; p <= half; p += 2) {
    if (!marked(p) && !marked(n - p)) {
      return p;
    }
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Primality past the table: Miller-Rabin with the seven bases that are proven to
// decide every number below 2^64 (Jim Sinclair, 2011), in Montgomery arithmetic.

struct montgomery {
  u64 m;         // the odd modulus
  u64 inverse;   // m^-1 mod 2^64
  u64 one;       // 2^64 mod m, which stands for 1
  u64 minus_one; // m - one, which stands for m - 1
};

montgomery montgomery_for(u64 m) {
  u64 inverse = m; // right in the low 3 bits; each Newton step doubles that
  for (int step = 0; step < 5; ++step) {
    inverse *= 2 - m * inverse;
  }
  const u64 one = (0 - m) % m;
  return {m, inverse, one, m - one};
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

// The exponent of the strong test: m - 1 = d * 2^s with d odd.
struct odd_part {
  u64 d;
  int s;
};

inline odd_part odd_part_of(u64 m) {
  const int s = std::countr_zero(m - 1);
  return {(m - 1) >> s, s};
}

// After x = base^d: whether the rest of the strong test, squaring up to s - 1 times
// in search of -1, finds m a probable prime to that base.
inline bool strong_probable_prime(const montgomery &mont, u64 x, int s) {
  if (x == mont.one || x == mont.minus_one) {
    return true;
  }
  for (int i = 1; i < s; ++i) {
    x = multiply(mont, x, x);
    if (x == mont.minus_one) {
      return true;
    }
  }
  return false;
}

// One step of 2^d, left to right: square, and double when the bit is set. Doubling is
// an addition, and the choice is made without a branch, as the bits are random.
inline u64 base_two_step(const montgomery &mont, u64 x, u64 d, int bit) {
  x = multiply(mont, x, x);
  const u64 doubled = twice(mont, x);
  return (d >> bit) & 1 ? doubled : x;
}

constexpr int lanes = 4;

// The base-2 strong test of four odd moduli side by side; bit k of the result is set
// when m[k] passes. The four chains of products do not depend on one another, so the
// processor overlaps them: four tests cost far less than four in a row.
unsigned base_two_passes(const u64 (&m)[lanes]) {
  montgomery mont[lanes];
  odd_part e[lanes];
  u64 x[lanes];
  int top = 0;
  for (int k = 0; k < lanes; ++k) {
    mont[k] = montgomery_for(m[k]);
    e[k] = odd_part_of(m[k]);
    x[k] = mont[k].one; // squares to itself until the first bit of d
    top = std::max(top, static_cast<int>(std::bit_width(e[k].d)));
  }
  for (int bit = top - 1; bit >= 0; --bit) {
    for (int k = 0; k < lanes; ++k) {
      x[k] = base_two_step(mont[k], x[k], e[k].d, bit);
    }
  }
  unsigned passed = 0;
  for (int k = 0; k < lanes; ++k) {
    passed |= static_cast<unsigned>(strong_probable_prime(mont[k], x[k], e[k].s)) << k;
  }
  return passed;
}

// The six bases after 2, raised to d side by side like the lanes above, four bits of d
// at a time from a table of each base's powers 0 .. 15: one product per four squarings
// instead of a branch on every bit of d, which the processor cannot foresee. A base
// that m divides says nothing; it starts as 1 and passes (the other bases still decide
// every such m).
bool other_bases_pass(u64 m) {
  static constexpr u64 bases[] = {325, 9375, 28178, 450775, 9780504, 1795265022};
  constexpr int count = sizeof bases / sizeof bases[0];
  constexpr int window = 4;
  constexpr unsigned digit_mask = (1u << window) - 1;
  const montgomery mont = montgomery_for(m);
  const odd_part e = odd_part_of(m);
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
  const int digits = (static_cast<int>(std::bit_width(e.d)) + window - 1) / window;
  const auto digit_at = [&](int place) {
    return static_cast<unsigned>(e.d >> (window * place)) & digit_mask;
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
  for (int k = 0; k < count; ++k) {
    if (!strong_probable_prime(mont, x[k], e.s)) {
      return false;
    }
  }
  return true;
}

// For odd m past the table. Base 2 alone rejects nearly every composite, so the other
// bases run only for m that pass it.
bool miller_rabin_prime(u64 m) {
  const u64 single[lanes] = {m, m, m, m};
  return (base_two_passes(single) & 1) != 0 && other_bases_pass(m);
}

// For odd k >= 3: the table within its range, Miller-Rabin past it.
inline bool is_prime(u64 k) {
  return k <= sieve_limit ? !marked(k) : miller_rabin_prime(k);
}

// ---------------------------------------------------------------------------
// The search past the range, 64 odd candidates p at a time: window w holds
// p = 128w + 1 + 2i for bits i = 0 .. 63, which is word w of the table.

// Odd numbers of window w that the table does not mark. Past the table every odd
// number stays a candidate and is tested on its own.
inline u64 unmarked_in_window(u64 w) {
  const u64 unmarked = w < table_words ? ~a[w] : ~u64{0};
  return w == 0 ? unmarked & ~u64{1} : unmarked; // 1 is not a part
}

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
  std::array<small_factor, std::size(primes)> table{};
  for (std::size_t k = 0; k < table.size(); ++k) {
    const unsigned q = primes[k];
    table[k] = {q, 64 % q, q < 64 ? every_qth_bit(q) : 1};
  }
  return table;
}();

// For n past the range: the primes p <= n / 2 in increasing order, less those whose
// partner n - p has an odd factor below 128, so that Miller-Rabin runs mostly on
// partners that are prime. The partner is at least n / 2, far above these factors,
// so none of them is the partner itself.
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
      p = first + 2 * static_cast<u64>(std::countr_zero(left));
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
  // An even residue takes n mod q + q instead. Selected by a mask, not a branch: the
  // residues are random, and a branch would miss for half of them.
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

  // Takes the candidates of the current window: the unmarked p whose partner no small
  // factor divides. From one window to the next those bits move back by 64 mod q.
  void load_window() {
    u64 divisible = 0;
    for (int k = 0; k < count; ++k) {
      const small_factor &f = small_factors[k];
      if (window != 0) {
        offset[k] = next_offset(offset[k], f);
      }
      divisible |= divisible_bits(offset[k], f);
    }
    left = unmarked_in_window(window) & ~divisible;
  }

  u64 half;
  u64 window = 0;
  u64 first = 1;          // the p of bit 0 of the window
  u64 left = 0;           // candidates of the window not yet taken
  unsigned offset[count]; // per small factor q, the bit whose partner q divides
};

// Just past the range some partners still lie in the table: candidates one by one.
u64 smallest_part_near_table(u64 n) {
  part_candidates candidates(n);
  for (u64 p; candidates.next(p);) {
    if (is_prime(n - p)) {
      return p;
    }
  }
  return 0;
}

// Further out every partner needs Miller-Rabin: the candidates go four at a time
// through the base-2 test, which rejects nearly every composite partner, and the
// first that passes goes on to the other bases.
//
// The table holds every p any 64-bit number is known to need (the largest least part
// found below 4 * 10^18 is under 10^4). Past the table p is tested by Miller-Rabin
// like its partner, so the answer stays exact rather than cut off.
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

// The smallest odd prime p >= 3 with n - p prime, p <= n / 2; 0 when there is none.
// Odd n has none: the partner of an odd p is even and at least 4.
u64 smallest_part(u64 n) {
  if (n % 2 != 0) {
    return 0;
  }
  if (n <= range_max) {
    return smallest_part_in_table(n);
  }
  return n <= 2 * sieve_limit ? smallest_part_near_table(n) : smallest_part_past_table(n);
}

// ---------------------------------------------------------------------------
// Output: each line formatted in place in the writer's buffer.

constexpr std::size_t longest_line = 80;

// The writers below fill the buffer from a cursor and return the cursor past what
// they wrote; print_answer makes room for a whole line first.
inline char *put_text(char *at, const char *text, std::size_t length) {
  std::memcpy(at, text, length);
  return at + length;
}

// The text " = p + " of every odd p below 1024, which holds every part the range
// needs, ready to be stored whole, and the digits of p one per byte, the units digit
// in the lowest byte, for the subtraction below.
struct part_text {
  char bytes[16];
  std::size_t length;
  u64 digits_units_first;
};

constexpr auto small_part_texts = [] {
  std::array<part_text, 512> texts{};
  for (unsigned p = 1; p < 1024; p += 2) {
    part_text &t = texts[p / 2];
    char digits[4];
    unsigned count = 0;
    for (unsigned v = p; v != 0; v /= 10) {
      t.digits_units_first |= u64{v % 10} << (8 * count);
      digits[count++] = static_cast<char>('0' + v % 10);
    }
    std::size_t at = 0;
    for (const char c : {' ', '=', ' '}) {
      t.bytes[at++] = c;
    }
    while (count != 0) {
      t.bytes[at++] = digits[--count];
    }
    for (const char c : {' ', '+', ' '}) {
      t.bytes[at++] = c;
    }
    t.length = at;
  }
  return texts;
}();

// Turns digit bytes with the first digit lowest into units digit lowest, and back.
inline u64 reversed_bytes(u64 x) {
  return __builtin_bswap64(x);
}

// n - p digit by digit, all eight digits in one subtraction (units digit in the lowest
// byte, so borrows run upward as in the integer). A digit that borrowed ends up as
// 256 - 10 + its value, high bit set; taking 246 from it leaves the decimal digit.
inline u64 digit_difference(u64 n_digits, u64 p_digits) {
  const u64 raw = reversed_bytes(n_digits) - p_digits;
  const u64 borrowed = (raw >> 7) & 0x0101010101010101;
  return reversed_bytes(raw - borrowed * 246);
}

// Stores the digit bytes of a nonzero number below 10^8 less their leading zeros.
inline char *put_digit_bytes(char *at, u64 digits) {
  const auto zeros = static_cast<unsigned>(std::countr_zero(digits)) / 8;
  textio::store_le64(at, (digits >> (8 * zeros)) | textio::ascii_zeros);
  return at + 8 - zeros;
}

// The common line, n below 10^8 and p below 1024: the digits of n - p are taken from
// those of n, which is cheaper than a second conversion.
inline char *put_small_split(char *at, u64 n_digits, u64 p) {
  const part_text &middle = small_part_texts[p / 2];
  at = put_digit_bytes(at, n_digits);
  std::memcpy(at, middle.bytes, sizeof middle.bytes);
  at += middle.length;
  return put_digit_bytes(at, digit_difference(n_digits, middle.digits_units_first));
}

// One answer line: "%lu = %lu + %lu" or the fixed text, then '\n'. The digits of n
// come with it when the reader made them (n_digits, else 0).
void print_answer(textio::writer &out, u64 n, u64 n_digits, u64 p) {
  char *at = out.reserve(longest_line);
  if (p == 0) {
    static constexpr char wrong[] = "Goldbach's conjecture is wrong.";
    at = put_text(at, wrong, sizeof wrong - 1);
  } else if (n < 100000000 && p < 1024) {
    at = put_small_split(at, n_digits != 0 ? n_digits : textio::eight_digit_bytes(n), p);
  } else {
    at = textio::format_unsigned(at, n);
    at = put_text(at, " = ", 3);
    at = textio::format_unsigned(at, p);
    at = put_text(at, " + ", 3);
    at = textio::format_unsigned(at, n - p);
  }
  *at++ = '\n';
  out.commit(at);
  out.case_done();
}

// ---------------------------------------------------------------------------
// The run.

// The table is the same for every run, so a process that runs the filter again (the
// tests do) sieves once.
void make_table_once() {
  static const bool made = [] {
    gen();
    return true;
  }();
  (void)made;
}

// The next number: by the fast path on the local cursor p, else through the reader,
// after which p is its cursor again. False at end of input.
inline bool next_number(textio::context &io, const char *&p, number &n) {
  while (textio::is_space(*p)) {
    ++p;
  }
  if (take_short_number(p, n)) {
    ++io.case_number;
    return true;
  }
  io.in.advance_to(p);
  const bool got = scan_token(io, n);
  p = io.in.cursor();
  return got;
}

void filter(textio::context &io) {
  make_table_once();
  const char *p = io.in.cursor();
  for (number n; next_number(io, p, n) && n.value != 0;) {
    print_answer(io.out, n.value, n.digit_bytes, smallest_part(n.value));
  }
  io.in.advance_to(p);
}

} // namespace

const textio::program definition{"primepairs", "number", filter};

} // namespace primepairs
