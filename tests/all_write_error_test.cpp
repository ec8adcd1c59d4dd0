// Every program, with its standard output on a full disk, must say so and
// exit 1: an answer that could not be written is not a success.
#include "case_table.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string here, not an exception, so the caller has to
// check for it.
std::string example_input(const std::string &program) {
  std::ifstream file(std::string(EXAMPLE_DIR) + "/" + program + ".txt", std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class write_error : public testing::TestWithParam<std::string> {};

TEST_P(write_error, full_disk_is_reported_with_status_1) {
  const std::string program = GetParam();
  const std::string input = example_input(program);
  // Empty input could leave a program with nothing to print, and then no write would fail; the
  // assertion ends the test before that run.
  ASSERT_FALSE(input.empty()) << "examples/" << program << ".txt is missing";

  filters_test::run_options options;
  options.stdout_to_dev_full = true;
  filters_test::run_result result = filters_test::run_program(program, input, options);

  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.status, 1);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix test
  // that leaves the rest of the message free.
  EXPECT_EQ(result.err.rfind(program + ": cannot write output, standard output", 0), 0u)
      << filters_test::escaped(result.err);
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1)
      << filters_test::escaped(result.err);
}

INSTANTIATE_TEST_SUITE_P(programs, write_error,
                         testing::ValuesIn(filters_test::all_programs()),
                         [](const testing::TestParamInfo<std::string> &info) {
                           // The program name becomes part of the test name, so googletest needs
                           // it unique and made of letters, digits and underscores.
                           return info.param;
                         });

} // namespace
