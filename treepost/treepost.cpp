// treepost: reads pairs of whitespace-separated tokens, the preorder and then
// the inorder traversal of a binary tree labelled one byte per node, and prints
// each pair's postorder on a line of its own, without building the tree.
#include "treepost/treepost.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace treepost {
namespace {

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

// ---- Reading pairs ----

// A pair whose two tokens and the white space after them lie in the reader's
// buffer, read in place: the common case, with no copy. False, having read
// nothing, when a token reaches the buffer's end or holds a NUL (the sentinel
// and a NUL label look alike here).
bool pair_in_buffer(textio::reader &in, std::string_view &pre,
                    std::string_view &inorder) {
  const char *p = in.cursor();
  while (textio::is_space(*p)) {
    ++p;
  }
  const char *const pre_end = textio::find_space_or_nul(p);
  if (*pre_end == '\0') {
    return false;
  }
  const char *q = pre_end + 1;
  while (textio::is_space(*q)) {
    ++q;
  }
  const char *const in_end = textio::find_space_or_nul(q);
  if (*in_end == '\0') {
    return false;
  }
  pre = std::string_view(p, static_cast<size_t>(pre_end - p));
  inorder = std::string_view(q, static_cast<size_t>(in_end - q));
  in.advance_to(in_end);
  return true;
}

// A token's bytes in storage of the program's own, gathered from its pieces
// when it came in them. Grown with realloc, which moves a large block's pages
// instead of copying them, so a long token is held once even while it grows.
class token_store {
public:
  std::string_view hold(textio::reader &in, const textio::token &t) {
    size_ = 0;
    append(t.text);
    if (!t.whole) {
      for (std::string_view piece; in.more(piece);) {
        append(piece);
      }
    }
    return {bytes_.get(), size_};
  }

private:
  struct release {
    void operator()(char *bytes) const {
      std::free(bytes);
    }
  };

  void append(std::string_view piece) {
    if (piece.empty()) {
      return;
    }
    if (piece.size() > room_ - size_) {
      grow(size_ + piece.size());
    }
    std::memcpy(bytes_.get() + size_, piece.data(), piece.size());
    size_ += piece.size();
  }

  void grow(size_t needed) {
    const size_t room = std::max(needed, room_ * 2);
    void *moved = std::realloc(bytes_.get(), room);
    if (moved == nullptr) {
      throw std::bad_alloc();
    }
    (void)bytes_.release(); // realloc has freed or kept it
    bytes_.reset(static_cast<char *>(moved));
    room_ = room;
  }

  std::unique_ptr<char, release> bytes_;
  size_t size_ = 0;
  size_t room_ = 0;
};

std::string pair_place(const textio::context &io) {
  return "pair " + std::to_string(io.case_number);
}

// Reads a pair through the reader's tokens, which may refill its buffer: the
// preorder is kept in storage of its own, as is an inorder that came in
// pieces. False at the end of input before a pair; input that ends after a
// preorder stops the run.
bool read_pair_carefully(textio::context &io, token_store &pre_store,
                         token_store &in_store, std::string_view &pre,
                         std::string_view &inorder) {
  textio::token t;
  if (!io.in.next(t)) {
    return false;
  }
  pre = pre_store.hold(io.in, t);
  if (!io.in.next(t)) {
    io.diag.stop("input ended inside a pair", pair_place(io));
  }
  inorder = t.whole ? t.text : in_store.hold(io.in, t);
  return true;
}

// ---- Answers ----

// Room for a pair's line: its postorder and newline, and the stretch the
// shortcut may write.
size_t line_room(std::string_view pre) {
  return std::max(pre.size() + 1, shortcut_room);
}

// The message for a pair the splitting cannot follow; its line stays empty.
void refuse_pair(textio::context &io, std::string_view pre, std::string_view in) {
  io.diag.report("not a consistent pair of traversals " + textio::quote(pre) + " " +
                     textio::quote(in),
                 pair_place(io), "inconsistent pairs of traversals");
  io.out.put('\n');
}

// Writes one pair's line: its postorder, or an empty line and a message when
// the pair is not one that the splitting can follow. A line that fits the
// output buffer is made in place; a longer one in storage of its own.
void answer_pair(textio::context &io, std::string_view pre, std::string_view in,
                 pair_workspace &work, std::vector<char> &long_line) {
  const size_t room = line_room(pre);
  if (room <= textio::writer::capacity) {
    char *const line = io.out.reserve(room);
    if (recovertree(pre, in, work, line)) {
      line[pre.size()] = '\n';
      io.out.commit(line + pre.size() + 1);
    } else {
      refuse_pair(io, pre, in);
    }
  } else {
    long_line.resize(room);
    if (recovertree(pre, in, work, long_line.data())) {
      long_line[pre.size()] = '\n';
      io.out.put(std::string_view(long_line.data(), pre.size() + 1));
    } else {
      refuse_pair(io, pre, in);
    }
  }
  io.out.case_done();
}

void filter(textio::context &io) {
  pair_workspace work;
  token_store pre_store;
  token_store in_store;
  std::vector<char> long_line;
  for (;;) {
    ++io.case_number;
    std::string_view pre;
    std::string_view in;
    if (!pair_in_buffer(io.in, pre, in) &&
        !read_pair_carefully(io, pre_store, in_store, pre, in)) {
      return;
    }
    answer_pair(io, pre, in, work, long_line);
  }
}

} // namespace

const textio::program definition{"treepost", "pair", filter};

} // namespace treepost
