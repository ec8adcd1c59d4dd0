// Wires a program to the process: its arguments, the standard streams and
// the exit status. The programs take cases on standard input only.
#pragma once

#include "textio/program.hpp"

#include <csignal>
#include <string>
#include <string_view>
#include <unistd.h>

namespace textio {

// Runs the program on the standard streams; main returns what this returns.
inline int run_process(int argc, char **argv, const program &p) {
  (void)argv;
  if (argc > 1) {
    (void)sink::to_fd(STDERR_FILENO)
        .write_all(std::string(p.name) + ": takes no arguments; cases are read from "
                                         "standard input\n");
    return 2;
  }
  // A closed pipe ends the program as it ends cat: quietly, by the signal.
  std::signal(SIGPIPE, SIG_DFL);
  return run(p, {source::from_fd(STDIN_FILENO), sink::to_fd(STDOUT_FILENO),
                 sink::to_fd(STDERR_FILENO)});
}

} // namespace textio
