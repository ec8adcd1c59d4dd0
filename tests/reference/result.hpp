// What a reference answer gives for one input: the bytes a run writes to each
// stream and the status it ends with. The references are written plainly for
// obviousness, not speed, and share no code with the programs they check.
#pragma once

#include <string>

namespace reference {

struct result {
  std::string out;
  std::string err;
  int status = 0;

  bool operator==(const result &) const = default;
};

} // namespace reference
