// Memory on hostile input: a 50 MB token costs a program no more than what
// its answer needs of it, and running out of memory keeps the answers so far.
// Both look at real memory, which ASan's own reservations would swamp, so they
// run in the plain builds only.
#include "case_table.hpp"
#include "program_runner.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

const std::size_t fifty_mb = 50u << 20;

std::string fifty_mb_of(char c) {
  return std::string(fifty_mb, c);
}

// A run with the input in a file and each stream caught in a file, so that
// the test process holds none of it while the program runs; /usr/bin/time
// gives the program's own peak memory.
struct file_run {
  std::string out;
  std::string err;
  int status = -1;
  long peak_kb = 0;
};

std::string file_bytes(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)),
                     std::istreambuf_iterator<char>());
}

// limits: shell commands run first, such as "ulimit -v 40000".
file_run run_from_file(const std::string &program, const std::string &input,
                       const std::string &limits = "true") {
  char folder[] = "/tmp/filters-memory-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    throw std::runtime_error("mkdtemp failed");
  }
  const std::string dir = folder;
  std::ofstream(dir + "/in", std::ios::binary) << input;
  const filters_test::run_result shell =
      filters_test::run_shell("(" + limits + "; exec /usr/bin/time -f %M -o " + dir +
                              "/peak '" + filters_test::program_path(program) + "' < " +
                              dir + "/in > " + dir + "/out 2> " + dir + "/err)");
  file_run run;
  run.status = shell.status;
  run.out = file_bytes(dir + "/out");
  run.err = file_bytes(dir + "/err");
  const std::string peak = file_bytes(dir + "/peak");
  // time notes a non-zero status on a line of its own before the figure
  run.peak_kb = std::atol(peak.substr(peak.rfind('\n', peak.size() - 2) + 1).c_str());
  for (const char *name : {"/in", "/out", "/err", "/peak"}) {
    std::remove((dir + name).c_str());
  }
  rmdir(folder);
  return run;
}

struct big_token_case {
  std::string program;
  std::string name;
  std::string (*make_input)();
  std::string expected_out;
  // The answer needs the token's bytes, so it is held once (plus, while its
  // storage grows, part of the old copy).
  bool keeps_the_token;
};

void PrintTo(const big_token_case &c, std::ostream *os) {
  *os << c.program << "_" << c.name;
}

const big_token_case big_token_cases[] = {
    {"wordlcs", "word_held_once", [] { return fifty_mb_of('w') + " # w #"; }, "\n", true},
    {"treepost", "traversal_held_once", [] { return fifty_mb_of('A'); }, "", true},
    {"borderhops", "count_out_of_range", [] { return fifty_mb_of('1'); }, "", false},
    {"primepairs", "number_too_large", [] { return fifty_mb_of('1') + " 6 0"; }, "",
     false},
    {"versecheck", "line_without_slashes", [] { return fifty_mb_of('a') + "\ne/o/i\n"; },
     "1\n", false},
    {"paritycheck", "value_by_its_last_digit",
     [] { return "1 " + fifty_mb_of('2') + "1 0"; }, "Change bit (1,1)\n", false},
    {"skewdec", "numeral_refused", [] { return fifty_mb_of('1') + " 10 0"; }, "3\n",
     false},
    {"climbsim", "malformed_number", [] { return fifty_mb_of('x') + " 1 1 1"; }, "",
     false},
    {"clockangle", "hour_with_leading_zeros",
     [] { return fifty_mb_of('0') + "12:30 0:00"; }, "165.000\n", false},
    {"levelstacks", "height_with_leading_zeros",
     [] { return "1 " + fifty_mb_of('0') + "7 0"; },
     "Set #1\nThe minimum number of moves is 0.\n\n", false},
};

class big_token : public testing::TestWithParam<big_token_case> {};

TEST_P(big_token, costs_no_more_than_the_answer_needs) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "ASan's shadow memory hides what the program holds";
#endif
  const big_token_case &c = GetParam();
  const file_run empty = run_from_file(c.program, "");
  const file_run run = run_from_file(c.program, c.make_input());
  EXPECT_EQ(run.out, c.expected_out);
  EXPECT_EQ(run.status, 0) << filters_test::escaped(run.err);
  const long held_kb = run.peak_kb - empty.peak_kb;
  const long allowed_kb = c.keeps_the_token ? (fifty_mb + fifty_mb / 2) / 1024 : 8 * 1024;
  EXPECT_LE(held_kb, allowed_kb) << "peak " << run.peak_kb << " KB";
}

INSTANTIATE_TEST_SUITE_P(programs, big_token, testing::ValuesIn(big_token_cases),
                         [](const testing::TestParamInfo<big_token_case> &info) {
                           return info.param.program + "_" + info.param.name;
                         });

// ---- out of memory ----

struct memory_case {
  std::string program;
  std::string (*make_input)();
  std::string expected_out; // the answers before the case that needs too much
  std::string expected_err;
};

void PrintTo(const memory_case &c, std::ostream *os) {
  *os << c.program;
}

std::string numbered_words(const char *prefix, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += prefix;
    text += std::to_string(i);
    text += ' ';
  }
  return text;
}

const memory_case memory_cases[] = {
    // A case at the size bound, whose checkpointed table needs about 76 MB.
    {"wordlcs",
     [] {
       return "a b # a b #\n" + numbered_words("x", 500000) + "#\n" +
              numbered_words("x", 20000) + "#\n";
     },
     "a b\n", "wordlcs: out of memory, case 2\n"},
    {"treepost", [] { return "AB BA\n" + std::string(60u << 20, 'A') + " A\n"; }, "BA\n",
     "treepost: out of memory, pair 2\n"},
    {"levelstacks",
     [] {
       std::string input = "2 5 1 2147483647 ";
       for (int i = 0; i < 20000000; ++i) {
         input += "1 ";
       }
       return input;
     },
     "Set #1\nThe minimum number of moves is 2.\n\n",
     "levelstacks: out of memory, set 2\n"},
};

class out_of_memory : public testing::TestWithParam<memory_case> {};

// Address space capped at 40 MB: the program's own needs fit, the case's do not.
TEST_P(out_of_memory, keeps_the_answers_so_far_and_says_so) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "address space cannot be capped under ASan";
#endif
  const memory_case &c = GetParam();
  const file_run run = run_from_file(c.program, c.make_input(), "ulimit -v 40000");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, c.expected_out);
  EXPECT_EQ(run.err, c.expected_err);
}

INSTANTIATE_TEST_SUITE_P(programs, out_of_memory, testing::ValuesIn(memory_cases),
                         [](const testing::TestParamInfo<memory_case> &info) {
                           return info.param.program;
                         });

} // namespace
