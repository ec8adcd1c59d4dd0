/*
 * Runs a program on given input through run_program and turns a mismatch in stdout, stderr or exit
 * status into a readable gtest failure. A timeout ends the check at once, while the later
 * comparisons are all made, so one run can report several mismatches. Stdout is compared raw and
 * escaped only for the failure message.
 */
#include "case_table.hpp"

#include <algorithm>
#include <cstdio>

namespace filters_test {

std::string escaped(const std::string &bytes) {
  std::string text;
  // Unsigned, so that byte 0xff prints as \xff and not as a sign-extended negative int.
  for (unsigned char c : bytes) {
    if (c == '\n') {
      text += "\\n\n";
    } else if (c == '\\') {
      text += "\\\\";
    } else if (c < 32 || c >= 127) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      text += code;
    } else {
      text += static_cast<char>(c);
    }
  }
  return text;
}

namespace {

// Shows where two outputs part, with a little context on either side.
std::string first_difference(const std::string &expected, const std::string &actual) {
  size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) {
    ++at;
  }
  // If one output is a prefix of the other, `at` is the shorter one's length; `from` never exceeds
  // it, so neither substr can throw. A difference at byte 100 shows bytes 60 to 179.
  size_t from = at > 40 ? at - 40 : 0;
  return "first difference at byte " + std::to_string(at) + "\n--- expected from byte " +
         std::to_string(from) + ":\n" + escaped(expected.substr(from, 120)) +
         "\n--- actual from byte " + std::to_string(from) + ":\n" +
         escaped(actual.substr(from, 120));
}

void expect_stderr(const std::string &program, const io_case &row,
                   const std::string &err) {
  if (row.err == diagnostic::none) {
    EXPECT_EQ(err, "") << "stderr should be empty";
    return;
  }
  const std::string prefix = program + ": ";
  EXPECT_EQ(err.compare(0, prefix.size(), prefix), 0)
      << "message should start with \"" << prefix << "\": " << escaped(err);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1)
      << "message should be one line: " << escaped(err);
  // Together with the count of one above, this puts the only newline at the very end.
  EXPECT_TRUE(!err.empty() && err.back() == '\n') << "message should end its line";
  EXPECT_NE(err.find(", "), std::string::npos)
      << "message should say what was wrong, then where: " << escaped(err);
  EXPECT_NE(err.find(row.err_contains), std::string::npos)
      << "message should mention \"" << row.err_contains << "\": " << escaped(err);
}

} // namespace

void expect_case(const std::string &program, const io_case &row) {
  run_result result = run_program(program, row.input);
  ASSERT_FALSE(result.timed_out) << program << " did not finish in time";
  EXPECT_EQ(result.status, 0) << "stderr: " << escaped(result.err);
  // EXPECT_TRUE rather than EXPECT_EQ keeps gtest from printing both outputs whole.
  EXPECT_TRUE(result.out == row.expected_out)
      << first_difference(row.expected_out, result.out);
  expect_stderr(program, row, result.err);
}

void expect_run(const std::string &program, const std::string &input,
                const expected_run &expected, const run_options &options) {
  run_result result = run_program(program, input, options);
  ASSERT_FALSE(result.timed_out) << program << " did not finish in time";
  EXPECT_EQ(result.status, expected.status) << "stderr: " << escaped(result.err);
  EXPECT_TRUE(result.out == expected.out) << first_difference(expected.out, result.out);
  // Escaping maps different bytes to different text, so this is still an exact comparison.
  EXPECT_EQ(escaped(result.err), escaped(expected.err));
}

// gtest finds this by argument-dependent lookup, so it must stay in io_case's namespace.
void PrintTo(const io_case &row, std::ostream *os) {
  *os << row.name;
}

std::string case_name(const testing::TestParamInfo<io_case> &info) {
  return info.param.name;
}

} // namespace filters_test
