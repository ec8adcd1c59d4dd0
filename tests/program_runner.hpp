// Runs one of the built programs as its own process: feeds it stdin, collects
// stdout, stderr and the exit status, and kills it when it overruns a limit.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace filters_test {

struct run_options {
  std::chrono::milliseconds time_limit{30000};
  // Send stdout to /dev/full, to see how the program treats a failed write.
  bool stdout_to_dev_full = false;
};

struct run_result {
  std::string out;
  std::string err;
  int status = -1;        // exit status, or 128 + signal number
  bool timed_out = false; // killed at the time limit
};

// Full path of a built program, e.g. program_path("wordlcs").
std::string program_path(const std::string &program);

// Bytes of a file under tests/fixtures, e.g. read_fixture("borderhops/map.txt").
std::string read_fixture(const std::string &relative_path);

// Every program, from the project's one list.
std::vector<std::string> all_programs();

// Runs a shell command line; out holds what it wrote to its stdout, status is
// its exit status or 128 + signal. For runs that need the shell (ulimit, a
// file as stdin).
run_result run_shell(const std::string &command);

run_result run_program(const std::string &program, const std::string &input,
                       const run_options &options = {});

} // namespace filters_test
