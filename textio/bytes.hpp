// Byte classes every reader agrees on, and the little-endian word access the
// 8-byte fast paths are written for.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <emmintrin.h> // SSE2, which every x86-64 has

namespace textio {

// The white space "%d" and "%s" skip: space, tab, newline, vertical tab, form
// feed and carriage return. A table, as the test runs for nearly every byte.
inline constexpr std::array<bool, 256> space_table = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'}) {
    table[c] = true;
  }
  return table;
}();

constexpr bool is_space(char c) {
  return space_table[static_cast<unsigned char>(c)];
}

constexpr bool is_digit(char c) {
  return static_cast<unsigned char>(c) - unsigned{'0'} < 10;
}

// The ones in x: std::popcount is a library call on the baseline x86-64,
// which lacks the instruction.
constexpr int count_ones(std::uint64_t x) {
  x -= x >> 1 & 0x5555555555555555;
  x = (x & 0x3333333333333333) + (x >> 2 & 0x3333333333333333);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0f;
  return static_cast<int>(x * 0x0101010101010101 >> 56);
}

// The word fast paths are written for x86-64's byte order.
static_assert(std::endian::native == std::endian::little);

// Eight bytes from p, the first in the lowest byte.
inline std::uint64_t load_le64(const char *p) {
  std::uint64_t word;
  std::memcpy(&word, p, 8);
  return word;
}

// Stores word at p, its lowest byte first.
inline void store_le64(char *p, std::uint64_t word) {
  std::memcpy(p, &word, 8);
}

// The first byte from p on that is white space or NUL; the caller guarantees
// one (a NUL sentinel), with 16 readable bytes from every position before it.
inline const char *find_space_or_nul(const char *p) {
  for (;; p += 16) {
    // Bytes at most ' ' are the candidates: white space, NUL and rarer controls.
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    auto marks = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(' ')), bytes)));
    for (; marks != 0; marks &= marks - 1) {
      const char *candidate = p + std::countr_zero(marks);
      if (is_space(*candidate) || *candidate == '\0') {
        return candidate;
      }
    }
  }
}

// Classes of the 64 bytes from p, bit i standing for p[i]: a whole window at
// once, so a scan can walk its tokens by bit tricks instead of byte by byte.
struct byte_classes {
  std::uint64_t spaces = 0; // white space
  std::uint64_t blanks = 0; // at most ' ': white space, NUL and other controls
  std::uint64_t digits = 0; // '0' to '9'
  std::uint64_t zeros = 0;  // '0'
  std::uint64_t signs = 0;  // '+' and '-'
  std::uint64_t odd = 0;    // bytes whose lowest bit is set (odd digits among them)
};

inline byte_classes classify_64(const char *p) {
  byte_classes c;
  const auto within = [](__m128i bytes, char low, char high) {
    const __m128i above = _mm_sub_epi8(bytes, _mm_set1_epi8(low));
    const __m128i past =
        _mm_subs_epu8(above, _mm_set1_epi8(static_cast<char>(high - low)));
    return _mm_cmpeq_epi8(past, _mm_setzero_si128());
  };
  const auto bits = [](__m128i marks, int k) {
    return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(marks))}
           << (16 * k);
  };
  for (int k = 0; k < 4; ++k) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * k));
    const __m128i blank = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
    c.spaces |= bits(_mm_or_si128(blank, within(bytes, '\t', '\r')), k);
    c.blanks |= bits(_mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(' ')), bytes), k);
    c.digits |= bits(within(bytes, '0', '9'), k);
    c.zeros |= bits(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('0')), k);
    c.signs |= bits(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('+')),
                                 _mm_cmpeq_epi8(bytes, _mm_set1_epi8('-'))),
                    k);
    c.odd |= bits(_mm_slli_epi16(bytes, 7), k);
  }
  return c;
}

// Where tokens start and end from a place that is not inside a token, in turn:
// a token's first byte, the byte after its last, the next token's first byte
// and so on, found 64 bytes at a time so short tokens cost no branch each. At
// or past `end` there is none: next() returns `end`. The 64 bytes of padding
// after `end` must be readable.
class token_edges {
public:
  token_edges(const char *from, const char *end) : block_(from), end_(end) {
    mark_edges(1);
  }

  const char *next() {
    while (edges_ == 0) {
      if (end_ - block_ <= 64) {
        return end_;
      }
      block_ += 64;
      mark_edges(last_is_space_);
    }
    const char *edge = block_ + std::countr_zero(edges_);
    edges_ &= edges_ - 1;
    return edge;
  }

private:
  void mark_edges(std::uint64_t space_before) {
    const std::uint64_t spaces = classify_64(block_).spaces;
    edges_ = spaces ^ (spaces << 1 | space_before);
    last_is_space_ = spaces >> 63;
  }

  const char *block_;
  const char *end_;
  std::uint64_t edges_ = 0;
  std::uint64_t last_is_space_ = 0;
};

} // namespace textio
