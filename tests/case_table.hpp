// A case table row and the one check every row goes through.
#pragma once

#include "program_runner.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace filters_test {

enum class diagnostic {
  none,     // stderr must stay empty
  one_line, // stderr must be exactly one line "<program>: <what>, <where>"
};

struct io_case {
  std::string name; // test name: letters, digits and '_' only
  std::string input;
  std::string expected_out;
  diagnostic err = diagnostic::none;
  std::string err_contains = {}; // with one_line: text the message must hold
};

// What a whole run must give: stdout byte for byte, stderr exactly, status.
struct expected_run {
  std::string out;
  std::string err = {};
  int status = 0;
};

// Runs the program on input and checks, the same way in every hand-written
// test, that it finished in time and gave exactly what is expected.
void expect_run(const std::string &program, const std::string &input,
                const expected_run &expected, const run_options &options = {});

// Runs the program on the row's input; checks stdout byte for byte, status 0
// and stderr as the row says.
void expect_case(const std::string &program, const io_case &row);

// Shows a row by its name in test listings, instead of its raw bytes.
void PrintTo(const io_case &row, std::ostream *os);

// Names parameterised tests after their rows.
std::string case_name(const testing::TestParamInfo<io_case> &info);

// Prints bytes with control and high bytes escaped, for readable failures.
std::string escaped(const std::string &bytes);

} // namespace filters_test
