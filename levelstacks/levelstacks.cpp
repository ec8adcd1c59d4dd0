// levelstacks: per set of stack heights (a count, then that many heights; the
// count 0 ends), the single-brick moves down to the truncated average.

#include "levelstacks/levelstacks.hpp"
#include "textio/numbers.hpp"
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <emmintrin.h> // SSE2, which every x86-64 has
#include <string>
#include <string_view>
#include <vector>

namespace levelstacks {
namespace {

using u64 = std::uint64_t;

[[noreturn]] void stop_at(textio::context &io, const std::string &what) {
  io.diag.stop(what, "set " + std::to_string(io.case_number));
}

// The bytes of now moved up by n, the last n of before coming in first.
template <int n>
__m128i after(__m128i now, __m128i before) {
  return _mm_or_si128(_mm_slli_si128(now, n), _mm_srli_si128(before, 16 - n));
}

// low[i]: the value of the last four digits (or fewer) of the run of digits
// that ends at byte i of the 64 from p.
void run_values(const char *p, std::uint16_t *low) {
  const __m128i zero = _mm_setzero_si128(), hundred = _mm_set1_epi16(100);
  __m128i digits_before = zero, is_digit_before = zero, pairs_before = zero;
  for (int i = 0; i < 64; i += 16) {
    const __m128i x = _mm_sub_epi8(
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)), _mm_set1_epi8('0'));
    const __m128i is_digit = _mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8(9)), x);
    const __m128i digits = _mm_and_si128(x, is_digit);
    // A digit and ten times the one before stay a byte; so does each pair.
    const __m128i tens =
        _mm_mullo_epi16(after<1>(digits, digits_before), _mm_set1_epi16(10));
    const __m128i pairs = _mm_and_si128(_mm_add_epi8(digits, tens), is_digit);
    const __m128i high =
        _mm_and_si128(after<2>(pairs, pairs_before), after<1>(is_digit, is_digit_before));
    _mm_storeu_si128(
        reinterpret_cast<__m128i *>(low + i),
        _mm_add_epi16(_mm_unpacklo_epi8(pairs, zero),
                      _mm_mullo_epi16(_mm_unpacklo_epi8(high, zero), hundred)));
    _mm_storeu_si128(
        reinterpret_cast<__m128i *>(low + i + 8),
        _mm_add_epi16(_mm_unpackhi_epi8(pairs, zero),
                      _mm_mullo_epi16(_mm_unpackhi_epi8(high, zero), hundred)));
    digits_before = digits;
    is_digit_before = is_digit;
    pairs_before = pairs;
  }
}

// Takes the numbers ending in the 64 bytes from p (not inside a token) up to one that is
// no plain int, and moves p on; false when p stays, at a token left to the reader.
bool lex_window(const char *&p, int *&to) {
  const textio::byte_classes c = textio::classify_64(p);
  u64 starts = ~c.spaces & (c.spaces << 1 | 1);
  const u64 sign = c.signs & starts;
  const u64 junk = ~(c.spaces | c.digits | sign) | (sign & ~(c.digits >> 1));
  u64 ends = c.spaces & ~(c.spaces << 1 | 1) & (junk ^ (junk - 1));
  const u64 pairs = c.digits & c.digits << 1;
  const bool any_long = (pairs & pairs << 2 & c.digits << 4) != 0; // 5 digits or more
  std::uint16_t low[8 + 64] = {}; // byte i's at low[8 + i]
  run_values(p, low + 8);
  // Long numbers are rare in some inputs and common in others.
  const auto take = [&]<bool long_ones>() {
    for (; ends != 0; ends &= ends - 1, starts &= starts - 1) {
      const int first = __builtin_ctzll(starts), last = __builtin_ctzll(ends) + 7;
      const unsigned has_sign = sign >> first & 1, minus = has_sign & (p[first] == '-');
      u64 magnitude = low[last];
      if (long_ones) {
        const auto length = static_cast<unsigned>(last - 7 - first) - has_sign;
        magnitude += 10000 * u64{low[last - 4]} * (length > 4) +
                     100000000 * u64{low[last - 8]} * (length > 8);
        if (length > 10 || magnitude > u64{2147483647} + minus) {
          return first;
        }
      }
      *to++ = // negated, when minus, without a branch
          static_cast<int>((static_cast<std::uint32_t>(magnitude) ^ (0 - minus)) + minus);
    }
    return starts == 0 ? 64 : std::countr_zero(starts);
  };
  const int next = any_long ? take.operator()<true>() : take.operator()<false>();
  p += next;
  return next > 0;
}

// The numbers in order, lexed ahead from the bytes held; the rest through the reader.
struct number_queue {
  textio::context &io;
  std::vector<int> values{}; // [used, held) not yet taken
  std::size_t used = 0, held = 0;

  // Reads on until want numbers are held; false when the input ends first.
  bool read(std::size_t want) {
    while (held - used < want) {
      if (values.size() < held + 32 * 16) { // room for 16 windows of at most 32 numbers
        values.erase(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(used));
        held -= used;
        used = 0;
        values.resize(std::max(2 * values.size(), held + 32 * 16)); // a big set: doubled
      }
      const char *p = io.in.cursor();
      int *to = values.data() + held;
      for (int windows = 0; windows < 16 && lex_window(p, to); ++windows) {
      }
      io.in.advance_to(p);
      const std::size_t before = held;
      held = static_cast<std::size_t>(to - values.data());
      if (held == before && !read_carefully(held == used ? "count" : "height")) {
        return false;
      }
    }
    return true;
  }

  // A token that is no int stops the run, naming what it stands for.
  [[gnu::noinline]] bool read_carefully(const char *meaning) {
    textio::token t;
    if (!io.in.next(t)) {
      return false;
    }
    switch (textio::integer_value(io.in, t, values[held])) {
    case textio::parsed::ok:
      ++held;
      return true;
    case textio::parsed::out_of_range:
      stop_at(io, std::string(meaning) + " out of range " + textio::quote(io.in, t));
    default:
      stop_at(io, "not an integer " + textio::quote(io.in, t));
    }
  }
};

// The bricks above the average, each moved once: with fewer than 2^31 int
// heights the total fits 64 bits, and a distance above the average 32.
u64 moves_of(const int *heights, std::size_t count) {
  std::int64_t total = 0;
  for (std::size_t i = 0; i < count; ++i) {
    total += heights[i];
  }
  const auto average = static_cast<int>(total / static_cast<std::int64_t>(count));
  u64 moves = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int top = heights[i] > average ? heights[i] : average;
    moves += static_cast<std::uint32_t>(top) - static_cast<std::uint32_t>(average);
  }
  return moves;
}

void print_set(textio::writer &out, u64 set, u64 moves) {
  char *at = out.reserve(5 + 20 + 32 + 20 + 3); // texts and two 20-digit numbers
  const auto text = [&at](std::string_view part) {
    std::memcpy(at, part.data(), part.size());
    at += part.size();
  };
  text("Set #");
  at = textio::format_unsigned(at, set);
  text("\nThe minimum number of moves is ");
  at = textio::format_unsigned(at, moves);
  text(".\n\n");
  out.commit(at);
  out.case_done();
}

void filter(textio::context &io) {
  number_queue numbers{io};
  for (io.case_number = 1;; ++io.case_number) {
    if (!numbers.read(1) || numbers.values[numbers.used] == 0) {
      return;
    }
    const int count = numbers.values[numbers.used];
    const std::size_t stacks = count < 0 ? 0 : static_cast<std::size_t>(count);
    if (!numbers.read(stacks + 1)) {
      stop_at(io, "input ended inside a set");
    }
    const int *heights = numbers.values.data() + numbers.used + 1;
    print_set(io.out, io.case_number, stacks == 0 ? 0 : moves_of(heights, stacks));
    numbers.used += stacks + 1;
  }
}

} // namespace

const textio::program definition{"levelstacks", "set", filter};

} // namespace levelstacks
