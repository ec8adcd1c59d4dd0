// skewdec: exact values of numerals whose k-th character from the right weighs 2^k - 1.

#include "skewdec/skewdec.hpp"
#include "textio/bytes.hpp"
#include "textio/output.hpp"
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <emmintrin.h> // SSE2, which every x86-64 has
#include <string>
#include <string_view>
#include <vector>

namespace skewdec {
namespace {

using u64 = std::uint64_t;
using i64 = std::int64_t;

constexpr u64 max_converted_length = 100000; // characters after the leading zeros
constexpr int chunk = 32;                    // characters summed at once

// Of the first n <= 32 characters at p, as values v_0 .. v_(n-1) from the left:
// the sum of v_i * 2^(32 - i), and the plain sum. As sum v * (2^k - 1) is
// sum v * 2^k - sum v, they give the value. The 32 bytes from p are read.
inline std::array<i64, 2> sum_chunk(const char *p, int n) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i count = _mm_set1_epi8(static_cast<char>(n));
  const __m128i weights = _mm_setr_epi16(256, 128, 64, 32, 16, 8, 4, 2);
  __m128i pos = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  i64 weighted = 0;
  __m128i sads = zero;
  for (int h = 0; h < 2; ++h, pos = _mm_add_epi8(pos, _mm_set1_epi8(16))) {
    // Each byte as its signed code plus 128, so unsigned; those past n as 0.
    const __m128i keep = _mm_cmpgt_epi8(count, pos);
    const __m128i loaded = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * h));
    const __m128i bytes = _mm_and_si128(keep, _mm_xor_si128(loaded, _mm_set1_epi8(-128)));
    sads = _mm_add_epi64(sads, _mm_sad_epu8(bytes, zero));
    // Lanes adding up to sum b_i * 2^(16 - i): the first 8 bytes shifted by 8.
    const __m128i first = _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weights);
    const __m128i second = _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weights);
    const __m128i lanes = _mm_add_epi32(_mm_slli_epi32(first, 8), second);
    const __m128i pairs = _mm_add_epi32(lanes, _mm_unpackhi_epi64(lanes, lanes));
    weighted = weighted * 65536 +
               _mm_cvtsi128_si32(_mm_add_epi32(pairs, _mm_srli_epi64(pairs, 32)));
  }
  const i64 plain = _mm_cvtsi128_si32(sads) + _mm_extract_epi16(sads, 4); // halves < 2^13
  // Each kept byte was counted 176 more than its value.
  return {weighted - 176 * ((i64{1} << 33) - (i64{1} << (33 - n))), plain - 176 * n};
}

// The numbers below 10^4 as four digits, the first in the lowest byte.
constexpr auto four_digits = [] {
  std::array<std::uint32_t, 10000> table{};
  for (std::uint32_t v = 0; v < table.size(); ++v) {
    table[v] = 0x30303030 | v / 1000 | (v / 100 % 10) << 8 | (v / 10 % 10) << 16 |
               (v % 10) << 24;
  }
  return table;
}();

u64 eight_digits(u64 value) { // value < 10^8
  return four_digits[value / 10000] | u64{four_digits[value % 10000]} << 32;
}

// As "%lld\n" prints value, for |value| < 10^12: at most 14 bytes.
inline char *put_small_line(char *at, i64 value) {
  *at = '-';
  at += value < 0 ? 1 : 0;
  const u64 magnitude = value < 0 ? 0 - static_cast<u64>(value) : static_cast<u64>(value);
  if (magnitude < 100000000) {
    const u64 word = eight_digits(magnitude);
    const int skip = std::countr_zero((word ^ textio::ascii_zeros) | u64{1} << 56) / 8;
    textio::store_le64(at, word >> (8 * skip));
    at += 8 - skip;
  } else {
    const u64 high = four_digits[magnitude / 100000000];
    const int skip = std::countr_zero(high ^ 0x30303030) / 8;
    textio::store_le64(at, high >> (8 * skip));
    textio::store_le64(at + 4 - skip, eight_digits(magnitude % 100000000));
    at += 12 - skip;
  }
  *at = '\n';
  return at + 1;
}

struct scratch {
  std::vector<i64> partial; // per 32 bits, before carries
  std::vector<u64> limbs;   // the magnitude, base 2^64, lowest first
  std::vector<u64> groups;  // its decimal digits, 19 a group, lowest first
  std::string spill;        // the kept characters of a numeral
};

// The magnitude of a numeral into s.limbs, and whether it is negative: chunk c
// from the right adds weighted * 2^(32 c), the plain sums go into place 0.
bool long_value(std::string_view digits, scratch &s) {
  const std::size_t chunks = (digits.size() + chunk - 1) / chunk;
  const char *end = digits.data() + digits.size();
  s.partial.assign((chunks + 2) & ~std::size_t{1}, 0); // a spare place for the sign
  for (std::size_t c = 0; c < chunks; ++c) {
    const int n = c + 1 < chunks ? chunk : static_cast<int>(digits.size() - chunk * c);
    const auto [weighted, plain] = sum_chunk(end - chunk * c - n, n);
    s.partial[c] += weighted >> (chunk - n);
    s.partial[0] -= plain;
  }
  // One carry pass makes it binary; again on the negated places for a negative value.
  for (bool negative = false;; negative = true) {
    s.limbs.assign(s.partial.size() / 2, 0);
    i64 carry = 0;
    for (std::size_t c = 0; c < s.partial.size(); ++c) {
      const i64 place = (negative ? -s.partial[c] : s.partial[c]) + carry;
      s.limbs[c / 2] |= u64{static_cast<std::uint32_t>(place)} << (32 * (c % 2));
      carry = place >> 32;
    }
    if (carry == 0) {
      return negative;
    }
  }
}

__extension__ typedef unsigned __int128 u128;
constexpr u64 ten_to_19 = 10000000000000000000u;
constexpr u64 inverse_of_ten_to_19 = 0xd83c94fb6d2ac34a;

// (rest * 2^64 + limb) / 10^19 for rest < 10^19, the remainder left in rest, by the
// inverse floor((2^128 - 1) / 10^19) - 2^64: as 10^19 has its top bit set, the estimate
// is at most one off either way; the first correction, a coin toss, takes no branch.
u64 divide_step(u64 &rest, u64 limb) {
  const u128 estimate = u128{inverse_of_ten_to_19} * rest + (u128{rest + 1} << 64 | limb);
  u64 quotient = static_cast<u64>(estimate >> 64);
  rest = limb - quotient * ten_to_19;
  const u64 over = 0 - u64{rest > static_cast<u64>(estimate)};
  quotient += over;
  rest += over & ten_to_19;
  if (rest >= ten_to_19) [[unlikely]] {
    ++quotient;
    rest -= ten_to_19;
  }
  return quotient;
}

// The line of a value from its sign and magnitude, by four overlapping divisions by
// 10^19 a pass.
void put_long_line(textio::writer &out, bool negative, scratch &s) {
  s.groups.clear();
  do {
    std::array<u64, 4> rest{};
    for (std::size_t q = s.limbs.size(); q-- > 0;) {
      for (u64 &r : rest) {
        s.limbs[q] = divide_step(r, s.limbs[q]);
      }
    }
    while (!s.limbs.empty() && s.limbs.back() == 0) {
      s.limbs.pop_back();
    }
    s.groups.insert(s.groups.end(), rest.begin(), rest.end());
  } while (!s.limbs.empty());
  while (s.groups.size() > 1 && s.groups.back() == 0) {
    s.groups.pop_back();
  }
  char *at = out.reserve(2 + 19 * s.groups.size());
  *at = '-';
  at = textio::format_unsigned(at + (negative ? 1 : 0), s.groups.back());
  for (std::size_t g = s.groups.size() - 1; g-- > 0; at += 19) {
    const u64 rest = s.groups[g] % 10000000000000000;
    textio::store_le64(at, four_digits[s.groups[g] / 10000000000000000] >> 8);
    textio::store_le64(at + 3, eight_digits(rest / 100000000));
    textio::store_le64(at + 11, eight_digits(rest % 100000000));
  }
  *at = '\n';
  out.commit(at + 1);
  out.case_done();
}

// Leading zeros are only counted, and spill keeps no more than a conversion can use.
void take_piece(u64 &length, std::string_view piece, std::string &spill) {
  const std::size_t zeros = length == 0 ? piece.find_first_not_of('0') : 0;
  piece.remove_prefix(std::min(zeros, piece.size()));
  length += piece.size();
  spill.append(piece.substr(0, max_converted_length - spill.size()));
}

// A numeral's line, or a refusal when it is too long; the reader gives any more pieces.
void convert(textio::context &io, const textio::token &t, scratch &s) {
  u64 length = 0;
  s.spill.clear();
  take_piece(length, t.text, s.spill);
  for (std::string_view piece; io.in.more(piece);) {
    take_piece(length, piece, s.spill);
  }
  s.spill.append(chunk, '0');           // room for the sums' loads
  if (length <= max_converted_length) { // then spill holds it all
    put_long_line(io.out, long_value(std::string_view(s.spill.data(), length), s), s);
  } else {
    io.diag.report("numerals too long", [&] {
      return std::pair{"numeral too long (" + std::to_string(length) +
                           " characters after leading zeros; limit " +
                           std::to_string(max_converted_length) + ") " +
                           textio::quote(io.in, t),
                       "numeral " + std::to_string(io.case_number)};
    });
  }
}

// The fused scan: converts the numerals that lie whole in the bytes held as their
// edges are found, short ones a batch at a time; leaves the reader at the next one.
void convert_held_numerals(textio::context &io, scratch &s) {
  const char *end = io.in.end();
  const unsigned batch = io.out.interactive() ? 1 : 32; // a person waits for each line
  textio::token_edges edges(io.in.cursor(), end);
  const char *first = edges.next();
  const char *last = edges.next();
  for (unsigned count = batch; count == batch;) {
    i64 values[32];
    for (count = 0; count < batch && last - first < chunk && last != end &&
                    !(last - first == 1 && *first == '0');
         ++count) {
      const auto n = static_cast<int>(last - first);
      const auto [weighted, plain] = sum_chunk(first, n);
      values[count] = (weighted >> (chunk - n)) - plain;
      first = edges.next();
      last = edges.next();
    }
    char *at = io.out.reserve(14 * count);
    for (unsigned i = 0; i < count; ++i) {
      at = put_small_line(at, values[i]);
    }
    io.out.commit(at);
    io.out.case_done();
    io.case_number += count;
    io.in.advance_to(first);
    if (last - first >= chunk && last != end) { // a long numeral, held whole
      ++io.case_number;
      convert(io, {std::string_view(first, last), true}, s);
      first = edges.next();
      last = edges.next();
      count = batch;
    }
  }
}

void filter(textio::context &io) {
  scratch s;
  textio::token t;
  convert_held_numerals(io, s);
  while (io.in.next(t) && !(t.whole && t.text == "0")) {
    ++io.case_number;
    convert(io, t, s);
    convert_held_numerals(io, s);
  }
}

} // namespace

const textio::program definition{"skewdec", "numeral", filter};

} // namespace skewdec
