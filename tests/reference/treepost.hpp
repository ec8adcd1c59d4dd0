// treepost done the plain way: the whole input split into words first, each
// pair split around its root part by part, as the README states, with the
// parts still to split kept in a list instead of the call stack.
#pragma once

#include "reference/plain_text.hpp"
#include "reference/result.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

namespace treepost_detail {

using plain::is_blank;
using plain::shown;
using plain::words_of;

// A part of the pair still to split: its preorder and inorder, and where in
// the answer its postorder goes (it fills as many bytes as its preorder has).
struct part {
  std::string_view pre;
  std::string_view in;
  std::size_t answer_from;
};

// The postorder of the pair; false where a root of two labels or more is
// missing from its inorder or lies at or past the end of its preorder. A
// preorder of one label is its own postorder, whatever its inorder.
inline bool postorder(std::string_view pre, std::string_view in, std::string &answer) {
  answer.assign(pre.size(), '?');
  std::vector<part> to_split = {{pre, in, 0}};
  while (!to_split.empty()) {
    part p = to_split.back();
    to_split.pop_back();
    if (p.pre.size() <= 1) {
      answer.replace(p.answer_from, p.pre.size(), p.pre);
      continue;
    }
    std::size_t k = p.in.find(p.pre[0]);
    if (k == std::string_view::npos || k >= p.pre.size()) {
      return false;
    }
    // left part, right part, then the root
    answer[p.answer_from + p.pre.size() - 1] = p.pre[0];
    to_split.push_back({p.pre.substr(1, k), p.in.substr(0, k), p.answer_from});
    to_split.push_back({p.pre.substr(k + 1), p.in.substr(k + 1), p.answer_from + k});
  }
  return true;
}

} // namespace treepost_detail

inline result treepost(std::string_view input) {
  using namespace treepost_detail;
  const std::uint64_t told_at_most = 100;
  result r;
  std::vector<std::string_view> words = words_of(input);
  std::uint64_t refused = 0;
  for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
    std::string answer;
    if (!postorder(words[i], words[i + 1], answer)) {
      answer.clear();
      if (++refused <= told_at_most) {
        r.err += "treepost: not a consistent pair of traversals " + shown(words[i]) +
                 " " + shown(words[i + 1]) + ", pair " + std::to_string(i / 2 + 1) + "\n";
      }
    }
    r.out += answer + "\n";
  }
  if (words.size() % 2 == 1) {
    r.err += "treepost: input ended inside a pair, pair " +
             std::to_string(words.size() / 2 + 1) + "\n";
  }
  if (refused > told_at_most) {
    r.err += "treepost: " + std::to_string(refused - told_at_most) +
             " more inconsistent pairs of traversals\n";
  }
  return r;
}

} // namespace reference
