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

// The bytes of the pair being read stay together at the front of the buffer,
// which grows only when one pair is longer than it.
struct token_reader {
  std::vector<char> bytes = std::vector<char>(read_block_size);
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
  if (input.bytes.size() - keep < read_block_size / 2) {
    input.bytes.resize(input.bytes.size() * 2);
  }
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, input.bytes.data() + input.end,
                             input.bytes.size() - input.end);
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

// Whether one of the eight bytes in word is below 0x21, as every white-space
// byte is: a word without one needs no byte-by-byte look.
bool may_hold_space(uint64_t word) {
  constexpr uint64_t ones = 0x0101010101010101;
  return ((word - 0x21 * ones) & ~word & 0x80 * ones) != 0;
}

// Position of the first white-space byte in bytes[from, to), or to.
size_t find_space(const char *bytes, size_t from, size_t to) {
  for (uint64_t word; from + 8 <= to; from += 8) {
    std::memcpy(&word, bytes + from, 8);
    if (may_hold_space(word)) {
      break;
    }
  }
  while (from < to && !is_space(bytes[from])) {
    ++from;
  }
  return from;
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

struct pair_workspace {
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
// post[pre.size()] as a spare byte. A preorder of one label prints it; a
// longer one is split around the root's first occurrence in its inorder and
// prints its left part, its right part, then its root. Each part's postorder
// has its own stretch of the output, ending with the part's root, so a split
// writes the roots of both its parts at once and keeps only the parts of two
// labels or more for later: a stack in place of the recursion. False when a
// root is missing from its inorder or lies at or past the end of its
// preorder; post then holds a partial answer.
bool recovertree(std::string_view pre, std::string_view in, pair_workspace &work,
                 char *post) {
  if (work.parts_room < pre.size() + 2) { // more than the parts there can be
    work.parts_room = pre.size() + 2;
    work.parts.reset(new subtree[work.parts_room]);
  }
  if (pre.empty()) {
    return true;
  }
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

// Writes all of out and empties it; false (errno set) when a write fails.
bool flush(std::string &out) {
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t wrote = write(STDOUT_FILENO, out.data() + done, out.size() - done);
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
  out.clear();
  return true;
}

// Adds one pair's line to out: its postorder, or nothing when the pair is not
// one that the splitting can follow.
void answer_pair(std::string_view pre, std::string_view in, uint64_t pair,
                 pair_workspace &work, std::string &out) {
  const size_t line_start = out.size();
  out.resize(line_start + pre.size() + 1); // the spare byte becomes the newline
  build_index(pre, in, work.index);
  if (!recovertree(pre, in, work, out.data() + line_start)) {
    out.resize(line_start + 1);
    complain("not a consistent pair of traversals", "pair " + std::to_string(pair));
  }
  out.back() = '\n';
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
  std::string out;
  out.reserve(flush_threshold + 64);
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
    if (out.size() >= flush_threshold && !flush(out)) {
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
