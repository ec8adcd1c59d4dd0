// skewdec: reads numerals separated by white space, up to the lone token "0".
// In a numeral the k-th character from the right weighs 2^k - 1 and is worth its
// signed 8-bit code minus 48; prints each numeral's exact value in decimal, one a line.

#include "skewdec/skewdec.hpp"

#include "textio/bytes.hpp"
#include "textio/output.hpp"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <emmintrin.h> // SSE2, which every x86-64 has

namespace skewdec {
namespace {

using u64 = std::uint64_t;

// Numerals with more characters than this after their leading zeros are refused.
constexpr u64 max_converted_length = 100000;

// ---- sums over 32 characters at once -------------------------------------------

// Characters are summed 32 at a time: two SSE2 loads, and a weighted sum far
// inside int64_t.
constexpr unsigned chunk = 32;

// For characters of values v_0 .. v_(n-1), left to right: the sum of v_i * 2^(32 - i)
// and the plain sum of the v_i. A numeral of n <= 32 characters is then worth
// weighted / 2^(32 - n) - plain, as sum v * (2^k - 1) = sum v * 2^k - sum v.
struct chunk_sums {
  std::int64_t weighted;
  std::int64_t plain;
};

// From keep_bytes + 32 - n on: n bytes 0xff, then zeros.
constexpr auto keep_bytes = [] {
  std::array<unsigned char, 2 * chunk> bytes{};
  for (unsigned i = 0; i < chunk; ++i) {
    bytes[i] = 0xff;
  }
  return bytes;
}();

__m128i load16(const void *p) {
  return _mm_loadu_si128(static_cast<const __m128i *>(p));
}

// The 16 bytes from p as their signed code plus 128, which is unsigned, and as
// 176, the value 0, where keep is 0: each byte is worth itself less 176.
__m128i offset_bytes(const char *p, const unsigned char *keep) {
  const __m128i kept = load16(keep);
  const __m128i bytes = _mm_xor_si128(load16(p), _mm_set1_epi8(-128));
  return _mm_or_si128(_mm_and_si128(kept, bytes),
                      _mm_andnot_si128(kept, _mm_set1_epi8(-80)));
}

// Lanes that add up to the sum of b_i * 2^(16 - i) over 16 offset bytes: each
// half against 2^8 .. 2^1, the first half then shifted by 8 places.
__m128i weighted_lanes(__m128i bytes) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i weights = _mm_setr_epi16(256, 128, 64, 32, 16, 8, 4, 2);
  const __m128i first = _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weights);
  const __m128i second = _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weights);
  return _mm_add_epi32(_mm_slli_epi32(first, 8), second);
}

// The sums over the first n <= 32 bytes at p; the 32 bytes from p are read.
inline chunk_sums sum_chunk(const char *p, unsigned n) {
  const __m128i low = offset_bytes(p, keep_bytes.data() + chunk - n);
  const __m128i high = offset_bytes(p + 16, keep_bytes.data() + chunk + 16 - n);
  // Both halves' lanes added up at once: lane 0 gets low's total, lane 1 high's.
  const __m128i a = weighted_lanes(low);
  const __m128i b = weighted_lanes(high);
  const __m128i pairs = _mm_add_epi32(_mm_unpacklo_epi32(a, b), _mm_unpackhi_epi32(a, b));
  const __m128i totals = _mm_add_epi32(pairs, _mm_unpackhi_epi64(pairs, pairs));
  const std::int64_t weighted = std::int64_t{_mm_cvtsi128_si32(totals)} * 65536 +
                                _mm_cvtsi128_si32(_mm_srli_epi64(totals, 32));
  const __m128i zero = _mm_setzero_si128();
  const __m128i halves = _mm_add_epi64(_mm_sad_epu8(low, zero), _mm_sad_epu8(high, zero));
  const std::int64_t plain =
      _mm_cvtsi128_si32(_mm_add_epi64(halves, _mm_unpackhi_epi64(halves, halves)));
  // Every byte counted 176 more than its value: take off 176 * sum of the weights.
  return {weighted - 176 * ((std::int64_t{1} << (chunk + 1)) - 2), plain - 176 * chunk};
}

// The value of a numeral of n < 16 characters at p, from the 16 bytes there.
std::int64_t half_value(const char *p, unsigned n) {
  const __m128i bytes = offset_bytes(p, keep_bytes.data() + chunk - n);
  const __m128i lanes = weighted_lanes(bytes);
  const __m128i pairs = _mm_add_epi32(lanes, _mm_unpackhi_epi64(lanes, lanes));
  const std::int64_t weighted =
      _mm_cvtsi128_si32(_mm_add_epi32(pairs, _mm_srli_epi64(pairs, 32))) -
      176 * ((std::int64_t{1} << 17) - 2);
  const __m128i halves = _mm_sad_epu8(bytes, _mm_setzero_si128());
  const std::int64_t plain =
      _mm_cvtsi128_si32(_mm_add_epi64(halves, _mm_unpackhi_epi64(halves, halves)));
  return (weighted >> (16 - n)) - (plain - 176 * 16);
}

// The value of a numeral of n < 32 characters at p.
std::int64_t chunk_value(const char *p, unsigned n) {
  const chunk_sums sums = sum_chunk(p, n);
  return (sums.weighted >> (chunk - n)) - sums.plain;
}

// ---- lines -----------------------------------------------------------------------

// The numbers below 10^4 as four digits, leading zeros included, the first in
// the lowest byte.
constexpr auto four_digits = [] {
  std::array<std::uint32_t, 10000> table{};
  for (std::uint32_t v = 0; v < table.size(); ++v) {
    table[v] = ('0' + v / 1000) | ('0' + v / 100 % 10) << 8 | ('0' + v / 10 % 10) << 16 |
               ('0' + v % 10) << 24;
  }
  return table;
}();

// A line of at most 14 bytes.
constexpr std::size_t small_line_room = 14;

// Eight digits, leading zeros included, the first in the lowest byte.
u64 eight_digits(u64 value) {
  return four_digits[value / 10000] | u64{four_digits[value % 10000]} << 32;
}

// As "%lld\n" would print value, for |value| < 10^12, from the table: the
// digits below 10^8 as one word, its leading zeros skipped unless digits above
// 10^8 come first.
char *put_small_line(char *at, std::int64_t value) {
  *at = '-';
  at += value < 0 ? 1 : 0;
  const u64 magnitude = value < 0 ? 0 - static_cast<u64>(value) : static_cast<u64>(value);
  if (magnitude < 100000000) {
    const u64 word = eight_digits(magnitude);
    const auto skip = static_cast<unsigned>(
                          std::countr_zero((word ^ textio::ascii_zeros) | u64{1} << 56)) /
                      8;
    textio::store_le64(at, word >> (8 * skip));
    at += 8 - skip;
  } else {
    const u64 high_word = four_digits[magnitude / 100000000];
    const auto skip = static_cast<unsigned>(std::countr_zero(high_word ^ 0x30303030)) / 8;
    textio::store_le64(at, high_word >> (8 * skip));
    textio::store_le64(at + 4 - skip, eight_digits(magnitude % 100000000));
    at += 12 - skip;
  }
  *at = '\n';
  return at + 1;
}

// ---- long numerals -------------------------------------------------------------

// What a long numeral's conversion works in, kept from one numeral to the next.
struct scratch {
  std::vector<std::int64_t> partial; // per chunk, weighted * 2^(32 c) before carries
  std::vector<u64> limbs;            // the magnitude, base 2^64, lowest first
  std::vector<u64> groups;           // its decimal digits, 19 a group, lowest first
  std::string spill;                 // the kept characters of a numeral read in pieces
};

// The exact value of a long numeral: its magnitude into s.limbs, and whether it
// is negative. Chunk c from the right adds weighted * 2^(32 c), the plain sums
// go into the lowest place, and one carry pass makes it binary.
bool long_value(std::string_view digits, scratch &s) {
  const std::size_t full = (digits.size() - 1) / chunk; // chunks after the first
  const auto head = static_cast<unsigned>(digits.size() - chunk * full);
  // |value| < 2^(n + 9): a spare place leaves room for the sign; an even count
  // of places fills whole limbs.
  s.partial.assign((full + 3) & ~std::size_t{1}, 0);
  const chunk_sums first = sum_chunk(digits.data(), head);
  s.partial[full] = first.weighted >> (chunk - head);
  s.partial[0] -= first.plain;
  const char *end = digits.data() + digits.size();
  for (std::size_t c = 0; c < full; ++c) {
    const chunk_sums sums = sum_chunk(end - chunk * (c + 1), chunk);
    s.partial[c] += sums.weighted;
    s.partial[0] -= sums.plain;
  }
  s.limbs.assign(s.partial.size() / 2, 0);
  std::int64_t carry = 0;
  for (std::size_t c = 0; c < s.partial.size(); ++c) {
    const std::int64_t place = s.partial[c] + carry;
    s.limbs[c / 2] |= u64{static_cast<std::uint32_t>(place)} << (32 * (c % 2));
    carry = place >> 32;
  }
  // carry is now 0 or -1: the limbs hold the value in two's complement.
  const bool negative = carry < 0;
  if (negative) {
    u64 borrow = 1;
    for (u64 &limb : s.limbs) {
      limb = ~limb + borrow;
      borrow = borrow != 0 && limb == 0 ? 1 : 0;
    }
  }
  while (!s.limbs.empty() && s.limbs.back() == 0) {
    s.limbs.pop_back();
  }
  return negative;
}

__extension__ typedef unsigned __int128 u128;

constexpr u64 ten_to_19 = 10000000000000000000u;
// floor((2^128 - 1) / 10^19) - 2^64. 10^19 has its top bit set, so a quotient
// estimated with it is at most one off, either way.
constexpr u64 inverse_of_ten_to_19 = 0xd83c94fb6d2ac34a;

// (rest * 2^64 + limb) / 10^19 for rest < 10^19, the remainder left in rest;
// the first correction is taken without a branch, as it is a coin toss.
u64 divide_step(u64 &rest, u64 limb) {
  const u128 estimate = u128{inverse_of_ten_to_19} * rest + (u128{rest + 1} << 64 | limb);
  u64 quotient = static_cast<u64>(estimate >> 64);
  u64 remainder = limb - quotient * ten_to_19;
  const u64 over = 0 - u64{remainder > static_cast<u64>(estimate)};
  quotient += over;
  remainder += over & ten_to_19;
  if (remainder >= ten_to_19) [[unlikely]] {
    ++quotient;
    remainder -= ten_to_19;
  }
  rest = remainder;
  return quotient;
}

// Divides the limbs by 10^76 in place, as four divisions by 10^19 in one pass,
// and appends the four remainders, lowest first. Each division waits on its
// own remainder only, so the four overlap.
void take_four_groups(scratch &s) {
  std::array<u64, 4> rest{};
  for (std::size_t q = s.limbs.size(); q-- > 0;) {
    u64 quotient = s.limbs[q];
    for (u64 &r : rest) {
      quotient = divide_step(r, quotient);
    }
    s.limbs[q] = quotient;
  }
  while (!s.limbs.empty() && s.limbs.back() == 0) {
    s.limbs.pop_back();
  }
  s.groups.insert(s.groups.end(), rest.begin(), rest.end());
}

// 19 digits, leading zeros included.
char *put_group(char *at, u64 group) {
  const u64 rest = group % 10000000000000000;
  textio::store_le64(at, four_digits[group / 10000000000000000] >> 8); // three digits
  textio::store_le64(at + 3, eight_digits(rest / 100000000));
  textio::store_le64(at + 11, eight_digits(rest % 100000000));
  return at + 19;
}

// The magnitude in s.limbs in decimal, with its sign and newline.
void print_long_line(textio::writer &out, bool negative, scratch &s) {
  s.groups.clear();
  do {
    take_four_groups(s);
  } while (!s.limbs.empty());
  while (s.groups.size() > 1 && s.groups.back() == 0) {
    s.groups.pop_back();
  }
  char *at = out.reserve(2 + 19 * s.groups.size());
  *at = '-';
  at += negative ? 1 : 0;
  at = textio::format_unsigned(at, s.groups.back());
  for (std::size_t g = s.groups.size() - 1; g-- > 0;) {
    at = put_group(at, s.groups[g]);
  }
  *at = '\n';
  out.commit(at + 1);
  out.case_done();
}

// ---- tokens ------------------------------------------------------------------

// A numeral as the characters after its leading zeros, which carry the value;
// the zeros are only skipped, so any number of them costs no memory.
struct token {
  std::string_view digits; // held characters; valid until the next read
  u64 length = 0;          // characters after the zeros; more than held if refused
};

bool is_terminator(std::string_view text) {
  return text.size() == 1 && text[0] == '0';
}

// A token whose bytes are all held.
token held_token(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && text[first] == '0') {
    ++first;
  }
  return {text.substr(first), text.size() - first};
}

// Adds a piece of a token read in pieces, keeping of it no more than a
// conversion could use.
void take_piece(token &tok, std::string_view piece, std::string &spill) {
  if (tok.length == 0) {
    while (!piece.empty() && piece[0] == '0') {
      piece.remove_prefix(1);
    }
  }
  tok.length += piece.size();
  std::size_t room = max_converted_length - spill.size();
  spill.append(piece.substr(0, room));
}

// A token the reader hands out in pieces, its kept characters gathered in spill,
// which keeps a chunk's room after them for the sums' loads.
token read_spilled_token(textio::reader &in, const textio::token &first,
                         std::string &spill) {
  spill.clear();
  token tok;
  take_piece(tok, first.text, spill);
  for (std::string_view piece; in.more(piece);) {
    take_piece(tok, piece, spill);
  }
  const std::size_t kept = spill.size();
  spill.append(chunk, '0');
  tok.digits = std::string_view(spill.data(), kept);
  return tok;
}

// One numeral's line: its value, or a refusal when it is too long; head (cut
// when more followed it) is what the refusal quotes.
void convert(textio::context &io, const token &tok, std::string_view head, bool cut,
             scratch &s) {
  if (tok.length < chunk) {
    const auto length = static_cast<unsigned>(tok.length);
    io.out.commit(put_small_line(io.out.reserve(small_line_room),
                                 chunk_value(tok.digits.data(), length)));
    io.out.case_done();
  } else if (tok.length <= max_converted_length) {
    const bool negative = long_value(tok.digits, s);
    print_long_line(io.out, negative, s);
  } else {
    io.diag.report("numeral too long (" + std::to_string(tok.length) +
                       " characters after leading zeros; limit " +
                       std::to_string(max_converted_length) + ") " +
                       textio::quote(head, cut),
                   "numeral " + std::to_string(io.case_number), "numerals too long");
  }
}

// ---- the run -----------------------------------------------------------------

// What the plain numerals of a 64-byte window gave.
struct window_values {
  std::array<std::int64_t, 32> values; // a window holds at most 32 numerals
  unsigned count = 0;
  bool stopped = false; // at a token that is not plain
};

// Values of the plain numerals that end in the 64 bytes from p, which is at
// white space or a token's start: fewer than 32 characters, no control byte,
// white space after them, not the terminator. Moves p past the window's last
// white space, or to the start of the first token not taken: one that is not
// plain, or the one past limit. Tokens are found from the window's marks, not
// one after the other, so their sums overlap.
window_values take_window(const char *&p, unsigned limit) {
  window_values w;
  const textio::byte_classes m = textio::classify_64(p);
  if (m.spaces == 0) {
    w.stopped = true;
    return w;
  }
  const auto last_space = static_cast<unsigned>(63 - std::countl_zero(m.spaces));
  u64 starts = ~m.spaces & (m.spaces << 1 | 1) & ((u64{1} << last_space) - 1);
  // Bit i set where the 16 bytes from i hold no blank: in a window without
  // one, every numeral is summed from one load.
  u64 runs = ~m.blanks;
  for (unsigned shift = 1; shift < 16; shift *= 2) {
    runs &= runs >> shift;
  }
  for (; starts != 0; starts &= starts - 1) {
    const auto first = static_cast<unsigned>(std::countr_zero(starts));
    const auto length = static_cast<unsigned>(std::countr_zero(m.blanks >> first));
    const char *numeral = p + first;
    const bool plain = length < chunk && ((m.spaces >> (first + length)) & 1) != 0 &&
                       !(length == 1 && *numeral == '0');
    if (!plain || w.count == limit) {
      w.stopped = !plain;
      p = numeral;
      return w;
    }
    w.values[w.count++] =
        runs == 0 ? half_value(numeral, length) : chunk_value(numeral, length);
  }
  p += last_space + 1;
  return w;
}

// Converts the plain numerals that lie whole in the bytes held, where they lie,
// and leaves the reader at the first token that is not plain, or at the end of
// the bytes held.
void convert_held_numerals(textio::context &io) {
  // On a terminal each answer is written as soon as its numeral is read.
  const unsigned limit = io.out.interactive() ? 1 : 32;
  const char *p = io.in.cursor();
  for (;;) {
    const window_values w = take_window(p, limit);
    char *at = io.out.reserve(small_line_room * w.count);
    for (unsigned i = 0; i < w.count; ++i) {
      at = put_small_line(at, w.values[i]);
    }
    io.out.commit(at);
    io.out.case_done();
    io.case_number += w.count;
    if (w.stopped) {
      io.in.advance_to(p);
      return;
    }
  }
}

// The next numeral through the reader: one the windows left, which may go on
// past the bytes held or be read in pieces; false at the terminator or the end
// of input.
bool convert_read_numeral(textio::context &io, scratch &s) {
  textio::token t;
  if (!io.in.next(t) || (t.whole && is_terminator(t.text))) {
    return false;
  }
  ++io.case_number;
  if (t.whole) {
    convert(io, held_token(t.text), t.text, false, s);
  } else {
    convert(io, read_spilled_token(io.in, t, s.spill), io.in.long_head(), true, s);
  }
  return true;
}

void filter(textio::context &io) {
  scratch s;
  do {
    convert_held_numerals(io);
  } while (convert_read_numeral(io, s));
}

} // namespace

const textio::program definition{"skewdec", "numeral", filter};

} // namespace skewdec
