// wordlcs: reads pairs of word texts, each text ended by a lone "#", and prints for
// every pair one longest common subsequence of their words, words separated by
// single blanks; where an up and a left step tie, the walk back goes up.

#include "wordlcs/wordlcs.hpp"

#include "textio/bytes.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wordlcs {
namespace {

// Cases with more word pairs (first-text words times second-text words) are refused.
constexpr uint64_t max_word_pairs = 10000000000;

__extension__ using u128 = unsigned __int128;

bool within_limit(uint64_t first_count, uint64_t second_count) {
  return first_count == 0 || u128{first_count} * second_count <= max_word_pairs;
}

// ---- reading a text ------------------------------------------------------------

// Words found in place on the reader's bytes, handed on before it moves on.
constexpr size_t batch_size = 256;

struct word_batch {
  std::array<const char *, batch_size> starts;
  std::array<size_t, batch_size> lengths;
  size_t count = 0;

  void add(const char *start, size_t length) {
    starts[count] = start;
    lengths[count++] = length;
  }
  std::string_view operator[](size_t i) const {
    return {starts[i], lengths[i]};
  }
};

enum class scan_end { separator, batch_full, bytes_end };

// Gathers the words from the reader's cursor on, up to the text's "#" (passed),
// a full batch, or a word that may run past the bytes held (left at the
// cursor). The bytes are looked at 64 at a time: a word starts where a byte
// that is no white space follows one that is (the cursor stands after white
// space or a token), and ends at the next white space, so each end closes the
// earliest start still open. The reader's padding covers a window past the
// bytes held.
scan_end scan_words(textio::reader &in, word_batch &batch) {
  const char *const stop = in.end();
  const char *running = nullptr; // a word that runs on into the next window
  uint64_t after_space = 1;      // whether the byte before the window is white space
  for (const char *window = in.cursor();; window += 64) {
    const uint64_t spaces = textio::classify_64(window).spaces;
    const uint64_t follows_space = spaces << 1 | after_space;
    after_space = spaces >> 63;
    const auto held = static_cast<size_t>(stop - window);
    const uint64_t in_bytes = held >= 64 ? ~uint64_t{0} : (uint64_t{1} << held) - 1;
    uint64_t starts = ~spaces & follows_space & in_bytes;
    uint64_t ends = spaces & ~follows_space;
    const char *start = running;
    if (start == nullptr && starts != 0) {
      start = window + std::countr_zero(starts);
      starts &= starts - 1;
    }
    while (start != nullptr && ends != 0) {
      const char *end = window + std::countr_zero(ends);
      ends &= ends - 1;
      // one test for a lone "#": its length 1 and its byte
      if ((static_cast<size_t>(end - start - 1) |
           static_cast<unsigned char>(*start ^ '#')) == 0) {
        in.advance_to(end);
        return scan_end::separator;
      }
      batch.add(start, static_cast<size_t>(end - start));
      if (batch.count == batch_size) {
        in.advance_to(end);
        return scan_end::batch_full;
      }
      start = starts != 0 ? window + std::countr_zero(starts) : nullptr;
      starts &= starts - 1;
    }
    running = start;
    if (held <= 64) {
      in.advance_to(start != nullptr ? start : stop);
      return scan_end::bytes_end;
    }
  }
}

// Reads one text up to its lone "#"; false when the input ends first.
// take_words gets the words in batches, take_long_word each word handed out in
// pieces, and must read it to its end.
template <class TakeWords, class TakeLongWord>
bool read_text(textio::reader &in, word_batch &batch, TakeWords take_words,
               TakeLongWord take_long_word) {
  for (;;) {
    batch.count = 0;
    const scan_end got = scan_words(in, batch);
    take_words(batch);
    if (got != scan_end::bytes_end) {
      if (got == scan_end::separator) {
        return true;
      }
      continue;
    }
    // a word that holds a NUL, runs past the bytes read so far or comes in pieces
    textio::token t;
    if (!in.next(t)) {
      return false;
    }
    if (!t.whole) {
      take_long_word(t);
    } else if (t.text == "#") {
      return true;
    } else {
      batch.count = 0;
      batch.add(t.text.data(), t.text.size());
      take_words(batch);
    }
  }
}

void skip_long_word(textio::reader &in) {
  char ignored = 0;
  in.skip_rest(ignored);
}

// ---- the words of a case -----------------------------------------------------

// Words are interned per case: each distinct word of the first text gets an id
// from 1 on, and a second-text word is the id of the equal first-text word, or
// 0, which stands for every word the first text lacks.
constexpr uint32_t absent_word = 0;

// A word's first fifteen bytes as two numbers, the first byte lowest, the bytes
// past its end zero, and its length in the top byte when it has at most
// fifteen: they tell such words apart, and print them. A longer word is told
// apart by its bytes too, which follow it by at least token_padding readable
// bytes (the reader's padding, or NULs we add) as words of any length do.
constexpr size_t short_word = 15;
constexpr size_t token_padding = 16;

struct word_key {
  uint64_t head;
  uint64_t tail;
  size_t length;
  uint64_t hash; // multiplicative: the table takes its top bits
};

// Masks that keep the first n of sixteen bytes, so that cutting a key to its
// word takes no branch.
constexpr auto key_masks = [] {
  std::array<std::array<uint64_t, 2>, short_word + 1> masks{};
  for (size_t n = 0; n <= short_word; ++n) {
    for (size_t i = 0; i < n; ++i) {
      masks[n][i / 8] |= uint64_t{0xff} << (8 * (i % 8));
    }
  }
  return masks;
}();

[[gnu::always_inline]] inline word_key key_of(std::string_view word) {
  constexpr uint64_t odd = 0x9e3779b97f4a7c15;
  const char *p = word.data();
  const size_t length = word.size();
  const size_t kept = length < short_word ? length : short_word;
  const uint64_t short_length = length <= short_word ? length : 0;
  word_key key{textio::load_le64(p) & key_masks[kept][0],
               (textio::load_le64(p + 8) & key_masks[kept][1]) | short_length << 56,
               length, 0};
  uint64_t h = key.head * odd + key.tail * 0xc2b2ae3d27d4eb4f;
  for (size_t at = short_word; at < length; at += 8) {
    const size_t rest = length - at < 8 ? length - at : 8;
    h = (std::rotl(h, 29) ^ (textio::load_le64(p + at) & key_masks[rest][0])) * odd;
  }
  key.hash = h ^ length;
  return key;
}

struct word_entry {
  word_key key;
  size_t start; // of a longer word: where its bytes stand in long_word_bytes
};

// Open addressing, linear probing, at most half full. A slot belongs to the
// case only when its stamp is the case's, so each case starts with an empty
// table of the small size at no cost, whatever an earlier case grew it to.
struct slot {
  uint64_t head;
  uint64_t tail;
  uint32_t stamp;
  uint32_t id;
};

constexpr unsigned small_table_bits = 10;

// The slot's id if the case holds it, else absent_word: masked, as a branch on
// it would be a guess on whether a word is new.
uint32_t id_held(const slot &s, uint32_t stamp) {
  return s.id & (0 - uint32_t{s.stamp == stamp});
}

// The slot holding a short word, or the free slot where it belongs. Whether
// the slot is free or holds the key is one test, nearly always passed at the
// first slot: on a free one the key's difference is masked off.
[[gnu::always_inline]] inline size_t short_slot(const slot *table, unsigned shift,
                                                size_t mask, uint32_t stamp,
                                                const word_key &key) {
  for (size_t at = key.hash >> shift;; at = (at + 1) & mask) {
    const slot &s = table[at];
    const uint64_t held = 0 - uint64_t{s.stamp == stamp};
    if ((((s.head ^ key.head) | (s.tail ^ key.tail)) & held) == 0) {
      return at;
    }
  }
}

// A text as ids. Its storage only grows, so that appending clears nothing.
struct id_text {
  std::vector<uint32_t> ids;
  size_t size = 0;

  // Room for n more ids, for the caller to write.
  uint32_t *extend(size_t n) {
    if (ids.size() < size + n) {
      ids.resize(std::max(2 * ids.size(), size + n));
    }
    size += n;
    return ids.data() + size - n;
  }
};

// ---- the length table as bit rows --------------------------------------------

// Bit-parallel LCS (Allison and Dix; Hyyro's update V' = (V + (V & M)) | (V & ~M)).
// Row r stands for the second text's first r words, column c for the first
// text's first c words, and bit c-1 of row r is 1 when L(r, c) == L(r, c-1).
// Row 0 is all ones: its lengths are 0. Columns hold first-text ids only, so
// words the first text lacks (id 0) have no bits in any mask.
//
// A table of up to full_table_words is kept whole. A larger one keeps only
// every band_height-th row, about sqrt(rows) apart; the walk back recomputes
// the rows of one band at a time from its first row, and only the columns it
// can still reach: memory O(width * sqrt(rows)), time under twice the fill.
constexpr size_t full_table_words = size_t{1} << 17;

// Rows of at most two machine words (at most 128 columns: the ordinary case)
// are one number each, and get the match mask of every word built at once,
// indexed by id. Wider rows get masks built once only for words in at least
// half as many columns as a row has machine words (at most 128 such words);
// every other word's mask is set and cleared for each row it matches, which
// costs no more than the row step it feeds.
constexpr size_t widest_narrow_row = 2;
constexpr size_t no_column = SIZE_MAX;
constexpr uint32_t zero_mask = 0;        // the mask of a word in no column
constexpr uint32_t no_mask = UINT32_MAX; // built afresh for each row it matches

struct column_word {
  size_t first;  // first column holding it (0-based), or no_column
  size_t count;  // columns holding it
  uint32_t mask; // index of its prebuilt mask, zero_mask or no_mask
};

size_t words_for(size_t bits) {
  return (bits + 63) / 64;
}

size_t ceil_sqrt(size_t n) {
  size_t root = 1;
  while (root * root < n) {
    ++root;
  }
  return root;
}

template <class T>
void grow_to(std::vector<T> &storage, size_t size) {
  if (storage.size() < size) {
    storage.resize(size);
  }
}

// One row from the one above in its first `used` machine words, as a
// multi-word addition with carry.
void step_row(const uint64_t *above, const uint64_t *match, uint64_t *row, size_t used) {
  uint64_t carry = 0;
  for (size_t k = 0; k < used; ++k) {
    const uint64_t v = above[k];
    uint64_t sum = v + (v & match[k]);
    const uint64_t carry_out = sum < v;
    sum += carry;
    carry = carry_out | (sum < carry);
    row[k] = sum | (v & ~match[k]);
  }
}

// The highest bit set in x, which is not 0.
uint64_t top_bit(uint64_t x) {
  return uint64_t{1} << (63 - std::countl_zero(x));
}

u128 top_bit(u128 x) {
  const auto high = static_cast<uint64_t>(x >> 64);
  return high != 0 ? u128{top_bit(high)} << 64 : u128{top_bit(static_cast<uint64_t>(x))};
}

// A narrow row, as one number.
template <class Row>
Row load_row(const uint64_t *p) {
  if constexpr (sizeof(Row) == 8) {
    return p[0];
  } else {
    return Row{p[0]} | Row{p[1]} << 64;
  }
}

template <class Row>
void store_row(uint64_t *p, Row v) {
  p[0] = static_cast<uint64_t>(v);
  if constexpr (sizeof(Row) == 16) {
    p[1] = static_cast<uint64_t>(v >> 64);
  }
}

// ---- one run -------------------------------------------------------------------

// Everything a run keeps from case to case; storage keeps its capacity.
class session {
public:
  // Each reads one text up to its lone "#" and counts its words; false when the
  // input ends first.
  bool read_first_text(textio::reader &in, uint64_t &count);
  bool read_second_text(textio::reader &in, uint64_t first_count, uint64_t &count);
  void answer(textio::writer &out);
  void begin_case();

private:
  // the words of a case
  bool same_long_word(uint32_t id, std::string_view word) const;
  size_t find_slot(std::string_view word, const word_key &key) const;
  void grow_table();
  uint32_t add_word(size_t at, const word_key &key, size_t start);
  uint32_t intern_long_word(std::string_view word, const word_key &key);
  uint32_t look_up_long_word(std::string_view word, const word_key &key) const;
  void intern_batch(const word_batch &b, size_t held);
  void look_up_batch(const word_batch &b, size_t held);
  uint32_t intern_long(textio::reader &in, const textio::token &t);
  uint32_t look_up_long(textio::reader &in, const textio::token &t);

  // the length table
  void index_columns();
  void mark_columns(uint32_t id, uint64_t bit_value);
  const uint64_t *match_mask(uint32_t id);
  void release_mask(uint32_t id);
  template <class Row>
  void fill_narrow_rows(size_t first, size_t last);
  void fill_band(size_t k, size_t used);
  void fill_table();
  const uint64_t *row(size_t r) const {
    return band_rows.data() + (r - band_first) * width;
  }
  void walk_rows();
  template <class Row>
  void walk_narrow_rows();
  void walk_back();
  void print_answer(textio::writer &out) const;

  word_batch batch;
  std::vector<word_entry> words = std::vector<word_entry>(2); // by id; 0 and a spare
  uint32_t next_id = 1;                                       // the id a new word gets
  std::string long_word_bytes;
  size_t longest_word = 0;      // bytes in the case's longest first-text word
  std::string long_second_word; // a second-text word handed out in pieces
  id_text str1;                 // the first text
  id_text str2;                 // the second text

  std::vector<slot> slots = std::vector<slot>(size_t{1} << small_table_bits);
  unsigned slot_shift = 64 - small_table_bits;
  size_t slot_mask = slots.size() - 1;
  uint32_t case_stamp = 1;

  size_t rows = 0;  // rows 1..rows hold the words; row 0 is the empty prefix
  size_t width = 0; // machine words per row
  size_t band_height = 0;
  size_t band_first = 0;      // the first row of the band band_rows holds
  std::vector<uint64_t> kept; // the first row of every band
  std::vector<uint64_t> band_rows;
  std::vector<column_word> column_words; // indexed by id
  std::vector<size_t> next_column;       // next column with the same word
  std::vector<uint64_t> masks;           // width words per mask
  std::vector<uint64_t> scratch_mask;    // all zero between rows

  std::vector<uint32_t> lcs; // the answer's words, as ids, last first
  size_t lcs_length = 0;
};

// ---- the words of a case -----------------------------------------------------

[[gnu::noinline]] bool session::same_long_word(uint32_t id, std::string_view word) const {
  return words[id].key.length == word.size() &&
         word == std::string_view(long_word_bytes).substr(words[id].start, word.size());
}

// The slot holding any word, or the free slot where it belongs.
size_t session::find_slot(std::string_view word, const word_key &key) const {
  for (size_t at = key.hash >> slot_shift;; at = (at + 1) & slot_mask) {
    const slot &s = slots[at];
    if (s.stamp != case_stamp ||
        (s.head == key.head && s.tail == key.tail &&
         (key.length <= short_word || same_long_word(s.id, word)))) {
      return at;
    }
  }
}

// Twice the slots; the case's words move, the rest stay behind as free slots.
void session::grow_table() {
  for (uint32_t id = 1; id < next_id; ++id) {
    const word_key &key = words[id].key;
    size_t at = key.hash >> slot_shift;
    while (slots[at].stamp != case_stamp || slots[at].id != id) {
      at = (at + 1) & slot_mask;
    }
    slots[at].stamp = 0;
  }
  --slot_shift;
  slot_mask = slot_mask * 2 + 1;
  grow_to(slots, slot_mask + 1);
  for (uint32_t id = 1; id < next_id; ++id) {
    const word_key &key = words[id].key;
    size_t at = key.hash >> slot_shift;
    while (slots[at].stamp == case_stamp) {
      at = (at + 1) & slot_mask;
    }
    slots[at] = {key.head, key.tail, case_stamp, id};
  }
}

// A new word into the free slot at; a longer one's bytes already stand at start.
uint32_t session::add_word(size_t at, const word_key &key, size_t start) {
  const uint32_t id = next_id++;
  grow_to(words, 2 * size_t{next_id});
  words[id] = {key, start};
  slots[at] = {key.head, key.tail, case_stamp, id};
  longest_word = std::max(longest_word, key.length);
  if (2 * size_t{next_id} > slot_mask + 1) {
    grow_table();
  }
  return id;
}

[[gnu::noinline]] uint32_t session::look_up_long_word(std::string_view word,
                                                      const word_key &key) const {
  return id_held(slots[find_slot(word, key)], case_stamp);
}

[[gnu::noinline]] uint32_t session::intern_long_word(std::string_view word,
                                                     const word_key &key) {
  const size_t at = find_slot(word, key);
  if (slots[at].stamp == case_stamp) {
    return slots[at].id;
  }
  const size_t start = long_word_bytes.size();
  long_word_bytes.append(word);
  return add_word(at, key, start);
}

// Interns the batch's first `held` words onto the first text. The loop keeps
// the table, the next id and the longest length in locals (stores through the
// table would make the compiler read members again after each), and takes a
// short word without a branch on whether the case holds it already: its slot
// and the spare entry past the last id are written either way, and only a new
// word moves the next id on.
void session::intern_batch(const word_batch &b, size_t held) {
  uint32_t *const ids = str1.extend(held);
  grow_to(words, next_id + held + 1);
  uint32_t next = next_id;
  size_t longest = longest_word;
  for (size_t i = 0; i < held;) {
    slot *const table = slots.data();
    const unsigned shift = slot_shift;
    const size_t mask = slot_mask;
    const uint32_t stamp = case_stamp;
    for (; i < held && 2 * size_t{next} <= mask + 1; ++i) {
      const word_key key = key_of(b[i]);
      if (key.length > short_word) {
        next_id = next;
        ids[i] = intern_long_word(b[i], key);
        next = next_id;
        ++i;
        break; // the table may have moved
      }
      const size_t at = short_slot(table, shift, mask, stamp, key);
      const uint32_t found = id_held(table[at], stamp);
      const uint32_t id = found != 0 ? found : next;
      words[next] = {key, 0};
      table[at] = {key.head, key.tail, stamp, id};
      next += found == 0 ? 1 : 0;
      longest = std::max(longest, key.length);
      ids[i] = id;
    }
    next_id = next;
    if (2 * size_t{next} > slot_mask + 1) {
      grow_table();
    }
  }
  longest_word = std::max(longest_word, longest);
}

void session::look_up_batch(const word_batch &b, size_t held) {
  uint32_t *const ids = str2.extend(held);
  const slot *const table = slots.data();
  const unsigned shift = slot_shift;
  const size_t mask = slot_mask;
  const uint32_t stamp = case_stamp;
  for (size_t i = 0; i < held; ++i) {
    const word_key key = key_of(b[i]);
    ids[i] = key.length <= short_word
                 ? id_held(table[short_slot(table, shift, mask, stamp, key)], stamp)
                 : look_up_long_word(b[i], key);
  }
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
  return add_word(at, key, start);
}

// A word longer than every first-text word is absent: no more of it is held
// than the longest of those.
uint32_t session::look_up_long(textio::reader &in, const textio::token &t) {
  if (t.text.size() > longest_word) {
    skip_long_word(in);
    return absent_word;
  }
  long_second_word.assign(t.text);
  if (!in.append_rest(long_second_word, longest_word)) {
    return absent_word;
  }
  const size_t length = long_second_word.size();
  long_second_word.append(token_padding, '\0');
  const std::string_view word(long_second_word.data(), length);
  return look_up_long_word(word, key_of(word));
}

void session::begin_case() {
  if (++case_stamp == 0) {
    std::fill(slots.begin(), slots.end(), slot{});
    case_stamp = 1;
  }
  slot_shift = 64 - small_table_bits;
  slot_mask = (size_t{1} << small_table_bits) - 1;
  long_word_bytes.clear();
  next_id = 1;
  longest_word = 0;
  str1.size = 0;
  str2.size = 0;
}

// How many of n more words are held, count having come before them.
size_t words_held(uint64_t count, size_t n, uint64_t limit) {
  return count >= limit ? 0 : static_cast<size_t>(std::min<uint64_t>(n, limit - count));
}

// Beyond this many first-text words any nonempty second text is refused, so the
// rest need not be held.
bool session::read_first_text(textio::reader &in, uint64_t &count) {
  return read_text(
      in, batch,
      [&](const word_batch &b) {
        intern_batch(b, words_held(count, b.count, max_word_pairs));
        count += b.count;
      },
      [&](const textio::token &t) {
        if (count++ < max_word_pairs) {
          *str1.extend(1) = intern_long(in, t);
        } else {
          skip_long_word(in);
        }
      });
}

// The second-text words held against m first-text words: those that leave the
// case within the limit (the division only once it may not), and none against
// an empty first text.
size_t second_words_held(uint64_t m, uint64_t count, size_t n) {
  if (m != 0 && within_limit(m, count + n)) {
    return n;
  }
  return words_held(count, n, m == 0 ? 0 : max_word_pairs / m);
}

bool session::read_second_text(textio::reader &in, uint64_t first_count,
                               uint64_t &count) {
  return read_text(
      in, batch,
      [&](const word_batch &b) {
        look_up_batch(b, second_words_held(first_count, count, b.count));
        count += b.count;
      },
      [&](const textio::token &t) {
        if (second_words_held(first_count, count++, 1) == 1) {
          *str2.extend(1) = look_up_long(in, t);
        } else {
          skip_long_word(in);
        }
      });
}

// ---- the length table as bit rows --------------------------------------------

void session::index_columns() {
  column_words.assign(next_id, {no_column, 0, zero_mask});
  next_column.resize(str1.size);
  for (size_t c = str1.size; c-- > 0;) {
    column_word &w = column_words[str1.ids.data()[c]];
    next_column[c] = w.first;
    w.first = c;
    ++w.count;
  }
  uint32_t mask_count = 1; // the zero mask
  for (column_word &w : column_words) {
    if (w.count > 0) {
      w.mask = 2 * w.count >= width ? mask_count++ : no_mask;
    }
  }
  grow_to(masks, mask_count * width);
  std::fill_n(masks.data(), mask_count * width, 0);
  for (size_t c = 0; c < str1.size; ++c) {
    const uint32_t mask = column_words[str1.ids.data()[c]].mask;
    if (mask != no_mask) {
      masks[size_t{mask} * width + c / 64] |= uint64_t{1} << (c % 64);
    }
  }
  scratch_mask.assign(width, 0);
}

void session::mark_columns(uint32_t id, uint64_t bit_value) {
  for (size_t c = column_words[id].first; c != no_column; c = next_column[c]) {
    uint64_t &word = scratch_mask[c / 64];
    word = (word & ~(uint64_t{1} << (c % 64))) | (bit_value << (c % 64));
  }
}

// Row r's match mask, for the word of that id; built in scratch_mask when it
// has none of its own, and release_mask clears it again.
const uint64_t *session::match_mask(uint32_t id) {
  if (width <= widest_narrow_row) {
    return masks.data() + size_t{id} * width;
  }
  if (column_words[id].mask != no_mask) {
    return masks.data() + size_t{column_words[id].mask} * width;
  }
  mark_columns(id, 1);
  return scratch_mask.data();
}

void session::release_mask(uint32_t id) {
  if (width > widest_narrow_row && column_words[id].mask == no_mask) {
    mark_columns(id, 0);
  }
}

template <class Row>
void session::fill_narrow_rows(size_t first, size_t last) {
  const uint32_t *text = str2.ids.data();
  uint64_t *at = band_rows.data();
  Row v = load_row<Row>(at);
  for (size_t r = first + 1; r <= last; ++r) {
    const Row match = load_row<Row>(masks.data() + size_t{text[r - 1]} * width);
    v = (v + (v & match)) | (v & ~match);
    at += width;
    store_row(at, v);
  }
}

// Band k: rows k * band_height to (k + 1) * band_height, from the kept first one.
void session::fill_band(size_t k, size_t used) {
  band_first = k * band_height;
  const size_t last = std::min(band_first + band_height, rows);
  std::copy_n(kept.data() + k * width, used, band_rows.data());
  if (width == 1) {
    fill_narrow_rows<uint64_t>(band_first, last);
  } else if (width == 2) {
    fill_narrow_rows<u128>(band_first, last);
  } else {
    for (size_t r = band_first + 1; r <= last; ++r) {
      const uint32_t id = str2.ids.data()[r - 1];
      step_row(row(r - 1), match_mask(id), band_rows.data() + (r - band_first) * width,
               used);
      release_mask(id);
    }
  }
}

void session::fill_table() {
  band_height = (rows + 1) * width <= full_table_words ? rows : ceil_sqrt(rows);
  const size_t bands = band_height == rows ? 1 : (rows + band_height - 1) / band_height;
  grow_to(kept, bands * width);
  grow_to(band_rows, (band_height + 1) * width);
  std::fill_n(kept.data(), width, ~uint64_t{0});
  if (width <= widest_narrow_row) {
    grow_to(masks, next_id * width);
    std::fill_n(masks.data(), next_id * width, 0);
    for (size_t c = 0; c < str1.size; ++c) {
      masks[size_t{str1.ids.data()[c]} * width + c / 64] |= uint64_t{1} << (c % 64);
    }
  } else {
    index_columns();
  }
  for (size_t k = 0;; ++k) {
    fill_band(k, width);
    if (k + 1 == bands) {
      return;
    }
    std::copy_n(band_rows.data() + band_height * width, width,
                kept.data() + (k + 1) * width);
  }
}

// Walks back from the last cell: diagonal where word i of the first text equals
// word j of the second, else up when L(i-1, j) >= L(i, j-1), else left. Where
// the words differ, L(r, c) is the larger of L(r, c-1) and L(r-1, c), so the
// walk goes up, along row r, while L(r, c-1) == L(r, c): it leaves the row at
// the first column where that fails or the words are equal, diagonally then,
// else to the row above. The words come out last first.
void session::walk_rows() {
  size_t c = str1.size;
  for (size_t r = rows; r > 0 && c > 0; --r) {
    if (r - 1 < band_first) { // the band above, in the columns still to reach
      fill_band((r - 1) / band_height, words_for(c));
    }
    const uint64_t *here = row(r);
    const uint32_t id = str2.ids.data()[r - 1];
    const uint64_t *match = match_mask(id);
    size_t k = (c - 1) / 64;
    for (uint64_t reach = ~uint64_t{0} >> (63 - (c - 1) % 64);; reach = ~uint64_t{0}) {
      const uint64_t stops = (match[k] | ~here[k]) & reach;
      if (stops != 0) {
        const auto b = static_cast<unsigned>(63 - std::countl_zero(stops));
        const unsigned diagonal = match[k] >> b & 1;
        lcs[lcs_length] = id;
        lcs_length += diagonal;
        c = 64 * k + b + 1 - diagonal;
        break;
      }
      if (k-- == 0) {
        c = 0;
        break;
      }
    }
    release_mask(id);
  }
}

// The same walk on a whole table of narrow rows, reach holding the columns
// still to reach as bits: a step to the row above keeps the column the walk
// stopped at, a diagonal one leaves it.
template <class Row>
void session::walk_narrow_rows() {
  const uint32_t *text = str2.ids.data();
  const uint64_t *bits = band_rows.data();
  const size_t columns = str1.size;
  Row reach = columns == 8 * sizeof(Row) ? ~Row{0} : (Row{1} << columns) - 1;
  for (size_t r = rows; r > 0; --r) {
    const Row match = load_row<Row>(masks.data() + size_t{text[r - 1]} * width);
    const Row stops = (match | ~load_row<Row>(bits + r * width)) & reach;
    if (stops == 0) {
      return;
    }
    const Row top = top_bit(stops);
    lcs[lcs_length] = text[r - 1];
    lcs_length += (match & top) != 0 ? 1 : 0;
    reach = (top - 1) | (top & ~match);
  }
}

void session::walk_back() {
  if (width == 1 && band_height == rows) {
    walk_narrow_rows<uint64_t>();
  } else if (width == 2 && band_height == rows) {
    walk_narrow_rows<u128>();
  } else {
    walk_rows();
  }
}

// ---- one case ------------------------------------------------------------------

// Output room taken at a time; a short word needs at most its sixteen key bytes
// (all stored, length kept) and a blank, the last one the line's newline.
constexpr size_t answer_room = 1024;
constexpr size_t short_word_room = short_word + 2;

// The words, found last first, go out first first: short ones from their keys
// through a local pointer, a blank after each, a longer one put whole.
void session::print_answer(textio::writer &out) const {
  char *at = out.reserve(answer_room);
  char *room_end = at + answer_room;
  for (size_t k = lcs_length; k-- > 0;) {
    const word_entry &w = words[lcs[k]];
    if (w.key.length > short_word ||
        static_cast<size_t>(room_end - at) < short_word_room) {
      out.commit(at);
      if (w.key.length > short_word) {
        out.put(std::string_view(long_word_bytes).substr(w.start, w.key.length));
      }
      at = out.reserve(answer_room);
      room_end = at + answer_room;
    }
    if (w.key.length <= short_word) {
      textio::store_le64(at, w.key.head);
      textio::store_le64(at + 8, w.key.tail);
      at += w.key.length;
    }
    *at++ = ' ';
  }
  at += lcs_length == 0 ? 1 : 0;
  at[-1] = '\n'; // in place of the last blank
  out.commit(at);
  out.case_done();
}

void session::answer(textio::writer &out) {
  lcs_length = 0;
  const size_t m = str1.size;
  const size_t n = str2.size;
  if (m > 0 && n > 0) {
    rows = n;
    width = words_for(m);
    grow_to(lcs, std::min(m, n));
    fill_table();
    walk_back();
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
    if (!s.read_second_text(io.in, first_count, second_count)) {
      stop_inside_case(io);
    }
    if (within_limit(first_count, second_count)) {
      s.answer(io.out);
    } else {
      refuse(io, first_count, second_count);
    }
    s.begin_case();
  }
}

} // namespace

const textio::program definition{"wordlcs", "case", filter};

} // namespace wordlcs
