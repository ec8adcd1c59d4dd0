// wordlcs: reads pairs of word texts, each text ended by a lone "#", and prints for
// every pair one longest common subsequence of their words, words separated by
// single blanks; where an up and a left step tie, the walk back goes up.

#include "wordlcs/wordlcs.hpp"

#include "textio/bytes.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace wordlcs {
namespace {

// Cases with more word pairs (first-text words times second-text words) are refused.
constexpr uint64_t max_word_pairs = 400000000;

// key_of loads words eight bytes at a time: every word it is given is followed
// by at least this many readable bytes (the reader's padding, or NULs we add).
constexpr size_t token_padding = 8;

bool is_separator(std::string_view token) {
  return token.size() == 1 && token[0] == '#';
}

// ---- reading a text ------------------------------------------------------------

// The first white-space or NUL byte from p on, eight bytes at a time; the
// reader's sentinel and padding bound the loads. Only bytes below 0x21 can be
// either, and the cheap test flags exactly those in the lowest flagged byte (a
// false flag, from the borrow, can only stand above a true one); each flag is
// checked before it is taken.
const char *word_end(const char *p) {
  constexpr uint64_t ones = 0x0101010101010101;
  for (;;) {
    const uint64_t chunk = textio::load_le64(p);
    const uint64_t low = (chunk - 0x21 * ones) & ~chunk & (0x80 * ones);
    if (low == 0) {
      p += 8;
      continue;
    }
    p += std::countr_zero(low) / 8;
    if (*p == '\0' || textio::is_space(*p)) {
      return p;
    }
    ++p;
  }
}

enum class word_read { taken, separator, input_ended };

// The road for a word the held bytes do not show whole: one that holds a NUL,
// runs past the bytes read so far or is handed out in pieces.
template <class TakeWord, class TakeLongWord>
[[gnu::noinline]] word_read read_word_carefully(textio::reader &in, TakeWord &take_word,
                                                TakeLongWord &take_long_word) {
  textio::token t;
  if (!in.next(t)) {
    return word_read::input_ended;
  }
  if (!t.whole) {
    take_long_word(t);
    return word_read::taken;
  }
  if (is_separator(t.text)) {
    return word_read::separator;
  }
  take_word(t.text);
  return word_read::taken;
}

// Reads one text up to its lone "#", in place on the reader's bytes; false
// when the input ends first. take_word gets each word that lies whole in the
// buffer, take_long_word each one handed out in pieces, and must read it to
// its end.
template <class TakeWord, class TakeLongWord>
bool read_text(textio::reader &in, TakeWord take_word, TakeLongWord take_long_word) {
  const char *p = in.cursor();
  for (;;) {
    while (textio::is_space(*p)) {
      ++p;
    }
    const char *end = word_end(p);
    if (*end == '\0') { // the sentinel, or a NUL inside the word
      in.advance_to(p);
      const word_read got = read_word_carefully(in, take_word, take_long_word);
      if (got != word_read::taken) {
        return got == word_read::separator;
      }
      p = in.cursor();
      continue;
    }
    const std::string_view word(p, static_cast<size_t>(end - p));
    p = end;
    if (is_separator(word)) {
      in.advance_to(p);
      return true;
    }
    take_word(word);
  }
}

void skip_long_word(textio::reader &in) {
  char ignored = 0;
  in.skip_rest(ignored);
}

// A word handed out in pieces, gathered into bytes while it has at most limit
// bytes; false, the rest skipped, once it has more.
bool gather_at_most(textio::reader &in, const textio::token &t, size_t limit,
                    std::string &bytes) {
  bytes.clear();
  for (std::string_view piece = t.text;;) {
    if (piece.size() > limit - bytes.size()) {
      skip_long_word(in);
      return false;
    }
    bytes.append(piece);
    if (!in.more(piece)) {
      return true;
    }
  }
}

// ---- the words of a case -----------------------------------------------------

// Words are interned per case: each distinct word of the first text gets an id
// from 1 on, and a second-text word is the id of the equal first-text word, or
// 0, which stands for every word the first text lacks.
constexpr uint32_t absent_word = 0;

// A word's first eight bytes as one number (the bytes beyond its end zero), and
// a hash of all of it. Words of at most eight bytes are told apart by their
// length and head alone, and are printed from the head.
struct word_key {
  uint64_t head;
  uint64_t hash;
};

struct word_entry {
  word_key key;
  size_t length;
  size_t start; // of a longer word: offset of its bytes in long_word_bytes
};

constexpr size_t short_word = 8;

// The first `count` (at most eight) of the eight bytes at p, in memory order.
uint64_t load_head(const char *p, size_t count) {
  uint64_t chunk;
  std::memcpy(&chunk, p, 8);
  if (count >= 8) {
    return chunk;
  }
  if constexpr (std::endian::native == std::endian::little) {
    return chunk & ((uint64_t{1} << (8 * count)) - 1);
  } else {
    return chunk & ~(~uint64_t{0} >> (8 * count));
  }
}

uint64_t mix(uint64_t h) {
  h *= 0x9fb21c651e98df25;
  return h ^ (h >> 29);
}

// word is followed by token_padding readable bytes.
word_key key_of(std::string_view word) {
  const size_t size = word.size();
  word_key key{load_head(word.data(), size), 0};
  uint64_t h = mix(0x243f6a8885a308d3 ^ size ^ key.head);
  for (size_t at = short_word; at < size; at += 8) {
    h = mix(h ^ load_head(word.data() + at, size - at));
  }
  key.hash = mix(h);
  return key;
}

// Open addressing, linear probing. A slot belongs to the current case only when
// its stamp is the case's, so a new case starts with an empty table at no cost.
struct slot {
  uint32_t stamp;
  uint32_t id;
  uint64_t head;
};

// ---- the length table as bit rows --------------------------------------------

// Bit-parallel LCS (Allison and Dix; Hyyro's update V' = (V + (V & M)) | (V & ~M)).
// The table is kept for one text along the rows and the other along the
// columns, whichever needs fewer machine words. Bit c-1 of row r is 1 when
// L(r, c) == L(r, c-1), so L(r, c) is c minus the ones among the row's first c
// bits. Row 0 is all ones: its lengths are 0.
struct bit_table {
  bool rows_are_first; // rows stand for words of the first text
  size_t row_count;    // rows 1..row_count hold the words; row 0 is the empty prefix
  size_t width;        // machine words per row
  std::vector<uint64_t> bits;
};

// std::popcount becomes a library call on a baseline build; this stays inline.
uint64_t count_ones(uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555;
  x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0f;
  return (x * 0x0101010101010101) >> 56;
}

// Rows of at most two machine words (at most 128 columns: the ordinary case)
// get the match mask of every word built at once, indexed by id.
constexpr size_t widest_row_with_masks_by_id = 2;

// Wider rows: where each word of the column text stands, so a row's match mask
// is built from the positions of its word only.
constexpr uint32_t no_column = UINT32_MAX;
constexpr uint32_t zero_mask = 0;        // the mask of a word in no column
constexpr uint32_t no_mask = UINT32_MAX; // built afresh for each row it matches

struct column_word {
  uint32_t first; // first column holding it (0-based), or no_column
  uint32_t count; // columns holding it
  uint32_t mask;  // index of its prebuilt mask, zero_mask or no_mask
};

void set_bit(uint64_t *mask, size_t c) {
  mask[c / 64] |= uint64_t{1} << (c % 64);
}

// ---- trace-back ----------------------------------------------------------------

// A position (i, j) of the walk with L there and one step back across the rows,
// both kept up to date as it moves: a step along a row costs one bit, a step
// across the rows one prefix count, and there are at most row_count of those.
struct walk_position {
  size_t r, c;
  uint64_t here;   // L(r, c)
  uint64_t across; // L(r-1, c)
};

// ---- one run -------------------------------------------------------------------

// Everything a run keeps from case to case; storage keeps its capacity.
class session {
public:
  // Each reads one text up to its lone "#" and counts its words; false when the
  // input ends first.
  bool read_first_text(textio::reader &in, uint64_t &count);
  bool read_second_text(textio::reader &in, uint64_t room, uint64_t &count);

  // m and n count the rows and columns in use, the empty prefixes included.
  void test(textio::writer &out, uint64_t m, uint64_t n);

  void begin_case();

private:
  // the words of a case
  std::string_view long_word_text(uint32_t id) const;
  bool same_long_word(uint32_t id, std::string_view word) const;
  bool holds(const slot &s, std::string_view word, const word_key &key) const;
  size_t find_slot(std::string_view word, const word_key &key) const;
  void grow_table();
  uint32_t add_word(size_t at, const word_key &key, size_t length, size_t start);
  uint32_t intern(std::string_view word);
  uint32_t intern_long(textio::reader &in, const textio::token &t);
  uint32_t look_up(std::string_view word) const;
  uint32_t look_up_long(textio::reader &in, const textio::token &t);
  void add_first_word(std::string_view word, uint64_t count);
  void add_long_first_word(textio::reader &in, const textio::token &t, uint64_t count);
  void add_second_word(std::string_view word, uint64_t room, uint64_t count);
  void add_long_second_word(textio::reader &in, const textio::token &t, uint64_t room,
                            uint64_t count);

  // the length table
  const uint64_t *row_bits(size_t r) const;
  uint64_t grows(size_t r, size_t c) const;
  uint64_t prefix_length(size_t r, size_t c) const;
  void index_columns_by_id(const std::vector<uint32_t> &column_text);
  bool gets_own_mask(uint32_t count) const;
  void index_columns(const std::vector<uint32_t> &column_text);
  void mark_columns(uint32_t id, uint64_t bit_value);
  void step_row(const uint64_t *above, const uint64_t *match, uint64_t *row) const;
  void fill_row(size_t r, uint32_t id);
  void fill_table(const std::vector<uint32_t> &row_text,
                  const std::vector<uint32_t> &column_text);

  // trace-back
  void step_along(walk_position &p) const;
  void step_across(walk_position &p) const;
  uint64_t length_up(const walk_position &p) const;
  uint64_t length_left(const walk_position &p) const;
  void go_up(walk_position &p) const;
  void go_left(walk_position &p) const;
  void p_lcs(size_t i, size_t j);

  void print_answer(textio::writer &out) const;

  std::string long_word_bytes;
  std::vector<word_entry> words = std::vector<word_entry>(1); // by id; entry 0 unused
  size_t longest_word = 0;      // bytes in the case's longest first-text word
  std::string long_second_word; // a second-text word handed out in pieces

  std::vector<uint32_t> str1; // the first text, as ids
  std::vector<uint32_t> str2; // the second text, as ids

  std::vector<slot> slots = std::vector<slot>(256);
  size_t slot_mask = 255;
  uint32_t case_stamp = 1;

  bit_table table{};
  std::vector<column_word> column_words; // indexed by id
  std::vector<uint32_t> next_column;     // next column with the same word
  std::vector<uint64_t> masks;           // width words per prebuilt mask
  std::vector<uint64_t> scratch_mask;    // all zero between rows

  std::vector<uint32_t> lcs; // the answer's words, as ids
  uint64_t lcswl = 0;        // words in lcs
};

// ---- the words of a case -----------------------------------------------------

std::string_view session::long_word_text(uint32_t id) const {
  return std::string_view(long_word_bytes.data() + words[id].start, words[id].length);
}

[[gnu::noinline]] bool session::same_long_word(uint32_t id, std::string_view word) const {
  return long_word_text(id) == word;
}

bool session::holds(const slot &s, std::string_view word, const word_key &key) const {
  return s.head == key.head && words[s.id].length == word.size() &&
         (word.size() <= short_word || same_long_word(s.id, word));
}

// The slot holding word, or the free slot where it belongs.
size_t session::find_slot(std::string_view word, const word_key &key) const {
  for (size_t at = key.hash & slot_mask;; at = (at + 1) & slot_mask) {
    if (slots[at].stamp != case_stamp || holds(slots[at], word, key)) {
      return at;
    }
  }
}

// Keeps the table at most half full; only the current case's words move.
void session::grow_table() {
  std::vector<slot> bigger(slots.size() * 2);
  slots.swap(bigger);
  slot_mask = slots.size() - 1;
  for (uint32_t id = 1; id < words.size(); ++id) {
    size_t at = words[id].key.hash & slot_mask;
    while (slots[at].stamp == case_stamp) {
      at = (at + 1) & slot_mask;
    }
    slots[at] = {case_stamp, id, words[id].key.head};
  }
}

// A new word into the free slot at; a longer one's bytes already stand at start.
uint32_t session::add_word(size_t at, const word_key &key, size_t length, size_t start) {
  const uint32_t id = static_cast<uint32_t>(words.size());
  words.push_back({key, length, start});
  longest_word = std::max(longest_word, length);
  slots[at] = {case_stamp, id, key.head};
  if (words.size() * 2 > slots.size()) {
    grow_table();
  }
  return id;
}

uint32_t session::intern(std::string_view word) {
  const word_key key = key_of(word);
  const size_t at = find_slot(word, key);
  if (slots[at].stamp == case_stamp) {
    return slots[at].id;
  }
  const size_t start = long_word_bytes.size();
  if (word.size() > short_word) {
    long_word_bytes.append(word);
  }
  return add_word(at, key, word.size(), start);
}

// A word handed out in pieces is gathered once, straight into long_word_bytes,
// and dropped from there again when the case already holds it.
uint32_t session::intern_long(textio::reader &in, const textio::token &t) {
  const size_t start = long_word_bytes.size();
  long_word_bytes.append(t.text);
  in.append_rest(long_word_bytes);
  const size_t length = long_word_bytes.size() - start;
  long_word_bytes.append(token_padding, '\0');
  const std::string_view word(long_word_bytes.data() + start, length);
  const word_key key = key_of(word);
  long_word_bytes.resize(start + length); // shrinking keeps word's bytes in place
  const size_t at = find_slot(word, key);
  if (slots[at].stamp == case_stamp) {
    long_word_bytes.resize(start);
    return slots[at].id;
  }
  return add_word(at, key, length, start);
}

uint32_t session::look_up(std::string_view word) const {
  const size_t at = find_slot(word, key_of(word));
  return slots[at].stamp == case_stamp ? slots[at].id : absent_word;
}

// A word longer than every first-text word is absent: no more of it is held
// than the longest of those.
uint32_t session::look_up_long(textio::reader &in, const textio::token &t) {
  if (!gather_at_most(in, t, longest_word, long_second_word)) {
    return absent_word;
  }
  const size_t length = long_second_word.size();
  long_second_word.append(token_padding, '\0');
  return look_up(std::string_view(long_second_word.data(), length));
}

// Storage keeps its capacity from case to case.
void session::begin_case() {
  if (++case_stamp == 0) {
    std::fill(slots.begin(), slots.end(), slot{});
    case_stamp = 1;
  }
  long_word_bytes.clear();
  words.resize(1);
  longest_word = 0;
  str1.clear();
  str2.clear();
}

// Beyond this many first-text words any nonempty second text is refused, so the
// rest need not be held.
void session::add_first_word(std::string_view word, uint64_t count) {
  if (count < max_word_pairs) {
    str1.push_back(intern(word));
  }
}

void session::add_long_first_word(textio::reader &in, const textio::token &t,
                                  uint64_t count) {
  if (count < max_word_pairs) {
    str1.push_back(intern_long(in, t));
  } else {
    skip_long_word(in);
  }
}

// The most second-text words a case can have and still be answered; none need
// be held against an empty first text.
uint64_t second_text_room(uint64_t first_count) {
  return first_count == 0 ? 0 : max_word_pairs / first_count;
}

void session::add_second_word(std::string_view word, uint64_t room, uint64_t count) {
  if (count < room) {
    str2.push_back(look_up(word));
  }
}

void session::add_long_second_word(textio::reader &in, const textio::token &t,
                                   uint64_t room, uint64_t count) {
  if (count < room) {
    str2.push_back(look_up_long(in, t));
  } else {
    skip_long_word(in);
  }
}

bool session::read_first_text(textio::reader &in, uint64_t &count) {
  return read_text(
      in, [&](std::string_view word) { add_first_word(word, count++); },
      [&](const textio::token &t) { add_long_first_word(in, t, count++); });
}

bool session::read_second_text(textio::reader &in, uint64_t room, uint64_t &count) {
  return read_text(
      in, [&](std::string_view word) { add_second_word(word, room, count++); },
      [&](const textio::token &t) { add_long_second_word(in, t, room, count++); });
}

bool within_limit(uint64_t first_count, uint64_t second_count) {
  return first_count == 0 || second_count <= second_text_room(first_count);
}

// ---- the length table as bit rows --------------------------------------------

const uint64_t *session::row_bits(size_t r) const {
  return table.bits.data() + r * table.width;
}

// L(r, c) - L(r, c-1): 0 or 1.
uint64_t session::grows(size_t r, size_t c) const {
  return ~(row_bits(r)[(c - 1) / 64] >> ((c - 1) % 64)) & 1;
}

// L(r, c), in the table's own orientation.
uint64_t session::prefix_length(size_t r, size_t c) const {
  const uint64_t *row = row_bits(r);
  uint64_t ones = 0;
  for (size_t k = 0; k < c / 64; ++k) {
    ones += count_ones(row[k]);
  }
  if (c % 64 != 0) {
    ones += count_ones(row[c / 64] & ((uint64_t{1} << (c % 64)) - 1));
  }
  return c - ones;
}

// Id 0 (words the first text lacks) only gets bits when the columns are the
// second text, and then no row asks for it: the rows are first-text words.
void session::index_columns_by_id(const std::vector<uint32_t> &column_text) {
  masks.assign(words.size() * table.width, 0);
  for (size_t c = 0; c < column_text.size(); ++c) {
    set_bit(masks.data() + size_t{column_text[c]} * table.width, c);
  }
}

// A word in at least half as many columns as a row has machine words gets a
// mask of its own, built once: there are at most 128 such words, and every
// other word costs no more to set and clear than the row step it feeds.
bool session::gets_own_mask(uint32_t count) const {
  return 2 * uint64_t{count} >= table.width;
}

void session::index_columns(const std::vector<uint32_t> &column_text) {
  column_words.assign(words.size(), {no_column, 0, zero_mask});
  next_column.resize(column_text.size());
  for (size_t c = column_text.size(); c-- > 0;) {
    column_word &w = column_words[column_text[c]];
    next_column[c] = w.first;
    w.first = static_cast<uint32_t>(c);
    ++w.count;
  }
  uint32_t mask_count = 1; // the zero mask
  for (column_word &w : column_words) {
    if (w.count > 0) {
      w.mask = gets_own_mask(w.count) ? mask_count++ : no_mask;
    }
  }
  masks.assign(size_t{mask_count} * table.width, 0);
  for (size_t c = 0; c < column_text.size(); ++c) {
    const column_word &w = column_words[column_text[c]];
    if (w.mask != no_mask) {
      set_bit(masks.data() + size_t{w.mask} * table.width, c);
    }
  }
  scratch_mask.assign(table.width, 0);
}

void session::mark_columns(uint32_t id, uint64_t bit_value) {
  for (uint32_t c = column_words[id].first; c != no_column; c = next_column[c]) {
    uint64_t &word = scratch_mask[c / 64];
    word = (word & ~(uint64_t{1} << (c % 64))) | (bit_value << (c % 64));
  }
}

// One row from the one above, as a multi-word addition with carry.
void session::step_row(const uint64_t *above, const uint64_t *match,
                       uint64_t *row) const {
  uint64_t carry = 0;
  for (size_t k = 0; k < table.width; ++k) {
    const uint64_t v = above[k];
    const uint64_t u = v & match[k];
    uint64_t sum = v + u;
    const uint64_t carry_out = sum < v;
    sum += carry;
    carry = carry_out | (sum < carry);
    row[k] = sum | (v & ~match[k]);
  }
}

// A word in no column leaves the row as it was: its mask is the zero one.
void session::fill_row(size_t r, uint32_t id) {
  const uint64_t *above = row_bits(r - 1);
  uint64_t *row = table.bits.data() + r * table.width;
  const column_word &w = column_words[id];
  if (w.mask != no_mask) {
    step_row(above, masks.data() + size_t{w.mask} * table.width, row);
  } else {
    mark_columns(id, 1);
    step_row(above, scratch_mask.data(), row);
    mark_columns(id, 0);
  }
}

void session::fill_table(const std::vector<uint32_t> &row_text,
                         const std::vector<uint32_t> &column_text) {
  table.row_count = row_text.size();
  table.width = (column_text.size() + 63) / 64;
  const size_t needed = (table.row_count + 1) * table.width;
  if (table.bits.size() < needed) {
    table.bits.resize(needed);
  }
  std::fill_n(table.bits.data(), table.width, ~uint64_t{0});
  if (table.width <= widest_row_with_masks_by_id) {
    index_columns_by_id(column_text);
    for (size_t r = 1; r <= table.row_count; ++r) {
      step_row(row_bits(r - 1), masks.data() + size_t{row_text[r - 1]} * table.width,
               table.bits.data() + r * table.width);
    }
    return;
  }
  index_columns(column_text);
  for (size_t r = 1; r <= table.row_count; ++r) {
    fill_row(r, row_text[r - 1]);
  }
}

// ---- trace-back ----------------------------------------------------------------

void session::step_along(walk_position &p) const {
  p.here -= grows(p.r, p.c);
  p.across -= grows(p.r - 1, p.c);
  --p.c;
}

void session::step_across(walk_position &p) const {
  p.here = p.across;
  --p.r;
  p.across = p.r > 0 ? prefix_length(p.r - 1, p.c) : 0;
}

uint64_t session::length_up(const walk_position &p) const { // L(i-1, j)
  return table.rows_are_first ? p.across : p.here - grows(p.r, p.c);
}

uint64_t session::length_left(const walk_position &p) const { // L(i, j-1)
  return table.rows_are_first ? p.here - grows(p.r, p.c) : p.across;
}

void session::go_up(walk_position &p) const {
  if (table.rows_are_first) {
    step_across(p);
  } else {
    step_along(p);
  }
}

void session::go_left(walk_position &p) const {
  if (table.rows_are_first) {
    step_along(p);
  } else {
    step_across(p);
  }
}

// Walks back from (i, j): diagonal where word i of the first text equals word j
// of the second, else up when L(i-1, j) >= L(i, j-1), else left. Iterative, so
// any size is safe; the words come out last first and are turned round.
void session::p_lcs(size_t i, size_t j) {
  walk_position p{};
  p.r = table.rows_are_first ? i : j;
  p.c = table.rows_are_first ? j : i;
  p.here = prefix_length(p.r, p.c);
  p.across = p.r > 0 ? prefix_length(p.r - 1, p.c) : 0;
  while (i > 0 && j > 0) {
    if (str1[i - 1] == str2[j - 1]) {
      lcs.push_back(str1[i - 1]);
      ++lcswl;
      step_along(p);
      step_across(p);
      --i;
      --j;
    } else if (length_up(p) >= length_left(p)) {
      go_up(p);
      --i;
    } else {
      go_left(p);
      --j;
    }
  }
  std::reverse(lcs.begin(), lcs.end());
}

// ---- one case ------------------------------------------------------------------

// Output room taken at a time; a short word needs at most a blank, its eight
// head bytes (all stored, length kept) and the line's newline.
constexpr size_t answer_room = 1024;
constexpr size_t short_word_room = 1 + short_word + 1;

// Short words go out from their heads through a local pointer; a longer word
// is put whole.
void session::print_answer(textio::writer &out) const {
  char *at = out.reserve(answer_room);
  char *room_end = at + answer_room;
  for (uint64_t k = 0; k < lcswl; ++k) {
    const word_entry &w = words[lcs[k]];
    if (w.length > short_word) {
      out.commit(at);
      if (k > 0) {
        out.put(' ');
      }
      out.put(long_word_text(lcs[k]));
      at = out.reserve(answer_room);
      room_end = at + answer_room;
      continue;
    }
    if (static_cast<size_t>(room_end - at) < short_word_room) {
      out.commit(at);
      at = out.reserve(answer_room);
      room_end = at + answer_room;
    }
    if (k > 0) {
      *at++ = ' ';
    }
    std::memcpy(at, &w.key.head, 8);
    at += w.length;
  }
  *at++ = '\n';
  out.commit(at);
  out.case_done();
}

void session::test(textio::writer &out, uint64_t m, uint64_t n) {
  lcs.clear();
  lcswl = 0;
  if (m > 1 && n > 1) {
    // Rows cost a machine word per 64 columns: lay the table the cheaper way.
    table.rows_are_first = (m - 1) * ((n + 62) / 64) <= (n - 1) * ((m + 62) / 64);
    if (table.rows_are_first) {
      fill_table(str1, str2);
    } else {
      fill_table(str2, str1);
    }
    p_lcs(m - 1, n - 1);
  }
  print_answer(out);
}

std::string case_place(const textio::context &io) {
  return "case " + std::to_string(io.case_number);
}

void refuse(textio::context &io, uint64_t first_count, uint64_t second_count) {
  io.diag.report("case too large (" + std::to_string(first_count) + " x " +
                     std::to_string(second_count) + " words; at most " +
                     std::to_string(max_word_pairs) + " word pairs)",
                 case_place(io), "cases too large");
}

[[noreturn]] void stop_inside_case(textio::context &io) {
  io.diag.stop("input ended inside a case", case_place(io));
}

void filter(textio::context &io) {
  session s;
  for (io.case_number = 1;; ++io.case_number) {
    uint64_t first_count = 0;
    uint64_t second_count = 0;
    if (!s.read_first_text(io.in, first_count)) {
      if (first_count > 0) {
        stop_inside_case(io);
      }
      return;
    }
    if (!s.read_second_text(io.in, second_text_room(first_count), second_count)) {
      stop_inside_case(io);
    }
    if (within_limit(first_count, second_count)) {
      s.test(io.out, first_count + 1, second_count + 1);
    } else {
      refuse(io, first_count, second_count);
    }
    s.begin_case();
  }
}

} // namespace

const textio::program definition{"wordlcs", "case", filter};

} // namespace wordlcs
