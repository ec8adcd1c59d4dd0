// A program is a function from an input and an output to an exit status: run()
// turns every early stop into the answers so far, one line on standard error
// and a status. Nothing below it exits the process.
#pragma once

#include "textio/diagnostics.hpp"
#include "textio/input.hpp"
#include "textio/output.hpp"
#include "textio/stop.hpp"
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace textio {

// What a filter works with; case_number is named when memory runs out.
struct context {
  context(std::string_view program, source in_from, sink out_to, sink err_to)
      : in(in_from), out(out_to), diag(program, err_to, out) {}

  reader in;
  writer out;
  diagnostics diag;
  std::uint64_t case_number = 0;
};

// The standard streams of a run, or stand-ins for them in memory.
struct streams {
  source in;
  sink out;
  sink err;
};

// What every program declares about itself.
struct program {
  std::string_view name;
  std::string_view case_noun; // "case", "set", "line" …: how its messages count
  void (*filter)(context &io);
};

namespace detail {

// The answers still held, the message that ends the run, the untold counts.
inline int finish(context &io, run_stop stop) {
  try {
    io.out.flush();
  } catch (const run_stop &failed) {
    stop = failed;
  }
  io.diag.write_line(stop.message);
  io.diag.write_unreported_counts();
  return stop.status;
}

} // namespace detail

// Runs the program's filter on the streams; the exit status it ends with.
inline int run(const program &p, const streams &s) {
  std::optional<context> io;
  try {
    io.emplace(p.name, s.in, s.out, s.err);
    p.filter(*io);
    io->out.flush();
    io->diag.write_unreported_counts();
    return 0;
  } catch (const run_stop &stop) {
    return detail::finish(*io, stop);
  } catch (const std::bad_alloc &) {
    if (!io) {
      (void)s.err.write_all(std::string(p.name) + ": out of memory, start-up\n");
      return 1;
    }
    const std::string where =
        std::string(p.case_noun) + " " + std::to_string(io->case_number);
    return detail::finish(*io, {"out of memory, " + where, 1});
  }
}

// The same run on bytes in memory, for tests and fuzzing.
struct captured {
  std::string out;
  std::string err;
  int status = 0;
};

inline captured run_on(const program &p, std::string_view input) {
  captured result;
  result.status = run(p, {source::from_memory(input), sink::to_string(result.out),
                          sink::to_string(result.err)});
  return result;
}

} // namespace textio
