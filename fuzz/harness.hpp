// What the fuzz targets share: a second way to feed a program the same bytes,
// and a readable dump of two runs that should have been equal, before the trap
// that makes libFuzzer keep the input.
#pragma once

#include "textio/program.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace fuzz {

inline std::string_view bytes_of(const std::uint8_t *data, std::size_t size) {
  return {reinterpret_cast<const char *>(data), size};
}

// ---- reading in pieces, as from a pipe ----

// The bytes still to hand out and how the next pieces are cut. A fuzz target
// runs one input at a time, and the read call the layer takes has no room
// for a state of its own.
struct piece_source {
  std::string_view rest;
  std::uint64_t cuts = 0;
};
inline piece_source pieces;

// Piece lengths drawn from the input itself, so a saved input replays with
// the same cuts: mostly a few bytes, now and then a few hundred.
inline std::size_t next_piece_length() {
  pieces.cuts ^= pieces.cuts << 13;
  pieces.cuts ^= pieces.cuts >> 7;
  pieces.cuts ^= pieces.cuts << 17;
  std::size_t draw = static_cast<std::size_t>(pieces.cuts >> 40);
  return draw % 8 == 0 ? 1 + draw % 509 : 1 + draw % 13;
}

inline ssize_t read_piece(int, void *to, std::size_t size) {
  std::size_t length = std::min({next_piece_length(), size, pieces.rest.size()});
  std::memcpy(to, pieces.rest.data(), length);
  pieces.rest.remove_prefix(length);
  return static_cast<ssize_t>(length);
}

inline std::uint64_t hash_of(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a
  for (char c : bytes) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  }
  return hash | 1; // the cuts' generator must not start at 0
}

// The same run as textio::run_on, the input handed over a few bytes at a
// time: every read then ends somewhere inside a token or a line.
inline textio::captured run_in_pieces(const textio::program &p, std::string_view input) {
  pieces = {input, hash_of(input)};
  textio::captured result;
  result.status = textio::run(p, {textio::source::from_fd(-1, read_piece),
                                  textio::sink::to_string(result.out),
                                  textio::sink::to_string(result.err)});
  return result;
}

// ---- the dump ----

// Bytes as a C string literal would show them, cut after limit bytes.
inline std::string escaped(std::string_view bytes, std::size_t limit = 2000) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n') {
      text += "\\n";
    } else if (c == '\\' || c == '"') {
      text += '\\';
      text += static_cast<char>(c);
    } else if (c < 32 || c >= 127) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      text += code;
    } else {
      text += static_cast<char>(c);
    }
  }
  std::string shown = "\"" + text + "\"";
  if (bytes.size() > limit) {
    shown += "... (" + std::to_string(bytes.size()) + " bytes in all)";
  }
  return shown;
}

// One stream of both runs: equal, or where they part with some bytes around.
inline void dump_stream(const char *name, std::string_view first, std::string_view second,
                        const char *first_name, const char *second_name) {
  if (first == second) {
    std::fprintf(stderr, "%s: equal, %zu bytes\n", name, first.size());
    return;
  }
  std::size_t at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) {
    ++at;
  }
  std::size_t from = at > 80 ? at - 80 : 0;
  std::fprintf(stderr, "%s: differs from byte %zu (shown from byte %zu)\n", name, at,
               from);
  std::fprintf(stderr, "  %-10s %s\n", first_name,
               escaped(first.substr(std::min(from, first.size())), 240).c_str());
  std::fprintf(stderr, "  %-10s %s\n", second_name,
               escaped(second.substr(std::min(from, second.size())), 240).c_str());
}

// Two runs of one input that must agree; on the first difference both are
// shown and the process traps. fuzz/run counts what it prints as a divergence.
template <class left_run, class right_run>
void expect_same(std::string_view program, std::string_view input, const left_run &left,
                 const char *left_name, const right_run &right, const char *right_name) {
  if (left.out == right.out && left.err == right.err && left.status == right.status) {
    return;
  }
  std::fprintf(stderr, "\nDIVERGENCE in %.*s: %s and %s differ\n",
               static_cast<int>(program.size()), program.data(), left_name, right_name);
  std::fprintf(stderr, "input: %s\n", escaped(input).c_str());
  std::fprintf(stderr, "status: %s %d, %s %d\n", left_name, left.status, right_name,
               right.status);
  dump_stream("stdout", left.out, right.out, left_name, right_name);
  dump_stream("stderr", left.err, right.err, left_name, right_name);
  std::fflush(stderr);
  __builtin_trap();
}

} // namespace fuzz
