// versecheck: reads lines of three phrases split by "/", up to the line "e/o/i".
// Counts the vowel groups (runs of "aeiouy") of each phrase and prints, one a
// line, "Y" for 5, 7 and 5 groups, else the first phrase that breaks it: 1, 2, 3.

#include "versecheck/versecheck.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace versecheck {
namespace {

using u64 = std::uint64_t;

using textio::count_ones;

constexpr bool is_vowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// ---- 64 bytes at a time --------------------------------------------------------

// Bit i of each mask stands for byte i of a 64-byte stretch.
struct marks {
  u64 vowels;
  u64 ends; // "/" and newline: where a phrase or a line may end
};

// The marks of the 64 bytes at p. The reader's zero padding after its bytes
// marks nothing, so a stretch may run past them.
marks marks_of(const char *p) {
  marks m{0, 0};
#if defined(__SSE2__)
  for (int k = 0; k < 4; ++k) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * k));
    const auto is = [&](char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
    const __m128i vowels =
        _mm_or_si128(_mm_or_si128(_mm_or_si128(is('a'), is('e')), is('i')),
                     _mm_or_si128(_mm_or_si128(is('o'), is('u')), is('y')));
    const __m128i ends = _mm_or_si128(is('/'), is('\n'));
    m.vowels |= u64{static_cast<unsigned>(_mm_movemask_epi8(vowels))} << (16 * k);
    m.ends |= u64{static_cast<unsigned>(_mm_movemask_epi8(ends))} << (16 * k);
  }
#else
  for (unsigned i = 0; i < 64; ++i) {
    m.vowels |= u64{is_vowel(p[i])} << i;
    m.ends |= u64{p[i] == '/' || p[i] == '\n'} << i;
  }
#endif
  return m;
}

// ---- one line ------------------------------------------------------------------

constexpr std::string_view terminator = "e/o/i";
constexpr std::size_t head_kept = 40; // as much as a message quotes

// A line is never held whole: a line that runs past a block of input keeps its
// counts, its length so far and its first bytes.
struct line_state {
  u64 counts[3] = {}; // vowel groups per phrase
  int phrase = 0;     // 0, 1 or 2; "/" in the third phrase only ends a group
  u64 length = 0;     // bytes read in earlier blocks
  char head[head_kept];
};

void keep_head(line_state &line, std::string_view bytes) {
  if (line.length < head_kept) {
    bytes.substr(0, head_kept - line.length).copy(line.head + line.length, head_kept);
  }
  line.length += bytes.size();
}

// The first bytes of a line that ends with tail (all of it when it lies in one
// block), and its length.
std::string_view head_of(line_state &line, std::string_view tail, u64 &length) {
  if (line.length == 0) {
    length = tail.size();
    return tail;
  }
  keep_head(line, tail);
  length = line.length;
  return {line.head, static_cast<std::size_t>(std::min<u64>(length, head_kept))};
}

// Such a line is still judged, its missing phrases counted as empty.
void report_missing_phrases(textio::context &io, int phrase, std::string_view head,
                            u64 length) {
  const char *what = phrase == 0 ? "no \"/\" in " : "only one \"/\" in ";
  const char *taken = phrase == 0 ? " (second and third phrases taken as empty)"
                                  : " (third phrase taken as empty)";
  io.diag.report(what + textio::quote(head, length > head.size()) + taken,
                 "line " + std::to_string(io.case_number),
                 "lines with fewer than two \"/\"");
}

// The first failing phrase decides: bit k of the index is set when phrase k+1
// fails.
char verdict(const u64 (&counts)[3]) {
  unsigned failing = (counts[0] != 5) | (counts[1] != 7) << 1 | (counts[2] != 5) << 2;
  return "Y1213121"[failing];
}

// Judges the line that ends with tail; false at the terminator.
bool end_line(textio::context &io, line_state &line, std::string_view tail) {
  ++io.case_number;
  u64 length = 0;
  std::string_view head = head_of(line, tail, length);
  if (length == terminator.size() && head == terminator) {
    return false;
  }
  if (line.phrase < 2) [[unlikely]] {
    report_missing_phrases(io, line.phrase, head, length);
  }
  char *at = io.out.reserve(2);
  at[0] = verdict(line.counts);
  at[1] = '\n';
  io.out.commit(at + 2);
  io.out.case_done();
  line.counts[0] = line.counts[1] = line.counts[2] = 0;
  line.phrase = 0;
  line.length = 0;
  return true;
}

// A vowel group begins at each vowel that does not follow one; after_vowel
// carries the last byte's class from stretch to stretch and block to block.
// False at the terminator.
bool scan_block(textio::context &io, line_state &line, const char *first, const char *end,
                u64 &after_vowel) {
  const char *line_start = first;
  for (const char *p = first; p < end; p += 64) {
    const marks m = marks_of(p);
    u64 starts = m.vowels & ~(m.vowels << 1 | after_vowel);
    after_vowel = m.vowels >> 63;
    for (u64 ends = m.ends; ends != 0; ends &= ends - 1) {
      const int at = std::countr_zero(ends);
      const u64 before = (u64{1} << at) - 1;
      line.counts[line.phrase] += static_cast<u64>(count_ones(starts & before));
      starts &= ~before;
      if (p[at] == '/') {
        line.phrase += line.phrase < 2;
      } else if (end_line(io, line, {line_start, p + at})) {
        line_start = p + at + 1;
      } else {
        return false;
      }
    }
    line.counts[line.phrase] += static_cast<u64>(count_ones(starts));
  }
  after_vowel = is_vowel(end[-1]);
  keep_head(line, {line_start, end});
  return true;
}

// Input that ends before the terminator ends the run quietly: every line read
// has been judged, a last one without a newline too.
void filter(textio::context &io) {
  line_state line;
  u64 after_vowel = 0;
  while (io.in.refill()) {
    const char *end = io.in.end();
    if (!scan_block(io, line, io.in.cursor(), end, after_vowel)) {
      return;
    }
    io.in.advance_to(end);
  }
  if (line.length > 0) {
    end_line(io, line, {});
  }
}

} // namespace

const textio::program definition{"versecheck", "line", filter};

} // namespace versecheck
