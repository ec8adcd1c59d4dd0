/*
 * Runs a child process for the tests and captures what it does. run_program wires three pipes to
 * the child's standard streams, pump moves bytes through them in one poll loop until both outputs
 * close or the deadline passes, and wait_status then reaps the child. Descriptors are passed by
 * reference and set to -1 once closed, and the loop reads that as its state. run_shell is a
 * simpler route through popen, with no time limit and no capture of stderr.
 */
#include "program_runner.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace filters_test {

namespace {

using clock_type = std::chrono::steady_clock;

struct pipe_pair {
  int read_end = -1;
  int write_end = -1;
};

pipe_pair make_pipe() {
  int fds[2];
  // Close-on-exec keeps the child from inheriting the spare pipe ends. If it held the write end of
  // its own stdin, it would never see end of input there. The dup2 copies made in spawn_child do
  // not carry the flag.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  }
  return {fds[0], fds[1]};
}

void close_fd(int &fd) {
  if (fd >= 0) {
    close(fd);
    fd = -1;
  }
}

// Starts the program with the pipes as fds 0, 1, 2 (or /dev/full as fd 1).
pid_t spawn_child(const std::string &path, const pipe_pair &in, const pipe_pair &out,
                  const pipe_pair &err, bool stdout_to_dev_full) {
  int full = -1;
  if (stdout_to_dev_full) {
    full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) {
      throw std::runtime_error(std::string("/dev/full: ") + std::strerror(errno));
    }
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read_end, 0);
  posix_spawn_file_actions_adddup2(&actions, full >= 0 ? full : out.write_end, 1);
  posix_spawn_file_actions_adddup2(&actions, err.write_end, 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t default_signals;
  sigemptyset(&default_signals);
  // run_program ignores SIGPIPE, and an ignored signal stays ignored across exec, so it is reset
  // to its default action for the child.
  sigaddset(&default_signals, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &default_signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  char *argv[] = {const_cast<char *>(path.c_str()), nullptr};
  pid_t child = -1;
  int failed = posix_spawn(&child, path.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (full >= 0) {
    close(full);
  }
  // posix_spawn returns the error number itself, so the message is built from that and not from
  // errno.
  if (failed != 0) {
    throw std::runtime_error("cannot start " + path + ": " + std::strerror(failed));
  }
  return child;
}

// Does one read per call, so a descriptor that poll reported ready does not block. End of file or
// a real error closes fd and sets it to -1, which is how pump learns that the stream is done.
bool append_available(int &fd, std::string &sink) {
  char buffer[65536];
  ssize_t got = read(fd, buffer, sizeof buffer);
  if (got > 0) {
    sink.append(buffer, static_cast<size_t>(got));
    return true;
  }
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
    return true;
  }
  close_fd(fd);
  return false;
}

// Feeds input and drains both outputs until the child closes them or the
// deadline passes; a child that stops reading early just ends the feed.
bool pump(int &to_child, int &from_out, int &from_err, const std::string &input,
          run_result &result, clock_type::time_point deadline) {
  size_t written = 0;
  if (input.empty()) {
    close_fd(to_child);
  }
  while (from_out >= 0 || from_err >= 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                      clock_type::now());
    if (left.count() <= 0) {
      return false;
    }
    // poll skips negative descriptors and leaves their revents at 0, so closed streams can stay in
    // the array.
    pollfd fds[3] = {
        {to_child, POLLOUT, 0}, {from_out, POLLIN, 0}, {from_err, POLLIN, 0}};
    int ready = poll(fds, 3, static_cast<int>(left.count()));
    if (ready < 0 && errno != EINTR) {
      throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    }
    if (to_child >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t put = write(to_child, input.data() + written, input.size() - written);
      if (put > 0) {
        written += static_cast<size_t>(put);
      }
      // Closing after the last byte gives the child its end of input. A partial write keeps the
      // pipe open: if 65536 of 100000 bytes go out, the next round offers the other 34464.
      if ((put < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
        close_fd(to_child);
      }
    }
    if (from_out >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
      append_available(from_out, result.out);
    }
    if (from_err >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) {
      append_available(from_err, result.err);
    }
  }
  return true;
}

// Blocks until the child ends. A child killed by SIGKILL, signal 9, gives 137.
int wait_status(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    return WEXITSTATUS(status);
  }
  return 128 + WTERMSIG(status);
}

} // namespace

std::string program_path(const std::string &program) {
  return std::string(PROGRAM_BIN_DIR) + "/" + program;
}

std::string read_fixture(const std::string &relative_path) {
  std::ifstream file(std::string(FIXTURE_DIR) + "/" + relative_path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("missing fixture " + relative_path);
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<std::string> all_programs() {
  std::istringstream names(ALL_PROGRAMS);
  std::vector<std::string> programs;
  for (std::string name; names >> name;) {
    programs.push_back(name);
  }
  return programs;
}

run_result run_shell(const std::string &command) {
  run_result result;
  FILE *pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    throw std::runtime_error(std::string("popen: ") + std::strerror(errno));
  }
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    result.out.append(buffer, got);
  }
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

run_result run_program(const std::string &program, const std::string &input,
                       const run_options &options) {
  signal(SIGPIPE, SIG_IGN);
  const std::string path = program_path(program);
  pipe_pair in = make_pipe(), out = make_pipe(), err = make_pipe();
  pid_t child = spawn_child(path, in, out, err, options.stdout_to_dev_full);
  close_fd(in.read_end);
  // While the parent holds a write end, the matching read end never reports end of file, and pump
  // would run on to the deadline.
  close_fd(out.write_end);
  close_fd(err.write_end);
  // A blocking write of a large input could stall while the child is itself stalled on a full
  // output pipe that nobody drains.
  fcntl(in.write_end, F_SETFL, O_NONBLOCK);

  run_result result;
  const auto deadline = clock_type::now() + options.time_limit;
  if (!pump(in.write_end, out.read_end, err.read_end, input, result, deadline)) {
    result.timed_out = true;
    kill(child, SIGKILL);
  }
  // The child may close both outputs before its input is used up. Closing stdin before the wait
  // lets a child that reads to the end finish.
  close_fd(in.write_end);
  close_fd(out.read_end);
  close_fd(err.read_end);
  result.status = wait_status(child);
  return result;
}

} // namespace filters_test
