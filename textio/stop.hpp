// The ways a run ends early: thrown where the fault is met, caught once where
// the run began, which writes the answers so far, the line that says why, and
// returns the status.
#pragma once

#include <cstring>
#include <string>

namespace textio {

// Ends the run: message is "<what>, <where>", without the program's name.
struct run_stop {
  std::string message;
  int status;
};

// Malformed input or input that ends inside a case: status 0, as the answers
// before it are the run's result.
inline run_stop bad_input(const std::string &what, const std::string &where) {
  return {what + ", " + where, 0};
}

// A failed read or write of a standard stream: status 1, as answers are missing.
inline run_stop stream_failure(const char *what_and_where, int error) {
  return {std::string(what_and_where) + " (" + std::strerror(error) + ")", 1};
}

} // namespace textio
