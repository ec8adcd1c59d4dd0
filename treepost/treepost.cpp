// treepost: reads pairs of white-space-separated tokens, the preorder and then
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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace treepost {
namespace {

unsigned char byte_at(std::string_view s, size_t i) {
  return static_cast<unsigned char>(s[i]);
}

// ---- Small trees: one pass, the inorder positions held as bits ----

// Bits of the mask of inorder positions: 0..n-1 for positions, n for the
// inorder's end, 62 for a label with no position left, and 63 stays set so
// that every scan to the right finds a bit.
constexpr size_t small_limit = 61;
constexpr uint8_t no_place = 62;
constexpr uint64_t scan_guard = uint64_t{1} << 63;
constexpr size_t small_room = 64; // the stretch of output a small pair may write

// What the small pass keeps between pairs, so that no pair clears it.
struct small_tables {
  small_tables() {
    first_place.fill(no_place);
    next_place.fill(no_place);
  }
  // Per byte, its leftmost inorder position not yet taken; no_place between
  // pairs. Per position, the next one of the same byte.
  std::array<uint8_t, 256> first_place;
  std::array<uint8_t, 64> next_place;
  // Entry i + 1 holds the right turns on the path to the node at inorder
  // position i, so entry s is the node just left of a span that starts at s.
  std::array<uint8_t, 65> right_turns_before{};
};

// Records where each inorder label is; true when a label occurs twice.
bool place_labels(std::string_view in, small_tables &t) {
  unsigned all_first = no_place; // stays so while no label is met twice
  for (size_t i = in.size(); i-- > 0;) {
    uint8_t &first = t.first_place[byte_at(in, i)];
    t.next_place[i] = first;
    all_first &= first;
    first = static_cast<uint8_t>(i);
  }
  return all_first != no_place;
}

void clear_places(std::string_view in, small_tables &t) {
  for (size_t i = 0; i < in.size(); ++i) {
    t.first_place[byte_at(in, i)] = no_place;
  }
}

// Index of the lowest set bit of a mask whose bit 63 is set.
unsigned lowest_bit(uint64_t mask) {
  // Saying so again spares the compiler's check for a zero mask.
  return static_cast<unsigned>(std::countr_zero(mask | scan_guard));
}

// Writes the postorder of a pair of equal lengths up to small_limit to
// post[0..n) when the pair is the traversals of one tree; false otherwise,
// having written only inside post[0..small_room). Node p of the preorder
// takes the leftmost free inorder position q of its label; it spans the
// inorder between the nearest earlier preorder nodes on either side of q,
// and its postorder place is the end of that span less one, less the right
// turns on its path from the root. The pair is a tree's traversals exactly
// when the positions, read in preorder, are a binary search tree's preorder
// over 0..n-1: each position taken once, and none left of the previous
// node's span (the stack check for such a preorder), which holds exactly
// when each span ends at or past the previous node. A tree's splitting then
// finds its roots exactly there, as a label taken further left would lie in
// the subtree of a node read after it. The loop has no branch that depends
// on the tree's shape.
bool small_postorder(std::string_view pre, std::string_view in, small_tables &t,
                     char *post) {
  const size_t n = pre.size();
  const bool repeats = place_labels(in, t);
  auto take_place = [&t, repeats](char label) {
    uint8_t &first = t.first_place[static_cast<unsigned char>(label)];
    const unsigned q = first;
    first = repeats ? t.next_place[q] : no_place; // a label read once too often fails
    return q;
  };
  // The root ends the postorder and has no right turns.
  unsigned last_q = take_place(pre[0]);
  unsigned last_turns = 0;
  post[n - 1] = pre[0];
  t.right_turns_before[last_q + 1] = 0;
  // The earlier nodes' positions, and the same mirrored (position u at bit
  // 62 - u, bit 63 standing for position -1), so that the nearest ones on
  // both sides are found by counting trailing zeros, cheaper than leading.
  uint64_t earlier = uint64_t{1} << n | scan_guard | uint64_t{1} << last_q;
  uint64_t mirrored = scan_guard | (uint64_t{1} << 62) >> last_q;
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
    const unsigned parent_turns = t.right_turns_before[start] + 1u;
    const unsigned turns = q > last_q ? parent_turns : last_turns;
    t.right_turns_before[q + 1] = static_cast<uint8_t>(turns);
    post[(end - 1 - turns) & (small_room - 1)] = label;
    earlier |= bit;
    mirrored |= mirrored_bit;
    last_q = q;
    last_turns = turns;
  }
  if (earlier == (((uint64_t{2} << n) - 1) | scan_guard) && (out_of_order >> 31) == 0) {
    return true;
  }
  clear_places(in, t);
  return false;
}

// ---- Any pair: the splitting, part by part ----

// A part of the pair still to split: its preorder and inorder as ranges of
// the pair's tokens, where its postorder ends in the answer (it fills as many
// bytes as its preorder has), and whether the small pass failed on it or on
// a part around it.
struct part {
  size_t pre_begin;
  size_t pre_end;
  size_t in_begin;
  size_t in_end;
  size_t post_end;
  bool small_failed;
};

struct pair_workspace {
  small_tables small;
  std::array<char, small_room> small_post;
  std::vector<part> parts;     // stands in for the recursion's call stack
  std::vector<char> long_line; // a line longer than the output buffer
};

constexpr size_t not_found = SIZE_MAX;

// Where the part's root first occurs in its inorder, counted from the part's
// start, if the splitting can use it: before the end of both the inorder and
// the preorder; not_found otherwise. A scan costs the size of the left part
// it finds, and the roots whose left parts hold a given node have distinct
// labels (each is missing from the inorder of its left part), so a pair's
// scans add up to at most 256 bytes a node.
size_t find_root(std::string_view pre, std::string_view in, const part &p) {
  const size_t reach = std::min(p.pre_end - p.pre_begin, p.in_end - p.in_begin);
  if (reach == 0) {
    return not_found;
  }
  if (in[p.in_begin] == pre[p.pre_begin]) {
    return 0; // no left part: every node of a chain of right children
  }
  const void *found = std::memchr(in.data() + p.in_begin, pre[p.pre_begin], reach);
  if (found == nullptr) {
    return not_found;
  }
  return static_cast<size_t>(static_cast<const char *>(found) - in.data()) - p.in_begin;
}

// A part the small pass takes whole, its answer copied in when it succeeds.
bool small_part(std::string_view pre, std::string_view in, const part &p,
                pair_workspace &work, char *post) {
  const size_t length = p.pre_end - p.pre_begin;
  if (!small_postorder(pre.substr(p.pre_begin, length), in.substr(p.in_begin, length),
                       work.small, work.small_post.data())) {
    return false;
  }
  std::memcpy(post + p.post_end - length, work.small_post.data(), length);
  return true;
}

// Writes the postorder of pre and in to post[0..pre.size()): a preorder of
// one label is its own postorder; a longer one is split around the first
// occurrence of its first label in its inorder into its left part, its right
// part, then that root. False when a root is missing from its inorder or lies
// at or past the end of its preorder. Parts of equal lengths up to
// small_limit go to the small pass first; where it fails, they and the parts
// inside them are split here. A part is followed down its left parts, and a
// right part is kept for later only when a left part comes before it; each
// of those left parts holds the next, so their roots' labels are distinct
// and at most 256 parts are kept.
bool split_postorder(std::string_view pre, std::string_view in, bool small_failed,
                     pair_workspace &work, char *post) {
  work.parts.assign(1, {0, pre.size(), 0, in.size(), pre.size(), small_failed});
  while (!work.parts.empty()) {
    part p = work.parts.back();
    work.parts.pop_back();
    for (;;) {
      const size_t length = p.pre_end - p.pre_begin;
      if (!p.small_failed && length >= 2 && length <= small_limit &&
          length == p.in_end - p.in_begin) {
        if (small_part(pre, in, p, work, post)) {
          break;
        }
        p.small_failed = true;
      }
      post[p.post_end - 1] = pre[p.pre_begin];
      if (length == 1) {
        break;
      }
      const size_t k = find_root(pre, in, p);
      if (k == not_found) {
        return false;
      }
      const size_t left_end = p.pre_begin + 1 + k;
      const part left{p.pre_begin + 1,         left_end,      p.in_begin, p.in_begin + k,
                      p.post_end - length + k, p.small_failed};
      const part right{left_end, p.pre_end,      p.in_begin + k + 1,
                       p.in_end, p.post_end - 1, p.small_failed};
      if (k > 0 && k + 1 < length) {
        work.parts.push_back(right);
      }
      p = k > 0 ? left : right;
    }
  }
  return true;
}

// The pair's postorder in post, which has room for max(pre.size(), small_room)
// bytes; false when the splitting cannot follow the pair.
bool postorder(std::string_view pre, std::string_view in, pair_workspace &work,
               char *post) {
  if (pre.size() == in.size() && pre.size() <= small_limit) {
    return small_postorder(pre, in, work.small, post) ||
           split_postorder(pre, in, true, work, post);
  }
  return split_postorder(pre, in, false, work, post);
}

// ---- Reading pairs ----

// Where tokens start and end in the reader's buffer, in order from a place
// after white space: a token's first byte, the byte after its last, the next
// token's first byte, and so on. Found 64 bytes at a time, as the bits where
// white space starts or stops, so that short tokens cost no branch each. A
// place at or past the end of the bytes held means there is none.
class token_edges {
public:
  token_edges(const char *from, const char *end) : block_(from), end_(end) {
    mark_edges(1);
  }

  const char *next() {
    while (edges_ == 0) {
      // The padding after the end holds 64 readable bytes, so a block may
      // start anywhere before the end.
      if (end_ - block_ <= 64) {
        return end_;
      }
      block_ += 64;
      mark_edges(last_is_space_);
    }
    const char *edge = block_ + std::countr_zero(edges_);
    edges_ &= edges_ - 1;
    return edge;
  }

private:
  void mark_edges(uint64_t space_before) {
    const uint64_t spaces = textio::classify_64(block_).spaces;
    edges_ = spaces ^ (spaces << 1 | space_before);
    last_is_space_ = spaces >> 63;
  }

  const char *block_;
  const char *end_;
  uint64_t edges_ = 0;
  uint64_t last_is_space_ = 0;
};

// A token's bytes in storage of the program's own, gathered from its pieces
// when it came in them. Grown with realloc, which moves a large block's pages
// instead of copying them, so a long token is held once even while it grows.
class token_store {
public:
  std::string_view hold(textio::reader &in, const textio::token &t) {
    size_ = 0;
    append(t.text);
    for (std::string_view piece; !t.whole && in.more(piece);) {
      append(piece);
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
    if (piece.size() > room_ - size_) {
      const size_t room = std::max(size_ + piece.size(), room_ * 2);
      void *moved = std::realloc(bytes_.get(), room);
      if (moved == nullptr) {
        throw std::bad_alloc();
      }
      (void)bytes_.release(); // realloc has freed or kept it
      bytes_.reset(static_cast<char *>(moved));
      room_ = room;
    }
    std::memcpy(bytes_.get() + size_, piece.data(), piece.size());
    size_ += piece.size();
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
                         std::string_view &in) {
  textio::token t;
  if (!io.in.next(t)) {
    return false;
  }
  pre = pre_store.hold(io.in, t);
  if (!io.in.next(t)) {
    io.diag.stop("input ended inside a pair", pair_place(io));
  }
  in = t.whole ? t.text : in_store.hold(io.in, t);
  return true;
}

// ---- Answers ----

// The message for a pair the splitting cannot follow; its line stays empty.
void refuse_pair(textio::context &io, std::string_view pre, std::string_view in) {
  io.diag.report("not a consistent pair of traversals " + textio::quote(pre) + " " +
                     textio::quote(in),
                 pair_place(io), "inconsistent pairs of traversals");
  io.out.put('\n');
}

// Writes one pair's line: its postorder, or an empty line and a message. A
// line that fits the output buffer is made in place; a longer one in
// storage of its own.
void answer_pair(textio::context &io, std::string_view pre, std::string_view in,
                 pair_workspace &work) {
  const size_t room = std::max(pre.size() + 1, small_room);
  const bool in_place = room <= textio::writer::capacity;
  if (!in_place) {
    work.long_line.resize(room);
  }
  char *const line = in_place ? io.out.reserve(room) : work.long_line.data();
  if (!postorder(pre, in, work, line)) {
    refuse_pair(io, pre, in);
  } else if (in_place) {
    line[pre.size()] = '\n';
    io.out.commit(line + pre.size() + 1);
  } else {
    line[pre.size()] = '\n';
    io.out.put(std::string_view(line, pre.size() + 1));
  }
  io.out.case_done();
}

// Answers the pairs that lie whole in the reader's buffer, read in place.
void answer_pairs_held(textio::context &io, pair_workspace &work) {
  const char *const end = io.in.end();
  token_edges edges(io.in.cursor(), end);
  for (;;) {
    const char *const pre_begin = edges.next();
    const char *const pre_end = edges.next();
    const char *const in_begin = edges.next();
    const char *const in_end = edges.next();
    if (in_end >= end) {
      return;
    }
    ++io.case_number;
    io.in.advance_to(in_end);
    answer_pair(io, std::string_view(pre_begin, static_cast<size_t>(pre_end - pre_begin)),
                std::string_view(in_begin, static_cast<size_t>(in_end - in_begin)), work);
  }
}

void filter(textio::context &io) {
  const auto work = std::make_unique<pair_workspace>();
  token_store pre_store;
  token_store in_store;
  for (;;) {
    answer_pairs_held(io, *work);
    ++io.case_number;
    std::string_view pre;
    std::string_view in;
    if (!read_pair_carefully(io, pre_store, in_store, pre, in)) {
      return;
    }
    answer_pair(io, pre, in, *work);
  }
}

} // namespace

const textio::program definition{"treepost", "pair", filter};

} // namespace treepost
