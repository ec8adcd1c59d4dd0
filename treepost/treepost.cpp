// treepost: the postorder of each preorder/inorder pair, without building the tree.
#include "treepost/treepost.hpp"
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace treepost {
namespace {

// Small pairs take one pass with the inorder positions as bits: 0..n-1 for
// positions, n for the end, 62 for a label with none left; 63 is always set.
constexpr size_t small_limit = 61;
constexpr uint8_t no_place = 62;
constexpr uint64_t scan_guard = uint64_t{1} << 63;
constexpr size_t small_room = 64; // the stretch of output a small pair may write

// Kept between pairs, so that no pair clears it.
struct small_tables {
  small_tables() {
    first_place.fill(no_place);
    next_place.fill(no_place);
  }
  std::array<uint8_t, 256> first_place;         // per byte, its leftmost free place
  std::array<uint8_t, 64> next_place;           // per place, the next of its byte
  std::array<uint8_t, 65> right_turns_before{}; // at i + 1, the right turns to place i
  std::array<char, small_room> post;            // a part's answer, to be copied in
};

// Saying bit 63 is set again spares the compiler's check for a zero mask.
unsigned lowest_bit(uint64_t mask) {
  return static_cast<unsigned>(std::countr_zero(mask | scan_guard));
}

// The postorder of a pair of equal lengths up to small_limit, or false; writes
// only inside post[0..small_room). A node takes its label's leftmost free place
// and spans the inorder between the nearest earlier nodes; its answer goes to its
// span's end less one less the right turns on its path. With each place taken once
// and each span ending at or past the previous node, the splitting agrees.
bool small_postorder(std::string_view pre, std::string_view in, small_tables &t,
                     char *post) {
  const size_t n = pre.size();
  unsigned all_first = no_place; // stays so while no label is met twice
  for (size_t i = n; i-- > 0;) {
    uint8_t &first = t.first_place[static_cast<unsigned char>(in[i])];
    t.next_place[i] = first;
    all_first &= first;
    first = static_cast<uint8_t>(i);
  }
  const bool repeats = all_first != no_place; // if not, no next place is looked up
  auto take_place = [&t, repeats](char label) {
    uint8_t &first = t.first_place[static_cast<unsigned char>(label)];
    const unsigned q = first;
    first = repeats ? t.next_place[q] : no_place; // a label read once too often fails
    return q;
  };
  unsigned last_q = take_place(pre[0]);
  unsigned last_turns = 0;
  post[n - 1] = pre[0];
  t.right_turns_before[last_q + 1] = 0;
  // Earlier places, and mirrored (u at bit 62 - u) so both sides use trailing zeros.
  uint64_t earlier = uint64_t{1} << n | scan_guard | uint64_t{1} << last_q;
  uint64_t mirrored = scan_guard | (uint64_t{1} << 62) >> last_q;
  unsigned out_of_order = 0; // its high bit is set once a span ends too soon
  for (size_t p = 1; p < n; ++p) {
    const unsigned q = take_place(pre[p]);
    const uint64_t bit = uint64_t{1} << q;
    const uint64_t mirrored_bit = (uint64_t{1} << 62) >> q;
    const unsigned start = 63 - lowest_bit(mirrored & ~(mirrored_bit - 1));
    const unsigned end = lowest_bit(earlier & ~(bit - 1));
    out_of_order |= end - last_q;
    // A right child hangs from the node just left of its span, a left child
    // from the previous node; loaded either way, so no branch is taken.
    const unsigned parent_turns = t.right_turns_before[start] + 1u;
    const unsigned turns = q > last_q ? parent_turns : last_turns;
    t.right_turns_before[q + 1] = static_cast<uint8_t>(turns);
    post[(end - 1 - turns) & (small_room - 1)] = pre[p];
    earlier |= bit;
    mirrored |= mirrored_bit;
    last_q = q;
    last_turns = turns;
  }
  if (earlier == (((uint64_t{2} << n) - 1) | scan_guard) && (out_of_order >> 31) == 0) {
    return true; // every place was taken, which leaves first_place clear
  }
  for (const char label : in) {
    t.first_place[static_cast<unsigned char>(label)] = no_place;
  }
  return false;
}

// A part still to split: ranges of the pair's tokens, where its postorder
// ends in the answer, and whether the small pass failed on it or around it.
struct part {
  size_t pre_begin, pre_end, in_begin, in_end, post_end;
  bool small_failed;
};

// Where the part's root first occurs in its inorder, within both traversals, or
// npos. The roots whose left parts hold a node differ: at most 256 scans a node.
size_t find(std::string_view pre, std::string_view in, const part &p) {
  const size_t reach = std::min(p.pre_end - p.pre_begin, p.in_end - p.in_begin);
  if (reach > 0 && in[p.in_begin] == pre[p.pre_begin]) {
    return 0; // no left part, as in a chain of right children
  }
  return in.substr(p.in_begin, reach).find(pre[p.pre_begin]);
}

// The part's postorder in post (left part, right part, root), or false when a
// root is not found. Only a left part with a right part after it recurses; the
// roots of such nested left parts differ, so the depth stays within 256.
bool recovertree(std::string_view pre, std::string_view in, part p, small_tables &small,
                 char *post) {
  for (;;) {
    const size_t length = p.pre_end - p.pre_begin;
    if (!p.small_failed && length >= 2 && length <= small_limit &&
        length == p.in_end - p.in_begin) {
      if (small_postorder(pre.substr(p.pre_begin, length), in.substr(p.in_begin, length),
                          small, small.post.data())) {
        std::memcpy(post + p.post_end - length, small.post.data(), length);
        return true;
      }
      p.small_failed = true;
    }
    post[p.post_end - 1] = pre[p.pre_begin];
    if (length == 1) {
      return true;
    }
    const size_t k = find(pre, in, p);
    if (k == std::string_view::npos) {
      return false;
    }
    const size_t left_end = p.pre_begin + 1 + k;
    const part left{p.pre_begin + 1,         left_end,      p.in_begin, p.in_begin + k,
                    p.post_end - length + k, p.small_failed};
    const part right{left_end, p.pre_end,      p.in_begin + k + 1,
                     p.in_end, p.post_end - 1, p.small_failed};
    if (k > 0 && k + 1 < length && !recovertree(pre, in, left, small, post)) {
      return false;
    }
    p = k > 0 && k + 1 == length ? left : right;
  }
}

// A token gathered from its pieces into storage grown with realloc, which
// moves a large block's pages instead of copying them: a long token is held once.
class token_store {
public:
  std::string_view hold(textio::reader &in, const textio::token &t) {
    size_t size = 0;
    for (std::string_view piece = t.text;;) {
      if (piece.size() > room_ - size) {
        const size_t room = std::max(size + piece.size(), room_ * 2);
        void *moved = std::realloc(bytes_.get(), room);
        if (moved == nullptr) {
          throw std::bad_alloc();
        }
        (void)bytes_.release(); // realloc has freed or kept it
        bytes_.reset(static_cast<char *>(moved));
        room_ = room;
      }
      std::memcpy(bytes_.get() + size, piece.data(), piece.size());
      size += piece.size();
      if (t.whole || !in.more(piece)) {
        return {bytes_.get(), size};
      }
    }
  }

private:
  std::unique_ptr<char, decltype([](char *bytes) { std::free(bytes); })> bytes_;
  size_t room_ = 0;
};

// One pair's line, or an empty line and a message; made in place when it fits.
void answer_pair(textio::context &io, std::string_view pre, std::string_view in,
                 small_tables &small) {
  const size_t length = pre.size() + 1;
  const size_t room = std::max(length, small_room);
  const bool in_place = room <= textio::writer::capacity;
  std::string long_line(in_place ? 0 : room, '\0');
  char *const line = in_place ? io.out.reserve(room) : long_line.data();
  const bool fits = pre.size() == in.size() && pre.size() <= small_limit;
  if (!(fits && small_postorder(pre, in, small, line)) &&
      !recovertree(pre, in, {0, pre.size(), 0, in.size(), pre.size(), fits}, small,
                   line)) {
    io.diag.report("inconsistent pairs of traversals", [&] {
      return std::pair{"not a consistent pair of traversals " + textio::quote(pre) + " " +
                           textio::quote(in),
                       "pair " + std::to_string(io.case_number)};
    });
    io.out.put('\n');
  } else if (in_place) {
    line[pre.size()] = '\n';
    io.out.commit(line + length);
  } else {
    line[pre.size()] = '\n';
    io.out.put(long_line);
  }
  io.out.case_done();
}

// Answers the pairs that lie whole in the reader's buffer, read in place.
void answer_pairs_held(textio::context &io, small_tables &small) {
  const char *const end = io.in.end();
  textio::token_edges edges(io.in.cursor(), end);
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
    answer_pair(io, {pre_begin, pre_end}, {in_begin, in_end}, small);
  }
}

// Between the pairs held whole, one read token by token; the preorder is copied out,
// as reading the inorder may refill the buffer.
void filter(textio::context &io) {
  small_tables small;
  token_store pre_store, in_store;
  for (textio::token t;;) {
    answer_pairs_held(io, small);
    ++io.case_number;
    if (!io.in.next(t)) {
      return;
    }
    const std::string_view pre = pre_store.hold(io.in, t);
    if (!io.in.next(t)) {
      io.diag.stop("input ended inside a pair", "pair " + std::to_string(io.case_number));
    }
    answer_pair(io, pre, t.whole ? t.text : in_store.hold(io.in, t), small);
  }
}

} // namespace

const textio::program definition{"treepost", "pair", filter};

} // namespace treepost
