// wordlcs: reads pairs of word texts, each text ended by a lone "#", and prints for
// every pair one longest common subsequence of their words, words separated by
// single blanks; where an up and a left step tie, the walk back goes up.
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Cases with more word pairs (first-text words times second-text words) are refused.
constexpr uint64_t max_word_pairs = 400000000;

// ---- diagnostics -------------------------------------------------------------

// Best effort: there is nowhere left to report a failing stderr.
void complain(const std::string &what, const std::string &where) {
  const std::string line = "wordlcs: " + what + ", " + where + "\n";
  const char *at = line.data();
  size_t left = line.size();
  while (left > 0) {
    ssize_t done = write(STDERR_FILENO, at, left);
    if (done < 0 && errno == EINTR) {
      continue;
    }
    if (done <= 0) {
      return;
    }
    at += done;
    left -= static_cast<size_t>(done);
  }
}

[[noreturn]] void fail_stream(const char *what, const char *stream, int error) {
  complain(what, std::string(stream) + " (" + std::strerror(error) + ")");
  std::exit(1);
}

// ---- output ------------------------------------------------------------------

char out_buf[1 << 16];
size_t out_len = 0;

void write_all(const char *at, size_t left) {
  while (left > 0) {
    ssize_t done = write(STDOUT_FILENO, at, left);
    if (done < 0 && errno == EINTR) {
      continue;
    }
    if (done <= 0) {
      fail_stream("cannot write output", "standard output", done < 0 ? errno : EIO);
    }
    at += done;
    left -= static_cast<size_t>(done);
  }
}

void flush_output() {
  write_all(out_buf, out_len);
  out_len = 0;
}

void put_bytes(std::string_view bytes) {
  if (out_len + bytes.size() > sizeof out_buf) {
    flush_output();
  }
  if (bytes.size() > sizeof out_buf) {
    write_all(bytes.data(), bytes.size());
    return;
  }
  std::memcpy(out_buf + out_len, bytes.data(), bytes.size());
  out_len += bytes.size();
}

void put_char(char c) {
  if (out_len == sizeof out_buf) {
    flush_output();
  }
  out_buf[out_len++] = c;
}

// ---- input -------------------------------------------------------------------

// Every token handed out is followed by at least this many readable bytes, so
// its bytes can be loaded eight at a time.
constexpr size_t token_padding = 8;

constexpr size_t block_size = 1 << 18;
char in_buf[block_size + token_padding];
size_t in_pos = 0;
size_t in_end = 0;

bool input_ended = false;

// False at the end of input; reads nothing more once the end has been seen.
bool refill() {
  while (!input_ended) {
    ssize_t got = read(STDIN_FILENO, in_buf, block_size);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      int error = errno;
      flush_output();
      fail_stream("cannot read input", "standard input", error);
    }
    in_pos = 0;
    in_end = static_cast<size_t>(got);
    input_ended = got == 0;
    if (got > 0) {
      return true;
    }
  }
  return false;
}

// The white space of "%s": space, \t, \n, \v, \f, \r.
constexpr std::array<bool, 256> space_bytes = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'}) {
    table[c] = true;
  }
  return table;
}();

bool is_space(char c) {
  return space_bytes[static_cast<unsigned char>(c)];
}

// Eight bytes at a time where it can: only bytes below 0x21 may be white space.
// The lowest byte flagged by the test is exact (a false flag can only stand
// above a true one); each flag is checked before it is taken.
const char *token_end(const char *from, const char *to) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t ones = 0x0101010101010101;
    while (to - from >= 8) {
      uint64_t chunk;
      std::memcpy(&chunk, from, 8);
      const uint64_t low = (chunk - 0x21 * ones) & ~chunk & (0x80 * ones);
      if (low == 0) {
        from += 8;
        continue;
      }
      from += std::countr_zero(low) / 8;
      if (is_space(*from)) {
        return from;
      }
      ++from;
    }
  }
  while (from < to && !is_space(*from)) {
    ++from;
  }
  return from;
}

// Holds a token that runs across reads, whatever its length.
std::string spill;

// The rest of a token that reached the end of the block.
std::string_view read_spilled_token(const char *start) {
  spill.assign(start, static_cast<size_t>(in_buf + in_end - start));
  while (refill()) {
    const char *end = token_end(in_buf, in_buf + in_end);
    spill.append(in_buf, static_cast<size_t>(end - in_buf));
    in_pos = static_cast<size_t>(end - in_buf);
    if (in_pos < in_end) {
      break;
    }
  }
  const size_t length = spill.size();
  spill.append(token_padding, '\0');
  return std::string_view(spill.data(), length);
}

// The rare road of read_token: the block ran out while skipping white space or
// inside a token. Kept out of line so that the common road stays small.
[[gnu::noinline]] bool read_token_across_blocks(const char *from,
                                                std::string_view &token) {
  for (;;) {
    const char *end = in_buf + in_end;
    while (from < end && is_space(*from)) {
      ++from;
    }
    if (from < end) {
      break;
    }
    if (!refill()) {
      return false;
    }
    from = in_buf;
  }
  const char *to = token_end(from, in_buf + in_end);
  if (to == in_buf + in_end) {
    token = read_spilled_token(from);
    return true;
  }
  in_pos = static_cast<size_t>(to - in_buf);
  token = std::string_view(from, static_cast<size_t>(to - from));
  return true;
}

// "%s": skips white space, takes the run of other bytes; the bytes stay valid
// until the next call, with token_padding readable bytes after them. False at
// the end of input.
bool read_token(std::string_view &token) {
  const char *from = in_buf + in_pos;
  const char *end = in_buf + in_end;
  while (from < end && is_space(*from)) {
    ++from;
  }
  const char *to = token_end(from, end);
  if (to == end) {
    return read_token_across_blocks(from, token);
  }
  in_pos = static_cast<size_t>(to - in_buf);
  token = std::string_view(from, static_cast<size_t>(to - from));
  return true;
}

bool is_separator(std::string_view token) {
  return token.size() == 1 && token[0] == '#';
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

std::string long_word_bytes;
std::vector<word_entry> words(1); // indexed by id; entry 0 unused

std::vector<uint32_t> str1; // the first text, as ids
std::vector<uint32_t> str2; // the second text, as ids

std::string_view long_word_text(uint32_t id) {
  return std::string_view(long_word_bytes.data() + words[id].start, words[id].length);
}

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

std::vector<slot> slots(256);
size_t slot_mask = 255;
uint32_t case_stamp = 1;

[[gnu::noinline]] bool same_long_word(uint32_t id, std::string_view word) {
  return long_word_text(id) == word;
}

bool holds(const slot &s, std::string_view word, const word_key &key) {
  return s.head == key.head && words[s.id].length == word.size() &&
         (word.size() <= short_word || same_long_word(s.id, word));
}

// The slot holding word, or the free slot where it belongs.
size_t find_slot(std::string_view word, const word_key &key) {
  for (size_t at = key.hash & slot_mask;; at = (at + 1) & slot_mask) {
    if (slots[at].stamp != case_stamp || holds(slots[at], word, key)) {
      return at;
    }
  }
}

// Keeps the table at most half full; only the current case's words move.
void grow_table() {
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

uint32_t intern(std::string_view word) {
  const word_key key = key_of(word);
  const size_t at = find_slot(word, key);
  if (slots[at].stamp == case_stamp) {
    return slots[at].id;
  }
  const uint32_t id = static_cast<uint32_t>(words.size());
  words.push_back({key, word.size(), long_word_bytes.size()});
  if (word.size() > short_word) {
    long_word_bytes.append(word);
  }
  slots[at] = {case_stamp, id, key.head};
  if (words.size() * 2 > slots.size()) {
    grow_table();
  }
  return id;
}

uint32_t look_up(std::string_view word) {
  const size_t at = find_slot(word, key_of(word));
  return slots[at].stamp == case_stamp ? slots[at].id : absent_word;
}

// Storage keeps its capacity from case to case.
void begin_case() {
  if (++case_stamp == 0) {
    std::fill(slots.begin(), slots.end(), slot{});
    case_stamp = 1;
  }
  long_word_bytes.clear();
  words.resize(1);
  str1.clear();
  str2.clear();
}

// Beyond this many first-text words any nonempty second text is refused, so the
// rest need not be held.
void add_first_word(std::string_view word, uint64_t count) {
  if (count < max_word_pairs) {
    str1.push_back(intern(word));
  }
}

// The most second-text words a case can have and still be answered; none need
// be held against an empty first text.
uint64_t second_text_room(uint64_t first_count) {
  return first_count == 0 ? 0 : max_word_pairs / first_count;
}

void add_second_word(std::string_view word, uint64_t room, uint64_t count) {
  if (count < room) {
    str2.push_back(look_up(word));
  }
}

// Each reads one text up to its lone "#" and counts its words; false when the
// input ends first.
bool read_first_text(uint64_t &count) {
  std::string_view token;
  while (read_token(token)) {
    if (is_separator(token)) {
      return true;
    }
    add_first_word(token, count++);
  }
  return false;
}

bool read_second_text(uint64_t room, uint64_t &count) {
  std::string_view token;
  while (read_token(token)) {
    if (is_separator(token)) {
      return true;
    }
    add_second_word(token, room, count++);
  }
  return false;
}

bool within_limit(uint64_t first_count, uint64_t second_count) {
  return first_count == 0 || second_count <= second_text_room(first_count);
}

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

bit_table table;

const uint64_t *row_bits(size_t r) {
  return table.bits.data() + r * table.width;
}

// L(r, c) - L(r, c-1): 0 or 1.
uint64_t grows(size_t r, size_t c) {
  return ~(row_bits(r)[(c - 1) / 64] >> ((c - 1) % 64)) & 1;
}

// std::popcount becomes a library call on a baseline build; this stays inline.
uint64_t count_ones(uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555;
  x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0f;
  return (x * 0x0101010101010101) >> 56;
}

// L(r, c), in the table's own orientation.
uint64_t prefix_length(size_t r, size_t c) {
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

std::vector<column_word> column_words; // indexed by id
std::vector<uint32_t> next_column;     // next column with the same word
std::vector<uint64_t> masks;           // width words per prebuilt mask
std::vector<uint64_t> scratch_mask;    // all zero between rows

void set_bit(uint64_t *mask, size_t c) {
  mask[c / 64] |= uint64_t{1} << (c % 64);
}

// Id 0 (words the first text lacks) only gets bits when the columns are the
// second text, and then no row asks for it: the rows are first-text words.
void index_columns_by_id(const std::vector<uint32_t> &column_text) {
  masks.assign(words.size() * table.width, 0);
  for (size_t c = 0; c < column_text.size(); ++c) {
    set_bit(masks.data() + size_t{column_text[c]} * table.width, c);
  }
}

// A word in at least half as many columns as a row has machine words gets a
// mask of its own, built once: there are at most 128 such words, and every
// other word costs no more to set and clear than the row step it feeds.
bool gets_own_mask(uint32_t count) {
  return 2 * uint64_t{count} >= table.width;
}

void index_columns(const std::vector<uint32_t> &column_text) {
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

void mark_columns(uint32_t id, uint64_t bit_value) {
  for (uint32_t c = column_words[id].first; c != no_column; c = next_column[c]) {
    uint64_t &word = scratch_mask[c / 64];
    word = (word & ~(uint64_t{1} << (c % 64))) | (bit_value << (c % 64));
  }
}

// One row from the one above, as a multi-word addition with carry.
void step_row(const uint64_t *above, const uint64_t *match, uint64_t *row) {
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
void fill_row(size_t r, uint32_t id) {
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

void fill_table(const std::vector<uint32_t> &row_text,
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

std::vector<uint32_t> lcs; // the answer's words, as ids
uint64_t lcswl = 0;        // words in lcs

// A position (i, j) of the walk with L there and one step back across the rows,
// both kept up to date as it moves: a step along a row costs one bit, a step
// across the rows one prefix count, and there are at most row_count of those.
struct walk_position {
  size_t r, c;
  uint64_t here;   // L(r, c)
  uint64_t across; // L(r-1, c)
};

void step_along(walk_position &p) {
  p.here -= grows(p.r, p.c);
  p.across -= grows(p.r - 1, p.c);
  --p.c;
}

void step_across(walk_position &p) {
  p.here = p.across;
  --p.r;
  p.across = p.r > 0 ? prefix_length(p.r - 1, p.c) : 0;
}

uint64_t length_up(const walk_position &p) { // L(i-1, j)
  return table.rows_are_first ? p.across : p.here - grows(p.r, p.c);
}

uint64_t length_left(const walk_position &p) { // L(i, j-1)
  return table.rows_are_first ? p.here - grows(p.r, p.c) : p.across;
}

void go_up(walk_position &p) {
  if (table.rows_are_first) {
    step_across(p);
  } else {
    step_along(p);
  }
}

void go_left(walk_position &p) {
  if (table.rows_are_first) {
    step_along(p);
  } else {
    step_across(p);
  }
}

// Walks back from (i, j): diagonal where word i of the first text equals word j
// of the second, else up when L(i-1, j) >= L(i, j-1), else left. Iterative, so
// any size is safe; the words come out last first and are turned round.
void p_lcs(size_t i, size_t j) {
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

void put_word(uint32_t id) {
  const word_entry &w = words[id];
  if (w.length > short_word) {
    put_bytes(long_word_text(id));
    return;
  }
  if (out_len + 8 > sizeof out_buf) {
    flush_output();
  }
  std::memcpy(out_buf + out_len, &w.key.head, 8);
  out_len += w.length;
}

void print_answer() {
  for (uint64_t k = 0; k < lcswl; ++k) {
    if (k > 0) {
      put_char(' ');
    }
    put_word(lcs[k]);
  }
  put_char('\n');
}

// m and n count the rows and columns in use, the empty prefixes included.
void test(uint64_t m, uint64_t n) {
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
  print_answer();
}

void refuse(uint64_t first_count, uint64_t second_count, uint64_t case_number) {
  complain("case too large (" + std::to_string(first_count) + " x " +
               std::to_string(second_count) + " words; at most " +
               std::to_string(max_word_pairs) + " word pairs)",
           "case " + std::to_string(case_number));
}

} // namespace

int main() {
  uint64_t case_number = 1;
  bool ended_inside_case = false;
  for (;; ++case_number) {
    uint64_t first_count = 0;
    uint64_t second_count = 0;
    if (!read_first_text(first_count)) {
      ended_inside_case = first_count > 0;
      break;
    }
    if (!read_second_text(second_text_room(first_count), second_count)) {
      ended_inside_case = true;
      break;
    }
    if (within_limit(first_count, second_count)) {
      test(first_count + 1, second_count + 1);
    } else {
      refuse(first_count, second_count, case_number);
    }
    begin_case();
  }
  flush_output();
  if (ended_inside_case) {
    complain("input ended inside a case", "case " + std::to_string(case_number));
  }
  return 0;
}
