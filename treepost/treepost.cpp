// treepost: reads pairs of whitespace-separated tokens, the preorder and then
// the inorder traversal of a binary tree labelled one byte per node, and prints
// each pair's postorder on a line of its own, without building the tree.
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

// Writes one line "treepost: <what>, <where>" on stderr.
void complain(const std::string &what, const std::string &where) {
  const std::string line = "treepost: " + what + ", " + where + "\n";
  size_t done = 0;
  while (done < line.size()) {
    const ssize_t wrote = write(STDERR_FILENO, line.data() + done, line.size() - done);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      return;
    }
    done += static_cast<size_t>(wrote);
  }
}

// ---- Input: pairs of tokens, parsed in place in large blocks ----

constexpr size_t read_block_size = 1 << 16;
// Bytes kept free past the read area, so that a word read that starts before
// the end of the input stays inside the buffer.
constexpr size_t word_slack = 8;

// The bytes of the pair being read stay together at the front of the buffer,
// which grows only when one pair is longer than it.
struct token_reader {
  std::vector<char> bytes = std::vector<char>(read_block_size + word_slack);
  size_t kept = 0; // bytes[kept..end) are still needed
  size_t at = 0;   // next byte to look at
  size_t end = 0;
  bool exhausted = false;
  int error = 0; // errno of a failed read, 0 if none
};

// Exactly the bytes that "%s" stops at.
bool is_space(char byte) {
  const unsigned char c = static_cast<unsigned char>(byte);
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Moves the kept bytes to the front, then reads more after them; false at end
// of input or on a read error. Offsets taken from input.kept stay valid.
bool refill(token_reader &input) {
  if (input.exhausted) {
    return false;
  }
  const size_t keep = input.end - input.kept;
  if (input.kept > 0) {
    std::memmove(input.bytes.data(), input.bytes.data() + input.kept, keep);
    input.at -= input.kept;
    input.end = keep;
    input.kept = 0;
  }
  const size_t room = input.bytes.size() - word_slack;
  if (room - keep < read_block_size / 2) {
    input.bytes.resize(room * 2 + word_slack);
  }
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, input.bytes.data() + input.end,
                             input.bytes.size() - word_slack - input.end);
    if (got > 0) {
      input.end += static_cast<size_t>(got);
      return true;
    }
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      input.error = errno;
    }
    input.exhausted = true;
    return false;
  }
}

// Advances to the next token; false when the input ends first.
bool skip_space(token_reader &input) {
  for (;;) {
    while (input.at < input.end && is_space(input.bytes[input.at])) {
      ++input.at;
    }
    if (input.at < input.end) {
      return true;
    }
    if (!refill(input)) {
      return false;
    }
  }
}

// The high bit of each byte of word that is white space: its low seven bits
// are a blank or lie in tab..carriage return, and its high bit is clear. No
// sum carries from one byte into the next, so every mark is exact.
uint64_t space_marks(uint64_t word) {
  constexpr uint64_t ones = 0x0101010101010101;
  constexpr uint64_t highs = 0x80 * ones;
  const uint64_t low7 = word & ~highs;
  const uint64_t from_tab = (low7 + (0x80 - '\t') * ones) & highs;
  const uint64_t past_cr = (low7 + (0x80 - '\r' - 1) * ones) & highs;
  const uint64_t not_blank = ((low7 ^ ' ' * ones) + 0x7f * ones) & highs;
  return ((from_tab & ~past_cr) | (not_blank ^ highs)) & ~word & highs;
}

// Index of the first byte of a word, in memory order, that marks has marked.
size_t first_marked(uint64_t marks) {
  const int bit = std::endian::native == std::endian::little ? std::countr_zero(marks)
                                                             : std::countl_zero(marks);
  return static_cast<size_t>(bit / 8);
}

// Position of the first white-space byte in bytes[from, to), or to. Reads
// whole words, up to seven bytes past to, which the buffer's slack holds.
size_t find_space(const char *bytes, size_t from, size_t to) {
  for (; from < to; from += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + from, 8);
    const uint64_t marks = space_marks(word);
    if (marks != 0) {
      return std::min(from + first_marked(marks), to);
    }
  }
  return to;
}

// Advances past the token at hand; false when a read fails inside it.
bool skip_token(token_reader &input) {
  for (;;) {
    input.at = find_space(input.bytes.data(), input.at, input.end);
    if (input.at < input.end || !refill(input)) {
      return input.error == 0;
    }
  }
}

// Reads up to two tokens, as "%s%s" does, and returns how many it read. The
// views stay valid until the next call.
int read_pair(token_reader &input, std::string_view &pre, std::string_view &in) {
  std::array<size_t, 4> bounds{}; // begin and end of each token, from input.kept
  input.kept = input.at;
  int tokens = 0;
  while (tokens < 2 && skip_space(input)) {
    if (tokens == 0) {
      input.kept = input.at;
    }
    bounds[2 * tokens] = input.at - input.kept;
    if (!skip_token(input)) {
      return tokens;
    }
    bounds[2 * tokens + 1] = input.at - input.kept;
    ++tokens;
  }
  const char *base = input.bytes.data() + input.kept;
  pre = std::string_view(base + bounds[0], bounds[1] - bounds[0]);
  in = std::string_view(base + bounds[2], bounds[3] - bounds[2]);
  return tokens;
}

// ---- Case logic: postorder by splitting around the root ----

constexpr size_t not_found = SIZE_MAX;
constexpr size_t short_token = 64; // positions that fit one bit mask

// Where the labels occur in the inorder token, so that find answers without
// rescanning the inorder at every level. When both tokens are short, each
// preorder position has a bit mask of where its label occurs in the inorder;
// otherwise each byte value has its inorder positions in ascending order, for
// a binary search.
struct inorder_index {
  bool short_pair = false;
  std::array<uint64_t, 256> byte_masks{}; // all zero between pairs
  std::array<uint64_t, short_token> root_masks{};
  std::array<size_t, 257> bucket_start{}; // byte c: positions[bucket_start[c]..[c + 1])
  std::vector<size_t> positions;
};

// A part of the tree still to split: its preorder and inorder as ranges of
// the pair's tokens, and where its postorder ends in the output. A part's
// postorder fills as many bytes as its preorder has.
struct subtree {
  size_t pre_begin;
  size_t pre_end;
  size_t in_begin;
  size_t in_end;
  size_t post_end;
};

// Bits of the shortcut's mask of inorder positions: 0..n-1 for positions, n
// for the inorder's end, 62 for labels missing from the inorder, and 63 stays
// set so that every scan to the right finds a bit.
constexpr size_t shortcut_limit = 61;
constexpr uint8_t missing_place = 62;
constexpr uint64_t scan_guard = uint64_t{1} << 63;
constexpr size_t shortcut_room = 64; // the stretch of output the shortcut may write

// What the shortcut keeps between pairs, so that no pair clears it.
struct shortcut_scratch {
  shortcut_scratch() {
    places.fill(missing_place);
  }
  // Each byte's inorder position, missing_place between pairs.
  std::array<uint8_t, 256> places;
  // Entry i + 1 holds the right turns on the path to the node at inorder
  // position i, so entry s is the node just left of a span that starts at s.
  std::array<uint8_t, 65> right_turns_before{};
};

struct pair_workspace {
  shortcut_scratch shortcut;
  inorder_index index;
  std::unique_ptr<subtree[]> parts; // stands in for the recursion's call stack
  size_t parts_room = 0;
};

// Counting sort of a long inorder's positions by byte value.
void sort_positions(std::string_view in, inorder_index &index) {
  std::array<size_t, 257> &start = index.bucket_start;
  start.fill(0);
  for (unsigned char c : in) {
    ++start[c + 1u];
  }
  for (size_t c = 0; c < 256; ++c) {
    start[c + 1] += start[c];
  }
  std::array<size_t, 256> next;
  std::copy_n(start.begin(), 256, next.begin());
  index.positions.resize(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    index.positions[next[static_cast<unsigned char>(in[i])]++] = i;
  }
}

// Fills the index for one pair. The byte masks only serve to make the root
// masks and are cleared again at once, touching just what was set.
void build_index(std::string_view pre, std::string_view in, inorder_index &index) {
  index.short_pair = pre.size() <= short_token && in.size() <= short_token;
  if (!index.short_pair) {
    sort_positions(in, index);
    return;
  }
  for (size_t i = 0; i < in.size(); ++i) {
    index.byte_masks[static_cast<unsigned char>(in[i])] |= uint64_t{1} << i;
  }
  for (size_t p = 0; p < pre.size(); ++p) {
    index.root_masks[p] = index.byte_masks[static_cast<unsigned char>(pre[p])];
  }
  for (unsigned char c : in) {
    index.byte_masks[c] = 0;
  }
}

// Position of the first occurrence of the part's root in the part's inorder,
// counted from the inorder's start; not_found when it does not occur there.
size_t find(std::string_view pre, const subtree &tree, const inorder_index &index) {
  if (tree.in_begin == tree.in_end) {
    return not_found;
  }
  if (index.short_pair) {
    const uint64_t later = index.root_masks[tree.pre_begin] >> tree.in_begin;
    const size_t k = static_cast<size_t>(std::countr_zero(later));
    return k < tree.in_end - tree.in_begin ? k : not_found;
  }
  const unsigned char root = static_cast<unsigned char>(pre[tree.pre_begin]);
  const auto first =
      index.positions.begin() + static_cast<std::ptrdiff_t>(index.bucket_start[root]);
  const auto last =
      index.positions.begin() + static_cast<std::ptrdiff_t>(index.bucket_start[root + 1]);
  const auto hit = std::lower_bound(first, last, tree.in_begin);
  return hit != last && *hit < tree.in_end ? *hit - tree.in_begin : not_found;
}

// ---- A shortcut for pairs that are the traversals of one tree ----

// When the inorder's labels are distinct and the preorder holds the same ones,
// each root occurs once in the whole inorder, so find can only land there. If
// the two tokens are moreover the traversals of one tree, every root lies
// inside its part and the splitting writes that tree's postorder, which
// tree_postorder writes in one pass instead. Any other pair is split.

// Records where each inorder label is. A repeated label keeps its last
// place, and leaves an earlier place that no preorder label can fill.
void place_labels(std::string_view in, shortcut_scratch &scratch) {
  for (size_t i = 0; i < in.size(); ++i) {
    scratch.places[static_cast<unsigned char>(in[i])] = static_cast<uint8_t>(i);
  }
}

void clear_places(std::string_view in, shortcut_scratch &scratch) {
  for (unsigned char c : in) {
    scratch.places[c] = missing_place;
  }
}

// Index of the lowest set bit of a mask whose bit 63 is set.
unsigned lowest_bit(uint64_t mask) {
  // Saying so again spares the compiler's check for a zero mask.
  return static_cast<unsigned>(std::countr_zero(mask | uint64_t{1} << 63));
}

// Writes the postorder of the tree with preorder pre and the inorder whose
// label places the scratch holds; false when no tree has these traversals.
// Node p of the preorder, at inorder position q, spans the inorder between
// the nearest earlier preorder nodes on either side of q; its postorder place
// is the end of that span less one, less the right turns on its path from the
// root. The pair is a tree's traversals exactly when the positions, read in
// preorder, are a binary search tree's preorder over 0..n-1: each position
// taken once, and none left of the previous node's span (the stack check for
// such a preorder), which holds exactly when each span ends at or past the
// previous node. Each label's place is cleared as it is read. The loop has no
// branch that depends on the tree's shape, and a pair that fails writes only
// inside post[0..shortcut_room).
bool tree_postorder(std::string_view pre, shortcut_scratch &scratch, char *post) {
  const size_t n = pre.size();
  auto take_place = [&scratch](char label) {
    uint8_t &place = scratch.places[static_cast<unsigned char>(label)];
    const unsigned q = place;
    place = missing_place; // a label read twice now fails
    return q;
  };
  // The root ends the postorder and has no right turns.
  unsigned last_q = take_place(pre[0]);
  unsigned last_turns = 0;
  post[n - 1] = pre[0];
  scratch.right_turns_before[last_q + 1] = 0;
  // The earlier nodes' positions, and the same mirrored (position u at bit
  // 62 - u, bit 63 standing for position -1), so that the nearest ones on
  // both sides are found by counting trailing zeros, cheaper than leading.
  uint64_t earlier = uint64_t{1} << n | scan_guard | uint64_t{1} << last_q;
  uint64_t mirrored = uint64_t{1} << 63 | (uint64_t{1} << 62) >> last_q;
  unsigned out_of_order = 0; // its high bit is set once a span ends too soon
  for (size_t p = 1; p < n; ++p) {
    const char label = pre[p];
    const unsigned q = take_place(label);
    const uint64_t bit = uint64_t{1} << q;
    const uint64_t mirrored_bit = (uint64_t{1} << 62) >> q;
    const unsigned start = 63 - lowest_bit(mirrored & ~(mirrored_bit - 1));
    const unsigned end = lowest_bit(earlier & ~(bit - 1));
    out_of_order |= end - last_q;
    // A right child hangs from the node just left of its span, a left child
    // from the node before it in the preorder.
    const unsigned parent_turns = scratch.right_turns_before[start] + 1u;
    const unsigned turns = q > last_q ? parent_turns : last_turns;
    scratch.right_turns_before[q + 1] = static_cast<uint8_t>(turns);
    post[(end - 1 - turns) & (shortcut_room - 1)] = label;
    earlier |= bit;
    mirrored |= mirrored_bit;
    last_q = q;
    last_turns = turns;
  }
  return earlier == (((uint64_t{2} << n) - 1) | scan_guard) && (out_of_order >> 31) == 0;
}

// Checks the pair for the shortcut and, when it applies, writes the
// postorder to post[0..pre.size()). Post has room for shortcut_room bytes,
// which a pair that fails may have scribbled on.
bool postorder_by_shortcut(std::string_view pre, std::string_view in,
                           shortcut_scratch &scratch, char *post) {
  if (pre.empty() || pre.size() != in.size() || pre.size() > shortcut_limit) {
    return false;
  }
  place_labels(in, scratch);
  if (!tree_postorder(pre, scratch, post)) {
    clear_places(in, scratch);
    return false;
  }
  return true;
}

// Takes the last part off the stack.
subtree pop_part(subtree *parts, size_t &count) {
  // Field by field: a whole-struct copy compiles to wide loads of the narrow
  // stores just made, which stalls this loop.
  const subtree &top = parts[--count];
  subtree tree;
  tree.pre_begin = top.pre_begin;
  tree.pre_end = top.pre_end;
  tree.in_begin = top.in_begin;
  tree.in_end = top.in_end;
  tree.post_end = top.post_end;
  return tree;
}

// Writes the postorder of pre and in into post[0..pre.size()), with
// post[pre.size()] as a spare byte and room for shortcut_room bytes in all. A
// preorder of one label prints it; a longer one is split around the root's
// first occurrence in its inorder and prints its left part, its right part,
// then its root. Each part's postorder has its own stretch of the output,
// ending with the part's root, so a split writes the roots of both its parts
// at once and keeps only the parts of two labels or more for later: a stack
// in place of the recursion. Pairs that are a tree's traversals take the
// shortcut instead. False when a root is missing from its inorder or lies at
// or past the end of its preorder; post then holds a partial answer.
bool recovertree(std::string_view pre, std::string_view in, pair_workspace &work,
                 char *post) {
  if (pre.empty() || postorder_by_shortcut(pre, in, work.shortcut, post)) {
    return true;
  }
  if (work.parts_room < pre.size() + 2) { // more than the parts there can be
    work.parts_room = pre.size() + 2;
    work.parts.reset(new subtree[work.parts_room]);
  }
  build_index(pre, in, work.index);
  subtree *const parts = work.parts.get();
  const size_t spare = pre.size();
  post[pre.size() - 1] = pre[0];
  parts[0] = {0, pre.size(), 0, in.size(), pre.size()};
  size_t count = pre.size() >= 2 ? 1 : 0;
  while (count > 0) {
    const subtree tree = pop_part(parts, count);
    const size_t len = tree.pre_end - tree.pre_begin;
    const size_t k = find(pre, tree, work.index);
    if (k >= len) {
      return false;
    }
    const size_t left_len = k;
    const size_t right_len = len - k - 1;
    const size_t left_post_end = tree.post_end - len + k;
    const size_t right_root = std::min(tree.pre_begin + k + 1, tree.pre_end - 1);
    // An empty part's root goes to the spare byte, which saves a branch here.
    post[left_len > 0 ? left_post_end - 1 : spare] = pre[tree.pre_begin + 1];
    post[right_len > 0 ? tree.post_end - 2 : spare] = pre[right_root];
    parts[count] = {tree.pre_begin + 1, tree.pre_begin + 1 + k, tree.in_begin,
                    tree.in_begin + k, left_post_end};
    count += left_len >= 2 ? 1 : 0;
    parts[count] = {tree.pre_begin + k + 1, tree.pre_end, tree.in_begin + k + 1,
                    tree.in_end, tree.post_end - 1};
    count += right_len >= 2 ? 1 : 0;
  }
  return true;
}

// ---- Output: one buffer, written with write(2) ----

constexpr size_t flush_threshold = 1 << 16;

// The answers not yet written: bytes[0..used). The bytes past used are room
// for the next line, so a line is written in place and never copied.
struct output_buffer {
  std::vector<char> bytes = std::vector<char>(flush_threshold + 2 * shortcut_room);
  size_t used = 0;
};

// Where the next line goes, with room for at least size bytes.
char *line_room(output_buffer &out, size_t size) {
  if (out.bytes.size() - out.used < size) {
    out.bytes.resize(out.used + size);
  }
  return out.bytes.data() + out.used;
}

// Writes all of out and empties it; false (errno set) when a write fails.
bool flush(output_buffer &out) {
  size_t done = 0;
  while (done < out.used) {
    const ssize_t wrote = write(STDOUT_FILENO, out.bytes.data() + done, out.used - done);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      if (wrote == 0) {
        errno = EIO;
      }
      return false;
    }
    done += static_cast<size_t>(wrote);
  }
  out.used = 0;
  return true;
}

// Adds one pair's line to out: its postorder, or nothing when the pair is not
// one that the splitting can follow.
void answer_pair(std::string_view pre, std::string_view in, uint64_t pair,
                 pair_workspace &work, output_buffer &out) {
  char *const line = line_room(out, std::max(pre.size() + 1, shortcut_room));
  size_t length = pre.size();
  if (!recovertree(pre, in, work, line)) {
    length = 0;
    complain("not a consistent pair of traversals", "pair " + std::to_string(pair));
  }
  line[length] = '\n';
  out.used += length + 1;
}

int report_write_error() {
  complain("cannot write output",
           std::string("standard output (") + std::strerror(errno) + ")");
  return 1;
}

} // namespace

int main() {
  token_reader input;
  pair_workspace work;
  output_buffer out;
  for (uint64_t pair = 1;; ++pair) {
    std::string_view pre;
    std::string_view in;
    const int tokens = read_pair(input, pre, in);
    if (tokens < 2) {
      if (tokens == 1 && input.error == 0) {
        complain("input ended inside a pair", "pair " + std::to_string(pair));
      }
      break;
    }
    answer_pair(pre, in, pair, work, out);
    if (out.used >= flush_threshold && !flush(out)) {
      return report_write_error();
    }
  }
  if (!flush(out)) {
    return report_write_error();
  }
  if (input.error != 0) {
    complain("cannot read input",
             std::string("standard input (") + std::strerror(input.error) + ")");
    return 1;
  }
  return 0;
}
