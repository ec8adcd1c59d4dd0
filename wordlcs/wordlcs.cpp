// wordlcs: for each pair of word texts, each ended by a lone "#", one longest common
// subsequence of their words; where an up and a left step tie, the walk goes up.

#include "wordlcs/wordlcs.hpp"
#include "textio/bytes.hpp"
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

// Words found in place on the reader's bytes, taken in after the scan.
constexpr size_t batch_size = 256;
using word_batch = std::array<std::string_view, batch_size>;

// Gathers the words from the cursor on, up to the text's "#" (passed: true), a
// full batch, or a word that may run on past the bytes held (left at the cursor).
bool scan_words(textio::reader &in, word_batch &batch, size_t &count) {
  const char *const stop = in.end();
  textio::token_edges edges(in.cursor(), stop);
  for (count = 0; count < batch_size; ++count) {
    const char *start = edges.next();
    const char *end = start == stop ? start : edges.next();
    if (end == stop) {
      in.advance_to(start);
      return false;
    }
    if (end - start == 1 && *start == '#') {
      in.advance_to(end);
      return true;
    }
    batch[count] = std::string_view(start, static_cast<size_t>(end - start));
  }
  in.advance_to(batch.back().data() + batch.back().size());
  return false;
}

// Ids number a case's distinct first-text words from 1; 0 is any word it lacks.
constexpr uint32_t absent_word = 0;

// A word's first fifteen bytes and its length in the top byte (0 when longer)
// tell short words apart and print them; a longer one keeps all its bytes.
constexpr size_t short_word = 15;

struct word_key {
  uint64_t head;
  uint64_t tail;
  size_t length;
  uint64_t hash; // multiplicative: the table takes its top bits
};

struct word_entry : word_key {
  size_t start; // of a longer word: its index in long_words
};

// Masks that keep a word's first n bytes: a table, as branches cost per word.
constexpr auto key_masks = [] {
  std::array<std::array<uint64_t, 2>, short_word + 1> masks{};
  for (size_t n = 1; n <= short_word; ++n) {
    masks[n] = masks[n - 1];
    masks[n][(n - 1) / 8] |= uint64_t{0xff} << 8 * ((n - 1) % 8);
  }
  return masks;
}();

// Loads 16 bytes from the word's start: the reader's padding or the word has them.
[[gnu::always_inline]] inline word_key key_of(std::string_view word) {
  constexpr uint64_t odd = 0x9e3779b97f4a7c15;
  const char *p = word.data();
  const size_t n = word.size();
  const size_t kept = std::min(n, short_word);
  const uint64_t short_length = n == kept ? n : 0; // never 0 for a short word
  word_key key{textio::load_le64(p) & key_masks[kept][0],
               (textio::load_le64(p + 8) & key_masks[kept][1]) | short_length << 56, n,
               0};
  uint64_t h = key.head * odd + key.tail * 0xc2b2ae3d27d4eb4f;
  for (size_t at = short_word; at < n; at += 8) {
    // the last eight bytes overlap the ones before rather than run past the word
    h = (std::rotl(h, 29) ^ textio::load_le64(p + std::min(at, n - 8))) * odd;
  }
  key.hash = h ^ n;
  return key;
}

// Open addressing, linear probing, at most half full. A slot belongs to the
// case only when its stamp is the current one: a new stamp empties the table.
struct slot {
  uint64_t head;
  uint64_t tail;
  uint32_t stamp;
  uint32_t id;
};

constexpr unsigned small_table_bits = 10; // each case starts on this size

// Bit-parallel LCS, each row from the one above as V' = (V + (V & M)) | (V & ~M).
// Row r stands for the second text's first r words, column c for the first
// text's first c words; bit c-1 of row r is 1 when L(r, c) == L(r, c-1), and
// row 0 is all ones. A table past full_table_words keeps only every
// band_height-th row, about sqrt(rows) apart, and the walk back recomputes one
// band at a time: memory O(width * sqrt(rows)), time under twice the fill.
constexpr size_t full_table_words = size_t{1} << 17;

// Rows of up to 128 columns are narrow: one or two machine words as one number,
// with a mask for every word. Wider rows build masks only for words in at least
// half as many columns as a row has words (at most 128 such); the others are
// toggled into a scratch mask per row, which costs no more than the row step.
constexpr size_t narrow = 2;
constexpr size_t no_column = SIZE_MAX;
constexpr uint32_t no_mask = UINT32_MAX;

struct column_word {
  size_t first;  // first column holding it (0-based), or no_column
  size_t count;  // columns holding it
  uint32_t mask; // index of its prebuilt mask (0: in no column), or no_mask
};

// One row from the one above in its first `used` machine words.
void step_row(const uint64_t *above, const uint64_t *match, uint64_t *row, size_t used) {
  u128 carry = 0;
  for (size_t k = 0; k < used; ++k) {
    const u128 sum = u128{above[k]} + (above[k] & match[k]) + carry;
    row[k] = static_cast<uint64_t>(sum) | (above[k] & ~match[k]);
    carry = sum >> 64;
  }
}

template <class Row>
Row load_row(const uint64_t *p) {
  Row v = p[0];
  if constexpr (sizeof(Row) == 16) {
    v |= Row{p[1]} << 64;
  }
  return v;
}

// Everything a run keeps from case to case; storage keeps its capacity.
class session {
public:
  // Reads one text up to its lone "#"; the first begins a case. Of its words
  // only the first `held` are kept; count gets them all. False at the end.
  template <bool first>
  bool read_text(textio::reader &in, uint64_t held, uint64_t &count) {
    if (first) {
      new_stamp();
      slot_bits = small_table_bits;
      next_id = 1;
      long_count = 0;
      longest_word = 0;
      str1.clear();
      str2.clear();
    }
    for (;;) {
      size_t n = 0;
      const bool ended = scan_words(in, batch, n);
      take_batch<first>(in, n, held, count);
      if (ended) {
        return true;
      }
      if (n == batch_size) {
        continue;
      }
      textio::token t; // a word that holds a NUL, runs on or comes in pieces
      if (!in.next(t)) {
        return false;
      }
      if (t.whole && t.text == "#") {
        return true;
      }
      if (t.whole) {
        batch[0] = t.text;
        take_batch<first>(in, 1, held, count);
      } else if (const uint32_t id = long_word(in, t.text, first); count++ < held) {
        (first ? str1 : str2).push_back(id);
      }
    }
  }

  // The words come out of the walk last first; a short one is put as its key's
  // sixteen bytes, which the writer's slack takes.
  void test(textio::writer &out) {
    lcs_length = 0;
    rows = str2.size();
    width = (str1.size() + 63) / 64;
    if (rows > 0 && !str1.empty()) {
      lcs.resize(std::max(lcs.size(), std::min(str1.size(), rows)));
      fill_table();
      p_lcs();
    }
    for (size_t k = lcs_length; k-- > 0;) {
      const word_entry &w = words[lcs[k]];
      const char separator = k == 0 ? '\n' : ' ';
      if (w.length > short_word) {
        out.put(long_words[w.start]);
        out.put(separator);
        continue;
      }
      char *at = out.reserve(short_word + 1);
      textio::store_le64(at, w.head);
      textio::store_le64(at + 8, w.tail);
      at[w.length] = separator;
      out.commit(at + w.length + 1);
    }
    if (lcs_length == 0) {
      out.put('\n');
    }
    out.case_done();
  }

private:
  // The table's fields stay in locals, as stores through it would have them
  // read again. A short first-text word is taken without a branch on whether it
  // is new (a guess): its slot and the spare entry are written either way.
  template <bool first>
  void take_batch(textio::reader &in, size_t n, uint64_t held, uint64_t &count) {
    const size_t kept_words = count >= held ? 0 : std::min<uint64_t>(n, held - count);
    count += n;
    std::vector<uint32_t> &ids = first ? str1 : str2;
    ids.resize(ids.size() + kept_words);
    uint32_t *const out = ids.data() + ids.size() - kept_words;
    make_room(first ? kept_words : 0);
    slot *const table = slots.data();
    word_entry *const entries = words.data();
    const unsigned bits = slot_bits;
    const size_t mask = (size_t{1} << bits) - 1;
    const uint32_t now = stamp;
    uint32_t next = next_id;
    for (size_t i = 0; i < kept_words; ++i) {
      const word_key key = key_of(batch[i]);
      if (key.length > short_word) {
        next_id = next;
        out[i] = long_word(in, batch[i], first);
        next = next_id;
        continue;
      }
      // the word's slot or the free one it goes to: a free slot masks the test off
      size_t at = key.hash >> (64 - bits);
      while ((((table[at].head ^ key.head) | (table[at].tail ^ key.tail)) &
              (0 - uint64_t{table[at].stamp == now})) != 0) {
        at = (at + 1) & mask;
      }
      slot &s = table[at];
      const uint32_t found = s.id & (0 - uint32_t{s.stamp == now});
      out[i] = found != 0 || !first ? found : next;
      if (first) {
        entries[next] = {key, 0};
        s = {key.head, key.tail, now, out[i]};
        next += found == 0 ? 1 : 0;
      }
    }
    next_id = next;
  }

  void new_stamp() {
    if (++stamp == 0) {
      std::fill(slots.begin(), slots.end(), slot{});
      stamp = 1;
    }
  }

  // Room for n more ids: a spare entry past them, and the table at most half
  // full (else twice the slots, under a new stamp, the case's words moved in).
  void make_room(size_t n) {
    words.resize(std::max(words.size(), 2 * (next_id + n)));
    while (2 * (next_id + n) > size_t{1} << slot_bits) {
      new_stamp();
      slots.resize(std::max(slots.size(), size_t{2} << slot_bits));
      ++slot_bits;
      for (uint32_t id = 1; id < next_id; ++id) {
        size_t at = words[id].hash >> (64 - slot_bits);
        while (slots[at].stamp == stamp) {
          at = (at + 1) & ((size_t{1} << slot_bits) - 1);
        }
        slots[at] = {words[id].head, words[id].tail, stamp, id};
      }
    }
  }

  // A longer word, or one in pieces, gathered into the next string, which a new
  // first-text word keeps; a second-text word only up to the longest of those.
  [[gnu::noinline]] uint32_t long_word(textio::reader &in, std::string_view head,
                                       bool first) {
    const size_t limit = first ? SIZE_MAX : longest_word;
    long_words.resize(std::max(long_words.size(), long_count + 1));
    std::string &word = long_words[long_count];
    word.assign(head);
    if (!in.append_rest(word, limit)) {
      return absent_word;
    }
    const word_key key = key_of(word);
    make_room(first ? 1 : 0);
    const auto holds_word = [&](const slot &s) {
      return s.head == key.head && s.tail == key.tail &&
             words[s.id].length == key.length && word == long_words[words[s.id].start];
    };
    size_t at = key.hash >> (64 - slot_bits);
    while (slots[at].stamp == stamp && !holds_word(slots[at])) {
      at = (at + 1) & ((size_t{1} << slot_bits) - 1);
    }
    if (slots[at].stamp == stamp || !first) {
      return slots[at].stamp == stamp ? slots[at].id : absent_word;
    }
    slots[at] = {key.head, key.tail, stamp, next_id};
    words[next_id] = {key, long_count++};
    longest_word = std::max(longest_word, key.length);
    return next_id++;
  }

  void build_masks() {
    if (width <= narrow) {
      masks.resize(std::max(masks.size(), width * next_id));
      std::fill_n(masks.data(), width * next_id, 0);
    } else {
      column_words.assign(next_id, {no_column, 0, 0});
      next_column.resize(str1.size());
      for (size_t c = str1.size(); c-- > 0;) {
        column_word &w = column_words[str1[c]];
        next_column[c] = w.first;
        w.first = c;
        ++w.count;
      }
      uint32_t built = 1;
      for (column_word &w : column_words) {
        if (w.count > 0) {
          w.mask = 2 * w.count >= width ? built++ : no_mask;
        }
      }
      masks.assign(built * width, 0);
      scratch_mask.assign(width, 0);
    }
    for (size_t c = 0; c < str1.size(); ++c) {
      const uint32_t mask = width <= narrow ? str1[c] : column_words[str1[c]].mask;
      if (mask != no_mask) {
        masks[mask * width + c / 64] |= uint64_t{1} << (c % 64);
      }
    }
  }

  void toggle_columns(uint32_t id) {
    for (size_t c = column_words[id].first; c != no_column; c = next_column[c]) {
      scratch_mask[c / 64] ^= uint64_t{1} << (c % 64);
    }
  }

  // The word's match mask: its own, or scratch_mask until release_mask.
  const uint64_t *match_mask(uint32_t id) {
    if (width <= narrow) {
      return masks.data() + width * id;
    }
    if (column_words[id].mask != no_mask) {
      return masks.data() + size_t{column_words[id].mask} * width;
    }
    toggle_columns(id);
    return scratch_mask.data();
  }

  void release_mask(uint32_t id) {
    if (width > narrow && column_words[id].mask == no_mask) {
      toggle_columns(id);
    }
  }

  uint64_t *row(size_t r) {
    return band_rows.data() + (r - band_first) * width;
  }

  template <class Row>
  void fill_narrow(size_t last) {
    Row v = load_row<Row>(band_rows.data());
    for (size_t r = band_first + 1; r <= last; ++r) {
      const Row match = load_row<Row>(masks.data() + width * str2[r - 1]);
      v = (v + (v & match)) | (v & ~match);
      row(r)[0] = static_cast<uint64_t>(v);
      if constexpr (sizeof(Row) == 16) {
        row(r)[1] = static_cast<uint64_t>(v >> 64);
      }
    }
  }

  // Band k: rows k * band_height to (k + 1) * band_height, from the kept first.
  void fill_band(size_t k, size_t used) {
    band_first = k * band_height;
    const size_t last = std::min(band_first + band_height, rows);
    std::copy_n(kept.data() + k * width, used, band_rows.data());
    if (width == 1) {
      fill_narrow<uint64_t>(last);
    } else if (width == 2) {
      fill_narrow<u128>(last);
    }
    for (size_t r = band_first + 1; r <= last && width > narrow; ++r) {
      step_row(row(r - 1), match_mask(str2[r - 1]), row(r), used);
      release_mask(str2[r - 1]);
    }
  }

  void fill_table() {
    band_height = (rows + 1) * width <= full_table_words ? rows : 1;
    while (band_height * band_height < rows) { // banded: the ceiling of sqrt(rows)
      ++band_height;
    }
    const size_t bands = (rows + band_height - 1) / band_height;
    kept.resize(std::max(kept.size(), bands * width));
    band_rows.resize(std::max(band_rows.size(), (band_height + 1) * width));
    std::fill_n(kept.data(), width, ~uint64_t{0});
    build_masks();
    for (size_t k = 0;; ++k) {
      fill_band(k, width);
      if (k + 1 == bands) {
        return;
      }
      std::copy_n(row(band_first + band_height), width, kept.data() + (k + 1) * width);
    }
  }

  // From the last cell: diagonal on equal words, else up when L(i-1, j) >=
  // L(i, j-1), else left. So the walk goes up along row r while L(r, c-1) ==
  // L(r, c) and the words differ, then diagonally or left, to row r-1.
  void p_lcs() {
    size_t c = str1.size();
    size_t length = 0; // a local, as stores through lcs would have members read again
    for (size_t r = rows; r > 0 && c > 0; --r) {
      if (r - 1 < band_first) { // the band above, in the columns still to reach
        fill_band((r - 1) / band_height, (c + 63) / 64);
      }
      const uint64_t *here = row(r);
      const uint32_t id = str2[r - 1];
      const uint64_t *match = match_mask(id);
      size_t k = (c - 1) / 64;
      for (uint64_t reach = ~uint64_t{0} >> (63 - (c - 1) % 64);; reach = ~uint64_t{0}) {
        const uint64_t stops = (match[k] | ~here[k]) & reach;
        if (stops != 0) {
          const auto b = static_cast<unsigned>(63 - std::countl_zero(stops));
          const unsigned diagonal = match[k] >> b & 1;
          lcs[length] = id;
          length += diagonal;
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
    lcs_length = length;
  }

  word_batch batch;
  std::vector<word_entry> words = std::vector<word_entry>(2); // by id; 0 and a spare
  uint32_t next_id = 1;
  std::vector<std::string> long_words; // the case's first-text words past short_word
  size_t long_count = 0;               // and how many they are
  size_t longest_word = 0;             // bytes in the longest of them
  std::vector<uint32_t> str1;          // the first text, as ids
  std::vector<uint32_t> str2;          // the second text

  std::vector<slot> slots = std::vector<slot>(size_t{1} << small_table_bits);
  unsigned slot_bits = small_table_bits;
  uint32_t stamp = 1;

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

// Words that could only leave the case refused are counted, not kept.
void filter(textio::context &io) {
  session s;
  for (io.case_number = 1;; ++io.case_number) {
    uint64_t m = 0;
    uint64_t n = 0;
    const bool ended = !s.read_text<true>(io.in, max_word_pairs, m);
    if (ended && m == 0) {
      return;
    }
    const auto place = [&] { return "case " + std::to_string(io.case_number); };
    if (ended || !s.read_text<false>(io.in, m == 0 ? 0 : max_word_pairs / m, n)) {
      io.diag.stop("input ended inside a case", place());
    }
    if (m == 0 || u128{m} * n <= max_word_pairs) {
      s.test(io.out);
    } else {
      io.diag.report("cases too large", [&] {
        return std::pair{"case too large (" + std::to_string(m) + " x " +
                             std::to_string(n) + " words; at most " +
                             std::to_string(max_word_pairs) + " word pairs)",
                         place()};
      });
    }
  }
}

} // namespace

const textio::program definition{"wordlcs", "case", filter};

} // namespace wordlcs
