// Wires a program to the process: its arguments, the standard streams and
// the exit status. Cases come on standard input only: the programs never
// open a file, so an argument that looks like one is refused, not ignored.
#pragma once

#include "textio/diagnostics.hpp"
#include "textio/program.hpp"
#include <algorithm>
#include <csignal>
#include <string>
#include <string_view>
#include <unistd.h>

namespace textio {

// What the arguments ask for: a run, or a text and the status to end with.
struct argument_answer {
  bool run = true;
  std::string out;
  std::string err;
  int status = 0;
};

// Whether the argument can stand in a suggested command as it is.
inline bool is_printable(std::string_view arg) {
  return std::all_of(arg.begin(), arg.end(),
                     [](char c) { return c >= 0x20 && c <= 0x7e; });
}

inline argument_answer refuse_argument(std::string_view program, std::string_view arg) {
  const bool option = arg.size() > 1 && arg[0] == '-';
  std::string how =
      std::string(program) + " < " +
      (option || !is_printable(arg) ? std::string("CASES") : std::string(arg));
  std::string line = std::string(program) + ": " +
                     (option ? "unknown option " : "unexpected argument ") +
                     quote(arg, false, '\'') +
                     "; cases are read from standard input: " + how + "\n";
  line += "Try '" + std::string(program) + " --help' for more information.\n";
  return {false, "", line, 2}; // the status of a run refused for its arguments
}

// --help and --version answer whatever else is given; "--" alone is no
// argument; anything else is refused.
inline argument_answer answer_arguments(int argc, const char *const *argv,
                                        std::string_view program, std::string_view help) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help") {
      return {false, std::string(help), "", 0};
    }
    if (arg == "--version") {
      return {false, std::string(program) + " " + FILTERS_VERSION + "\n", "", 0};
    }
  }
  int first = argc > 1 && std::string_view(argv[1]) == "--" ? 2 : 1;
  if (first < argc) {
    return refuse_argument(program, argv[first]);
  }
  return {};
}

// Runs the program on the standard streams; main returns what this returns.
inline int run_process(int argc, char **argv, const program &p, std::string_view help) {
  // A closed pipe ends the program as it ends cat: quietly, by the signal.
  std::signal(SIGPIPE, SIG_DFL);
  const sink out = sink::to_fd(STDOUT_FILENO);
  const sink err = sink::to_fd(STDERR_FILENO);
  argument_answer answer = answer_arguments(argc, argv, p.name, help);
  if (answer.run) {
    return run(p, {source::from_fd(STDIN_FILENO), out, err});
  }
  if (int error = out.write_all(answer.out); error != 0) {
    run_stop failed = stream_failure("cannot write output, standard output", error);
    (void)err.write_all(std::string(p.name) + ": " + failed.message + "\n");
    return 1;
  }
  (void)err.write_all(answer.err);
  return answer.status;
}

} // namespace textio
