// levelstacks: reads sets of stack heights, each set its stack count and then
// that many heights, until the count 0, and prints per set its number and the
// single-brick moves that bring every stack down to the truncated average.

#include "levelstacks/levelstacks.hpp"

#include "textio/numbers.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace levelstacks {
namespace {

// With fewer than 2^31 stacks of heights within the int range, the total stays
// within 2^62 in magnitude, and the moves (half the summed distances to the
// average, plus less than one per stack) below 2^62 + 2^31: 64 bits hold both.
using wide = std::int64_t;
using u64 = std::uint64_t;

// Bit i of each mask tells of byte i of 64.
struct byte_classes {
  u64 space = 0, digit = 0, minus = 0;
};

#if defined(__SSE2__)
// The bytes of now moved up by n, the last n of earlier coming in first.
template <int n>
__m128i after(__m128i now, __m128i earlier) {
  return _mm_or_si128(_mm_slli_si128(now, n), _mm_srli_si128(earlier, 16 - n));
}

u64 marks(__m128i bytes) {
  return static_cast<unsigned>(_mm_movemask_epi8(bytes));
}
#endif

// Sorts the 64 bytes from p, and sets low[i] to the value of the last four
// digits (or fewer) of the run of digits that ends at byte i.
byte_classes scan(const char *p, std::uint16_t *low) {
  byte_classes c;
#if defined(__SSE2__)
  const auto at_most = [](__m128i x, char limit) { // unsigned, byte by byte
    return _mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8(limit)), x);
  };
  const __m128i zero = _mm_setzero_si128();
  __m128i digits_before = zero, is_digit_before = zero, pairs_before = zero;
  for (int i = 0; i < 64; i += 16) {
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
    const __m128i x = _mm_sub_epi8(b, _mm_set1_epi8('0'));
    const __m128i is_digit = at_most(x, 9);
    c.space |= marks(_mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8(' ')),
                                  at_most(_mm_sub_epi8(b, _mm_set1_epi8('\t')), 4)))
               << i;
    c.digit |= marks(is_digit) << i;
    c.minus |= marks(_mm_cmpeq_epi8(b, _mm_set1_epi8('-'))) << i;
    // Each digit with the one before (bytes below 26 times 10 stay bytes),
    // then with the pair before those: a pair moved up 8 bits, times 25600
    // over 65536, is it times 100.
    const __m128i digits = _mm_and_si128(x, is_digit);
    const __m128i tens =
        _mm_mullo_epi16(after<1>(digits, digits_before), _mm_set1_epi16(10));
    const __m128i pairs = _mm_and_si128(_mm_add_epi8(digits, tens), is_digit);
    const __m128i high =
        _mm_and_si128(after<2>(pairs, pairs_before), after<1>(is_digit, is_digit_before));
    const auto store = [&](int at, __m128i low_pairs, __m128i high_pairs) {
      const __m128i hundreds = _mm_mulhi_epu16(high_pairs, _mm_set1_epi16(25600));
      _mm_storeu_si128(reinterpret_cast<__m128i *>(low + at),
                       _mm_add_epi16(low_pairs, hundreds));
    };
    store(i, _mm_unpacklo_epi8(pairs, zero), _mm_unpacklo_epi8(zero, high));
    store(i + 8, _mm_unpackhi_epi8(pairs, zero), _mm_unpackhi_epi8(zero, high));
    digits_before = digits;
    is_digit_before = is_digit;
    pairs_before = pairs;
  }
#else
  unsigned run = 0;
  for (int i = 0; i < 64; ++i) {
    c.space |= u64{textio::is_space(p[i])} << i;
    c.digit |= u64{textio::is_digit(p[i])} << i;
    c.minus |= u64{p[i] == '-'} << i;
    run = textio::is_digit(p[i]) ? (run * 10 + unsigned(p[i] - '0')) % 10000 : 0;
    low[i] = static_cast<std::uint16_t>(run);
  }
#endif
  return c;
}

[[noreturn]] void stop_at(textio::context &io, const std::string &what) {
  io.diag.stop(what, "set " + std::to_string(io.case_number));
}

// The numbers of the input in order, read ahead of need without asking for
// more input: plain ones (a minus or not, digits, within the int range) from
// the bytes held, 64 at a time; a token that is none, or that reaches the end
// of the bytes held, by the reader. Storage grows only as numbers arrive. The
// reader's padding makes every 64-byte look safe.
class number_queue {
public:
  explicit number_queue(textio::context &io) : io_(io), window_(io.in.cursor()) {}

  const int *data() const {
    return numbers_.data();
  }
  std::size_t held() const {
    return held_;
  }

  // Drops the numbers before from (which becomes 0), then reads on until
  // more than want are held, and some more if they are at hand; false when
  // the input ends first. A token that is no int stops the run, naming what
  // it stood for: a set's count or a height.
  bool read(std::size_t &from, std::size_t want) {
    if (from > 0) {
      std::memmove(numbers_.data(), numbers_.data() + from, (held_ - from) * sizeof(int));
      held_ -= from;
      from = 0;
    }
    for (int windows = 0; held_ < want || (windows < 16 && !stopped_); ++windows) {
      if (numbers_.size() < held_ + 64) {
        numbers_.resize(2 * numbers_.size() + 1024);
      }
      if (!stopped_) {
        lex_window();
      } else if (!read_carefully(held_ == 0 ? "count" : "height")) {
        return false;
      }
    }
    return true;
  }

private:
  // Takes the numbers that end in the 64 bytes from window_, which starts at
  // a token or after white space, up to a token that is none.
  void lex_window() {
    alignas(16) std::uint16_t low[16 + 64];
    std::memset(low, 0, 16 * sizeof low[0]); // read, and multiplied by 0, near the start
    const byte_classes c = scan(window_, low + 16);
    const u64 after_space = c.space << 1 | 1;
    const u64 starts = ~c.space & after_space;
    const u64 minus_start = c.minus & starts;
    const u64 junk =
        (~c.space & ~c.digit & ~minus_start) | (minus_start & ~(c.digit >> 1));
    u64 ends =
        c.space & ~after_space & (junk ^ (junk - 1)); // none from the first junk on
    // Bit i of two, four and eight is set when the bytes up to i are digits;
    // the marks after them sit at the white space after a number.
    const u64 two = c.digit & c.digit << 1, four = two & two << 2,
              eight = four & four << 4;
    const u64 five_or_more = (four & c.digit << 4) << 1;
    const u64 nine_or_more = (eight & c.digit << 8) << 1;
    const u64 eleven_or_more = (eight & two << 8 & c.digit << 10) << 1;
    u64 negative = minus_start | (minus_start << 1 & c.digit);
    negative |= negative << 2 & two;
    negative |= negative << 4 & four;
    negative = (negative | (negative << 8 & eight)) << 1;
    const u64 later =
        ends == 0 ? starts : starts & ~u64{0} << (63 - std::countl_zero(ends));
    const int next = later == 0 ? 64 : std::countr_zero(later);
    // Long numbers and minus signs are rare in some inputs and common in
    // others: a branch on each pays off only where they are rare.
    const auto take = [&]<bool surely_long, bool any_negative>() {
      for (; ends != 0; ends &= ends - 1) {
        const auto end = static_cast<unsigned>(std::countr_zero(ends));
        const auto minus =
            static_cast<std::uint32_t>(any_negative && (negative >> end & 1));
        u64 magnitude = low[15 + end];
        if (surely_long || (five_or_more >> end & 1) != 0) {
          magnitude += 10000 * u64{low[11 + end]} * (five_or_more >> end & 1) +
                       100000000 * u64{low[7 + end]} * (nine_or_more >> end & 1);
          if ((eleven_or_more >> end & 1) != 0 || magnitude > u64{2147483647} + minus) {
            return 64 - std::countl_zero(c.space & ((u64{1} << end) - 1));
          }
        }
        const auto value = (static_cast<std::uint32_t>(magnitude) ^ (0 - minus)) + minus;
        numbers_[held_++] = static_cast<int>(value);
      }
      return next;
    };
    u64 long_ends = five_or_more & ends;
    long_ends &= long_ends - 1;
    const bool many_long = (long_ends & (long_ends - 1)) != 0; // more than two
    const int stop = many_long ? (negative != 0 ? take.operator()<true, true>()
                                                : take.operator()<true, false>())
                               : (negative != 0 ? take.operator()<false, true>()
                                                : take.operator()<false, false>());
    stopped_ = stop != next || next == 0;
    window_ += stop;
  }

  [[gnu::noinline]] bool read_carefully(const char *meaning) {
    io_.in.advance_to(window_);
    textio::token t;
    if (!io_.in.next(t)) {
      return false;
    }
    int value = 0;
    switch (textio::integer_value(io_.in, t, value)) {
    case textio::parsed::ok:
      numbers_[held_++] = value;
      window_ = io_.in.cursor();
      stopped_ = false;
      return true;
    case textio::parsed::out_of_range:
      stop_at(io_, std::string(meaning) + " out of range " + textio::quote(io_.in, t));
    default:
      stop_at(io_, "not an integer " + textio::quote(io_.in, t));
    }
  }

  textio::context &io_;
  const char *window_;   // where lexing goes on
  bool stopped_ = false; // at a token left to the reader
  std::vector<int> numbers_;
  std::size_t held_ = 0;
};

// The bricks standing above the average: each is moved once. The average of
// ints is an int, and a height's distance above it fits 32 unsigned bits. A
// set of up to 8 stacks is counted without a branch per stack: 8 heights are
// read (the queue has room past its last number), those past it masked out.
wide moves_of(const int *heights, std::size_t count) {
#if defined(__SSE2__)
  if (count <= 8) {
    const auto sum = [](__m128i a, __m128i a_high, __m128i b, __m128i b_high) {
      __m128i s = _mm_add_epi64(
          _mm_add_epi64(_mm_unpacklo_epi32(a, a_high), _mm_unpackhi_epi32(a, a_high)),
          _mm_add_epi64(_mm_unpacklo_epi32(b, b_high), _mm_unpackhi_epi32(b, b_high)));
      wide result = 0;
      _mm_storel_epi64(reinterpret_cast<__m128i *>(&result),
                       _mm_add_epi64(s, _mm_unpackhi_epi64(s, s)));
      return result;
    };
    const __m128i stacks = _mm_set1_epi32(static_cast<int>(count));
    const __m128i in_first = _mm_cmpgt_epi32(stacks, _mm_setr_epi32(0, 1, 2, 3));
    const __m128i in_second = _mm_cmpgt_epi32(stacks, _mm_setr_epi32(4, 5, 6, 7));
    const __m128i first = _mm_and_si128(
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(heights)), in_first);
    const __m128i second = _mm_and_si128(
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(heights + 4)), in_second);
    const wide total =
        sum(first, _mm_srai_epi32(first, 31), second, _mm_srai_epi32(second, 31));
    const __m128i average = _mm_set1_epi32(static_cast<int>(total / wide(count)));
    const auto above = [average](__m128i height, __m128i in_set) {
      const __m128i higher = _mm_cmpgt_epi32(height, average);
      const __m128i top =
          _mm_or_si128(_mm_and_si128(higher, height), _mm_andnot_si128(higher, average));
      return _mm_and_si128(_mm_sub_epi32(top, average), in_set);
    };
    const __m128i zero = _mm_setzero_si128();
    return sum(above(first, in_first), zero, above(second, in_second), zero);
  }
#endif
  wide total = 0;
  for (std::size_t i = 0; i < count; ++i) {
    total += heights[i];
  }
  const auto average = static_cast<int>(total / static_cast<wide>(count));
  u64 moves = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int top = heights[i] > average ? heights[i] : average;
    moves += static_cast<std::uint32_t>(top) - static_cast<std::uint32_t>(average);
  }
  return static_cast<wide>(moves);
}

// The set number as text, counted up from one answer to the next, so that
// only its last digits change: up to 8 digits in one word, the last in its
// lowest byte; past that, formatted.
class set_number {
public:
  char *write_next(char *at) {
    if (++value_ > 99999999) {
      return textio::format_unsigned(at, value_);
    }
    textio::store_le64(at, __builtin_bswap64(digits_) >> (64 - 8 * length_));
    at += length_;
    const int nines = std::countr_zero(digits_ ^ 0x3939393939393939) & ~7; // in bits
    if (nines < 64) {
      const u64 low = (u64{1} << nines) - 1;
      digits_ = ((digits_ & ~low) | (zeros & low)) + (u64{1} << nines);
      length_ += static_cast<unsigned>(nines) == 8 * length_;
    }
    return at;
  }

private:
  static constexpr u64 zeros = 0x3030303030303030;
  u64 digits_ = zeros + 1;
  unsigned length_ = 1;
  u64 value_ = 0; // the sets written
};

// Writes the answers of the next sets; a batch at a time, or one at a time on
// a terminal.
void print_sets(textio::writer &out, set_number &set, const wide *moves,
                std::size_t sets) {
  static constexpr std::string_view head = "Set #";
  static constexpr std::string_view middle = "\nThe minimum number of moves is ";
  constexpr std::size_t room = head.size() + 20 + middle.size() + 20 + 3;
  const std::size_t per_flush = out.interactive() ? 1 : sets;
  for (std::size_t first = 0; first < sets; first += per_flush) {
    char *at = out.reserve(per_flush * room);
    for (std::size_t i = first; i < first + per_flush; ++i) {
      std::memcpy(at, head.data(), head.size());
      at = set.write_next(at + head.size());
      std::memcpy(at, middle.data(), middle.size());
      at = textio::format_unsigned(at + middle.size(), static_cast<u64>(moves[i]));
      std::memcpy(at, ".\n\n", 3);
      at += 3;
    }
    out.commit(at);
    out.case_done();
  }
}

// Sets are counted in batches of the whole sets held, then answered, so that
// no answer waits on a set still being counted; answers are written before
// more input is asked for.
void filter(textio::context &io) {
  constexpr std::size_t batch = 64;
  number_queue numbers(io);
  set_number number;
  std::size_t from = 0; // the next set's count
  for (io.case_number = 1;;) {
    const int *held = numbers.data();
    const std::size_t end = numbers.held();
    wide moves[batch];
    std::size_t sets = 0, want = 1;
    for (; sets < batch && from < end; ++sets) {
      const int count = held[from];
      const std::size_t stacks = count < 0 ? 0 : static_cast<std::size_t>(count);
      if (count == 0 || end - from <= stacks) {
        want = count == 0 ? 0 : stacks + 1;
        break;
      }
      moves[sets] = stacks == 0 ? 0 : moves_of(held + from + 1, stacks);
      from += stacks + 1;
    }
    print_sets(io.out, number, moves, sets);
    io.case_number += sets;
    if (want == 0) {
      return;
    }
    if (sets < batch && !numbers.read(from, want)) {
      if (numbers.held() == 0) {
        return;
      }
      stop_at(io, "input ended inside a set");
    }
  }
}

} // namespace

const textio::program definition{"levelstacks", "set", filter};

} // namespace levelstacks
