// Every program as a command: its arguments (help, version, refusals), a
// terminal as standard output, a reader that goes away early, the cap on the
// messages of faults a program goes on from, and the example its help shows.
#include "case_table.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

using filters_test::escaped;
using filters_test::expected_run;
using filters_test::run_result;
using clock_type = std::chrono::steady_clock;

const std::chrono::milliseconds time_limit{30000};

// ---- The sources the programs are made from ----

std::string source_file(const std::string &relative_path) {
  std::ifstream file(std::string(EXAMPLE_DIR) + "/../" + relative_path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("missing " + relative_path);
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::string help_text(const std::string &program) {
  return source_file(program + "/help.txt");
}

std::string project_version() {
  static const std::string version = [] {
    const std::string lists = source_file("CMakeLists.txt");
    const std::string key = " VERSION ";
    const std::size_t at = lists.find(key, lists.find("project("));
    if (at == std::string::npos) {
      throw std::runtime_error("no version in CMakeLists.txt");
    }
    const std::size_t from = at + key.size();
    return lists.substr(from, lists.find_first_not_of("0123456789.", from) - from);
  }();
  return version;
}

std::string refusal(const std::string &program, const std::string &first_line) {
  return program + ": " + first_line + "\nTry '" + program +
         " --help' for more information.\n";
}

// ---- Starting a program on given descriptors ----

struct descriptors {
  int in;
  int out;
  int err;
};

void make_pipe(int ends[2]) {
  if (pipe2(ends, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  }
}

void close_fd(int &fd) {
  if (fd >= 0) {
    close(fd);
    fd = -1;
  }
}

// The child keeps the signal dispositions of this process: SIGPIPE ignored,
// as many a launcher leaves it, so the program must restore it itself.
pid_t start(const std::string &program, const std::vector<std::string> &args,
            const descriptors &child) {
  std::signal(SIGPIPE, SIG_IGN);
  const std::string path = filters_test::program_path(program);
  std::vector<char *> argv{const_cast<char *>(path.c_str())};
  for (const std::string &arg : args) {
    argv.push_back(const_cast<char *>(arg.c_str()));
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, child.in, 0);
  posix_spawn_file_actions_adddup2(&actions, child.out, 1);
  posix_spawn_file_actions_adddup2(&actions, child.err, 2);
  pid_t pid = -1;
  int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    throw std::runtime_error("cannot start " + path + ": " + std::strerror(failed));
  }
  return pid;
}

// Exit status, or 128 + signal; a child still running is killed first.
int finish(pid_t pid, bool kill_it) {
  if (kill_it) {
    kill(pid, SIGKILL);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Reads what is there into sink; false once the stream has ended (for a
// terminal, EIO: no one holds its other side any more).
bool read_some(int &fd, std::string &sink) {
  char buffer[65536];
  ssize_t got = read(fd, buffer, sizeof buffer);
  if (got > 0) {
    sink.append(buffer, static_cast<std::size_t>(got));
    return true;
  }
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
    return true;
  }
  close_fd(fd);
  return false;
}

// Reads both streams until each has ended, or until done() holds, or until
// the deadline; false at the deadline.
template <typename Done>
bool collect(int &out_fd, std::string &out, int &err_fd, std::string &err,
             clock_type::time_point deadline, Done done) {
  while ((out_fd >= 0 || err_fd >= 0) && !done()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                      clock_type::now());
    if (left.count() <= 0) {
      return false;
    }
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) {
      throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    }
    if (out_fd >= 0 && fds[0].revents != 0) {
      read_some(out_fd, out);
    }
    if (err_fd >= 0 && fds[1].revents != 0) {
      read_some(err_fd, err);
    }
  }
  return true;
}

bool collect_all(int &out_fd, std::string &out, int &err_fd, std::string &err) {
  return collect(out_fd, out, err_fd, err, clock_type::now() + time_limit,
                 [] { return false; });
}

void write_all(int fd, const std::string &bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno != EINTR) {
      throw std::runtime_error(std::string("write: ") + std::strerror(errno));
    }
    done += put > 0 ? static_cast<std::size_t>(put) : 0;
  }
}

// Runs the program with arguments on a small input (it fits a pipe). With
// hold_input, standard input stays open until the program has ended: one
// that reads it waits for ever and is killed at the time limit.
run_result run_with_arguments(const std::string &program,
                              const std::vector<std::string> &args,
                              const std::string &input, bool hold_input) {
  int in[2], out[2], err[2];
  make_pipe(in);
  make_pipe(out);
  make_pipe(err);
  pid_t pid = start(program, args, {in[0], out[1], err[1]});
  close(in[0]);
  close(out[1]);
  close(err[1]);
  write_all(in[1], input);
  if (!hold_input) {
    close_fd(in[1]);
  }
  run_result result;
  result.timed_out = !collect_all(out[0], result.out, err[0], result.err);
  result.status = finish(pid, result.timed_out);
  close_fd(in[1]);
  close_fd(out[0]);
  close_fd(err[0]);
  return result;
}

void expect_result(const run_result &result, const expected_run &expected) {
  ASSERT_FALSE(result.timed_out) << "did not finish in time (read standard input?)";
  EXPECT_EQ(result.status, expected.status) << "stderr: " << escaped(result.err);
  EXPECT_EQ(escaped(result.out), escaped(expected.out));
  EXPECT_EQ(escaped(result.err), escaped(expected.err));
}

// ---- Arguments ----

// A row answers with the help, or refuses: then its message is the first
// line, PROG standing for the program's name.
struct argument_case {
  std::string name;
  std::vector<std::string> args;
  std::string refusal = {};
};

const std::vector<argument_case> argument_cases = {
    {"help", {"--help"}},
    {"help_wins_over_a_file_name", {"cases.txt", "--help"}},
    {"unknown_long_option",
     {"--frobnicate"},
     "unknown option '--frobnicate'; cases are read from standard input: PROG < CASES"},
    {"unknown_short_option",
     {"-x"},
     "unknown option '-x'; cases are read from standard input: PROG < CASES"},
    {"file_name",
     {"cases.txt"},
     "unexpected argument 'cases.txt'; cases are read from standard input: PROG < "
     "cases.txt"},
    {"lone_dash_is_a_file_name",
     {"-"},
     "unexpected argument '-'; cases are read from standard input: PROG < -"},
    {"file_name_after_double_dash",
     {"--", "cases.txt"},
     "unexpected argument 'cases.txt'; cases are read from standard input: PROG < "
     "cases.txt"},
    // The message must stay two lines whatever bytes the argument holds.
    {"newline_in_file_name",
     {"a\nb"},
     "unexpected argument 'a\\x0ab'; cases are read from standard input: PROG < CASES"},
};

expected_run expected_answer(const argument_case &row, const std::string &program) {
  if (row.refusal.empty()) {
    return {help_text(program)};
  }
  std::string first_line = row.refusal;
  for (std::size_t at; (at = first_line.find("PROG")) != std::string::npos;) {
    first_line.replace(at, 4, program);
  }
  return {"", refusal(program, first_line), 2};
}

struct program_and_arguments {
  std::string program;
  argument_case row;
};

std::vector<program_and_arguments> every_argument_case() {
  std::vector<program_and_arguments> rows;
  for (const std::string &program : filters_test::all_programs()) {
    for (const argument_case &row : argument_cases) {
      rows.push_back({program, row});
    }
  }
  return rows;
}

void PrintTo(const program_and_arguments &row, std::ostream *os) {
  *os << row.program << " " << row.row.name;
}

class cli_arguments : public testing::TestWithParam<program_and_arguments> {};

TEST_P(cli_arguments, answer_without_reading_input) {
  const auto &[program, row] = GetParam();
  expect_result(run_with_arguments(program, row.args, "", true),
                expected_answer(row, program));
}

INSTANTIATE_TEST_SUITE_P(programs, cli_arguments,
                         testing::ValuesIn(every_argument_case()),
                         [](const testing::TestParamInfo<program_and_arguments> &info) {
                           return info.param.program + "_" + info.param.row.name;
                         });

class cli_each_program : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(programs, cli_each_program,
                         testing::ValuesIn(filters_test::all_programs()),
                         [](const testing::TestParamInfo<std::string> &info) {
                           return info.param;
                         });

TEST_P(cli_each_program, version_names_program_and_version) {
  const std::string program = GetParam();
  run_result result = run_with_arguments(program, {"--version"}, "", true);
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out.substr(0, result.out.find('\n') + 1),
            program + " " + project_version() + "\n");
  EXPECT_EQ(result.err, "");
}

TEST_P(cli_each_program, double_dash_alone_runs_the_filter) {
  const std::string program = GetParam();
  const std::string input = source_file("examples/" + program + ".txt");
  run_result plain = filters_test::run_program(program, input);
  ASSERT_FALSE(plain.timed_out);
  ASSERT_FALSE(plain.out.empty());
  expect_result(run_with_arguments(program, {"--"}, input, false),
                {plain.out, plain.err, plain.status});
}

// The session under "Examples:" in the help: "$ " starts the command, "> "
// continues it, and the lines after it are exactly what it prints.
struct help_example {
  std::string command;
  std::string output;
};

help_example example_of(const std::string &help) {
  const std::string heading = "\nExamples:\n";
  std::size_t at = help.find(heading);
  if (at == std::string::npos) {
    throw std::runtime_error("the help has no \"Examples:\" line");
  }
  std::istringstream lines(help.substr(at + heading.size()));
  help_example example;
  for (std::string line; std::getline(lines, line);) {
    const bool command_line = line.rfind("  $ ", 0) == 0 || line.rfind("  > ", 0) == 0;
    if (command_line && example.output.empty()) {
      example.command.append(example.command.empty() ? "" : "\n").append(line, 4);
    } else {
      example.output.append(line, std::min<std::size_t>(line.size(), 2)).append("\n");
    }
  }
  return example;
}

TEST_P(cli_each_program, help_example_prints_what_the_help_shows) {
  const std::string program = GetParam();
  help_example example = example_of(help_text(program));
  ASSERT_FALSE(example.command.empty());
  std::string bin = filters_test::program_path(program);
  bin.erase(bin.rfind('/'));
  run_result result = filters_test::run_shell(
      "PATH='" + bin + "':\"$PATH\"\nexec 2>&1\n" + example.command);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(escaped(result.out), escaped(example.output));
}

// ---- One case per program, for a terminal and for a reader that leaves ----

struct one_case {
  std::string program;
  std::string input;  // a whole case, ending in a newline
  std::string answer; // its whole answer
};

std::string borderhops_set() {
  std::string set = "1 2\n";
  for (int region = 2; region <= 19; ++region) {
    set += "0\n";
  }
  return set + "1\n1 2\n";
}

const std::vector<one_case> one_cases = {
    {"wordlcs", "x y # x y #\n", "x y\n"},
    {"borderhops", borderhops_set(), "Test Set #1\n 1 to  2: 1\n\n"},
    {"primepairs", "6\n", "6 = 3 + 3\n"},
    {"treepost", "AB BA\n", "BA\n"},
    {"versecheck", "a/b/c\n", "1\n"},
    {"paritycheck", "1 1\n", "Change bit (1,1)\n"},
    {"skewdec", "10\n", "3\n"},
    {"climbsim", "6 3 1 10\n", "success on day 3\n"},
    {"clockangle", "12:30\n", "165.000\n"},
    {"levelstacks", "1\n9\n", "Set #1\nThe minimum number of moves is 0.\n\n"},
};

void PrintTo(const one_case &row, std::ostream *os) {
  *os << row.program << " " << escaped(row.input);
}

class cli_each_case : public testing::TestWithParam<one_case> {};

INSTANTIATE_TEST_SUITE_P(programs, cli_each_case, testing::ValuesIn(one_cases),
                         [](const testing::TestParamInfo<one_case> &info) {
                           return info.param.program;
                         });

TEST(cli_each_case_table, covers_every_program) {
  for (const std::string &program : filters_test::all_programs()) {
    EXPECT_TRUE(std::any_of(one_cases.begin(), one_cases.end(), [&](const one_case &c) {
      return c.program == program;
    })) << program;
  }
}

// Someone typing a case must see its answer then, not at the end of input.
TEST_P(cli_each_case, terminal_shows_each_answer_before_input_ends) {
  const one_case &row = GetParam();
  int in[2], err[2];
  make_pipe(in);
  make_pipe(err);
  int terminal = -1, terminal_side = -1;
  termios raw{};
  cfmakeraw(&raw);
  ASSERT_EQ(openpty(&terminal, &terminal_side, nullptr, &raw, nullptr), 0)
      << std::strerror(errno);
  fcntl(terminal, F_SETFD, FD_CLOEXEC);
  fcntl(terminal_side, F_SETFD, FD_CLOEXEC);
  pid_t pid = start(row.program, {}, {in[0], terminal_side, err[1]});
  close(in[0]);
  close(err[1]);
  close_fd(terminal_side);

  write_all(in[1], row.input);
  std::string shown, messages;
  bool in_time =
      collect(terminal, shown, err[0], messages, clock_type::now() + time_limit,
              [&] { return shown.size() >= row.answer.size(); });
  EXPECT_TRUE(in_time) << "nothing shown while input stays open";
  EXPECT_EQ(escaped(shown), escaped(row.answer));

  close_fd(in[1]);
  bool ended = collect_all(terminal, shown, err[0], messages);
  EXPECT_EQ(finish(pid, !ended), 0);
  EXPECT_EQ(escaped(shown), escaped(row.answer));
  EXPECT_EQ(escaped(messages), "");
  close_fd(terminal);
  close_fd(err[0]);
}

// Like `program < big | head -1`: once the reader has gone, the program ends
// by SIGPIPE, as cat does, without a word.
TEST_P(cli_each_case, closed_pipe_ends_the_program_by_sigpipe_quietly) {
  const one_case &row = GetParam();
  // Far more output than a pipe and the program's buffer hold.
  std::string big;
  for (std::size_t written = 0; written < (std::size_t{1} << 20);
       written += row.answer.size()) {
    big += row.input;
  }
  char path[] = "/tmp/all_cli_test_XXXXXX";
  int file = mkstemp(path);
  ASSERT_GE(file, 0) << std::strerror(errno);
  write_all(file, big);
  lseek(file, 0, SEEK_SET);
  unlink(path);

  int out[2], err[2];
  make_pipe(out);
  make_pipe(err);
  pid_t pid = start(row.program, {}, {file, out[1], err[1]});
  close(file);
  close(out[1]);
  close(err[1]);

  std::string first, messages;
  const std::string first_answer_line = row.answer.substr(0, row.answer.find('\n') + 1);
  bool in_time = collect(out[0], first, err[0], messages, clock_type::now() + time_limit,
                         [&] { return first.size() >= first_answer_line.size(); });
  EXPECT_TRUE(in_time);
  EXPECT_EQ(first.substr(0, first_answer_line.size()), first_answer_line);
  close_fd(out[0]);
  bool ended = collect_all(out[0], first, err[0], messages);
  EXPECT_EQ(finish(pid, !ended), 128 + SIGPIPE);
  EXPECT_EQ(escaped(messages), "");
  close_fd(err[0]);
}

// ---- The cap on messages of faults a program goes on from ----

struct capped_fault {
  std::string program;
  std::string bad_case;     // a whole case with the fault
  std::string answer;       // what the program prints for it
  std::string message_head; // its message, up to the place
  std::string place;        // the place's noun, before its number
  std::string kind;         // how the last line counts such faults
  std::string end;          // what ends the input
};

const std::vector<capped_fault> capped_faults = {
    {"versecheck", "x\n", "1\n",
     R"(no "/" in "x" (second and third phrases taken as empty))", "line",
     R"(lines with fewer than two "/")", "e/o/i\n"},
    {"treepost", "AB XY\n", "\n", R"(not a consistent pair of traversals "AB" "XY")",
     "pair", "inconsistent pairs of traversals", ""},
};

struct capped_run {
  capped_fault fault;
  int count;
};

std::vector<capped_run> capped_runs() {
  std::vector<capped_run> runs;
  for (const capped_fault &fault : capped_faults) {
    for (int count : {100, 101, 250}) {
      runs.push_back({fault, count});
    }
  }
  return runs;
}

void PrintTo(const capped_run &run, std::ostream *os) {
  *os << run.fault.program << " with " << run.count << " faults";
}

class cli_message_cap : public testing::TestWithParam<capped_run> {};

// The first 100 are told one by one, the rest counted in one line at the end;
// every case is still answered.
TEST_P(cli_message_cap, first_100_messages_then_a_count) {
  const auto &[fault, count] = GetParam();
  std::string input, out, err;
  for (int k = 1; k <= count; ++k) {
    input += fault.bad_case;
    out += fault.answer;
    if (k <= 100) {
      err += fault.program + ": " + fault.message_head + ", " + fault.place + " " +
             std::to_string(k) + "\n";
    }
  }
  if (count > 100) {
    err +=
        fault.program + ": " + std::to_string(count - 100) + " more " + fault.kind + "\n";
  }
  filters_test::expect_run(fault.program, input + fault.end, {out, err, 0});
}

INSTANTIATE_TEST_SUITE_P(programs, cli_message_cap, testing::ValuesIn(capped_runs()),
                         [](const testing::TestParamInfo<capped_run> &info) {
                           return info.param.fault.program + "_" +
                                  std::to_string(info.param.count);
                         });

} // namespace
