// versecheck: per line of three phrases split by "/", up to the line "e/o/i", "Y"
// for 5, 7 and 5 vowel groups (runs of "aeiouy"), else the first phrase to break it.

#include "versecheck/versecheck.hpp"
#include <cstdint>
#include <emmintrin.h> // SSE2, which every x86-64 has
#include <string>
#include <string_view>

namespace versecheck {
namespace {

using u64 = std::uint64_t;

// Bit i for byte i of the 64 from p: a vowel, or a "/" or newline (a phrase's end).
void marks_of(const char *p, u64 &vowels, u64 &ends) {
  vowels = ends = 0;
  for (int k = 0; k < 64; k += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + k));
    const auto is = [&](char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
    const __m128i vowel =
        _mm_or_si128(_mm_or_si128(_mm_or_si128(is('a'), is('e')), is('i')),
                     _mm_or_si128(_mm_or_si128(is('o'), is('u')), is('y')));
    vowels |= u64{static_cast<unsigned>(_mm_movemask_epi8(vowel))} << k;
    ends |= u64{static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(is('/'), is('\n'))))}
            << k;
  }
}

// The vowel groups of a phrase's stretch, from the bits where a group begins.
u64 syl(u64 group_starts) {
  return static_cast<u64>(textio::count_ones(group_starts));
}

// A line that runs past a block of input keeps its counts, length and first bytes.
struct line_state {
  u64 counts[3] = {}; // vowel groups per phrase
  int phrase = 0;     // 0, 1 or 2; "/" in the third phrase only ends a group
  u64 length = 0;     // bytes read in earlier blocks
  std::string head;   // as much as a message quotes

  std::string_view keep(std::string_view bytes) {
    length += bytes.size();
    return head.append(bytes.substr(0, textio::quote_limit - head.size()));
  }
};

// Judges the line ending with tail (missing phrases empty); false at the terminator.
bool end_line(textio::context &io, line_state &line, std::string_view tail) {
  ++io.case_number;
  const std::string_view head = line.length > 0 ? line.keep(tail) : tail;
  if (head == "e/o/i") { // a longer line keeps more than these first bytes
    return false;
  }
  if (line.phrase < 2) [[unlikely]] {
    static constexpr const char *lacking[] = {"no \"/\" in ", "only one \"/\" in "};
    static constexpr const char *taken[] = {" (second and third phrases taken as empty)",
                                            " (third phrase taken as empty)"};
    io.diag.report("lines with fewer than two \"/\"", [&] {
      return std::pair{lacking[line.phrase] +
                           textio::quote(head, line.length > head.size()) +
                           taken[line.phrase],
                       "line " + std::to_string(io.case_number)};
    });
  }
  // The first failing phrase decides: bit k of the index is set when phrase k+1 fails.
  const unsigned failing =
      (line.counts[0] != 5) | (line.counts[1] != 7) << 1 | (line.counts[2] != 5) << 2;
  io.out.put("Y1213121"[failing]);
  io.out.put('\n');
  io.out.case_done();
  line = {};
  return true;
}

// A group begins at each vowel after no vowel; after_vowel carries the last real byte's.
void filter(textio::context &io) {
  line_state line;
  u64 after_vowel = 0;
  while (io.in.refill()) {
    const char *line_start = io.in.cursor(), *end = io.in.end();
    for (const char *p = line_start; p < end; p += 64) {
      u64 vowels = 0, ends = 0;
      marks_of(p, vowels, ends);
      u64 starts = vowels & ~(vowels << 1 | after_vowel);
      after_vowel = vowels >> (end - p > 64 ? 63 : end - 1 - p) & 1;
      for (; ends != 0; ends &= ends - 1) {
        const int at = std::countr_zero(ends);
        const u64 before = (u64{1} << at) - 1;
        line.counts[line.phrase] += syl(starts & before);
        starts &= ~before;
        if (p[at] == '/') {
          line.phrase += line.phrase < 2;
        } else if (!end_line(io, line, {line_start, p + at})) {
          return;
        } else {
          line_start = p + at + 1;
        }
      }
      line.counts[line.phrase] += syl(starts);
    }
    line.keep({line_start, end});
    io.in.advance_to(end);
  }
  if (line.length > 0) { // the last line, without a newline
    end_line(io, line, {});
  }
}

} // namespace

const textio::program definition{"versecheck", "line", filter};

} // namespace versecheck
