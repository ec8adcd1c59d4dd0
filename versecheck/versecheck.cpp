// versecheck: reads lines of three phrases split by "/", up to the line "e/o/i".
// Counts the vowel groups (runs of "aeiouy") of each phrase and prints, one a
// line, "Y" for 5, 7 and 5 groups, else the first phrase that breaks it: 1, 2, 3.

#include "versecheck/versecheck.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace versecheck {
namespace {

// ---- vowel groups --------------------------------------------------------------

// Exactly the bytes "aeiouy", as a table so the counting loop has no branches.
struct vowel_table {
  bool vowel[256] = {};
  constexpr vowel_table() {
    for (unsigned char c : std::string_view("aeiouy")) {
      vowel[c] = true;
    }
  }
};
constexpr vowel_table vowels;

// Vowel groups that begin in one piece of a phrase. A phrase may arrive in several
// pieces, so `in_group` says whether the piece follows a vowel of the same phrase,
// and on return whether it ends in one. A group begins at each vowel that follows
// a non-vowel, which counts the maximal runs. A piece is at most the reader's
// buffer, so its count fits an int.
int syl(std::string_view piece, bool &in_group) {
  int groups = 0;
  bool previous = in_group;
  for (char c : piece) {
    bool current = vowels.vowel[static_cast<unsigned char>(c)];
    groups += current & !previous;
    previous = current;
  }
  in_group = previous;
  return groups;
}

// ---- one line ------------------------------------------------------------------

constexpr std::string_view terminator = "e/o/i";

// How much of a line's start a message quotes.
constexpr std::size_t quoted_length = 40;

// A line is never held whole, so its length costs no memory.
struct line_state {
  int phrase = 0;                // phrase the next byte belongs to: 0, 1 or 2
  std::int64_t counts[3] = {};   // vowel groups per phrase
  bool in_group = false;         // the last byte of the current phrase was a vowel
  std::uint64_t length = 0;      // bytes so far
  char head[quoted_length] = {}; // the first bytes, to spot the terminator and to quote
};

void keep_head(line_state &line, std::string_view piece) {
  if (line.length < quoted_length) {
    std::size_t room = quoted_length - static_cast<std::size_t>(line.length);
    piece.substr(0, room).copy(line.head + line.length, room);
  }
  line.length += piece.size();
}

// The first "/" ends the first phrase, the second "/" the second; the third
// phrase takes the rest, where a further "/" only ends a vowel group.
void take_piece(line_state &line, std::string_view piece) {
  keep_head(line, piece);
  while (line.phrase < 2) {
    std::size_t slash = piece.find('/');
    if (slash == std::string_view::npos) {
      break;
    }
    line.counts[line.phrase] += syl(piece.substr(0, slash), line.in_group);
    line.in_group = false;
    ++line.phrase;
    piece.remove_prefix(slash + 1);
  }
  line.counts[line.phrase] += syl(piece, line.in_group);
}

bool is_terminator(const line_state &line) {
  return line.length == terminator.size() &&
         std::string_view(line.head, terminator.size()) == terminator;
}

// The first failing phrase decides; all three are counted before.
char verdict(const line_state &line) {
  if (line.counts[0] == 5 && line.counts[1] == 7 && line.counts[2] == 5) {
    return 'Y';
  }
  if (line.counts[0] != 5) {
    return '1';
  }
  return line.counts[1] != 7 ? '2' : '3';
}

std::string quoted_head(const line_state &line) {
  bool cut = line.length > quoted_length;
  std::size_t shown = cut ? quoted_length : static_cast<std::size_t>(line.length);
  return textio::quote(std::string_view(line.head, shown), cut);
}

// Such a line is still judged, its missing phrases counted as empty.
void report_missing_phrases(textio::context &io, const line_state &line) {
  const char *what = line.phrase == 0 ? "no \"/\" in " : "only one \"/\" in ";
  const char *taken = line.phrase == 0 ? " (second and third phrases taken as empty)"
                                       : " (third phrase taken as empty)";
  io.diag.report(what + quoted_head(line) + taken,
                 "line " + std::to_string(io.case_number),
                 "lines with fewer than two \"/\"");
}

void judge(textio::context &io, const line_state &line) {
  if (line.phrase < 2) {
    report_missing_phrases(io, line);
  }
  char *at = io.out.reserve(2);
  at[0] = verdict(line);
  at[1] = '\n';
  io.out.commit(at + 2);
  io.out.case_done();
}

// Input that ends before the terminator ends the run quietly: every line read
// has been judged.
void filter(textio::context &io) {
  line_state line;
  std::string_view piece;
  bool ends_line = false;
  while (io.in.next_line_piece(piece, ends_line)) {
    take_piece(line, piece);
    if (!ends_line) {
      continue;
    }
    ++io.case_number;
    if (is_terminator(line)) {
      break;
    }
    judge(io, line);
    line = line_state{};
  }
}

} // namespace

const textio::program definition{"versecheck", "line", filter};

} // namespace versecheck
