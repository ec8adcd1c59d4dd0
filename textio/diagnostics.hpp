// Diagnostics: one line "<program>: <what>, <where>" on standard error, always
// after the answers that came before the fault.
#pragma once

#include "textio/input.hpp"
#include "textio/output.hpp"
#include "textio/stop.hpp"
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace textio {

// At most this many bytes of a token are shown in a message.
inline constexpr std::size_t quote_limit = 40;

// A token as a message shows it: quoted, at most quote_limit bytes, "..."
// inside the quotes when longer or cut; control and high bytes, the backslash
// and the quote mark as \xHH, so every message reads back to one token.
inline std::string quote(std::string_view token, bool cut = false, char mark = '"') {
  static constexpr char hex[] = "0123456789abcdef";
  std::string text(1, mark);
  std::size_t shown = token.size() < quote_limit ? token.size() : quote_limit;
  for (std::size_t i = 0; i < shown; ++i) {
    unsigned char c = static_cast<unsigned char>(token[i]);
    if (c < 0x20 || c >= 0x7f || c == '\\' || c == static_cast<unsigned char>(mark)) {
      text += "\\x";
      text += hex[c >> 4];
      text += hex[c & 15];
    } else {
      text += static_cast<char>(c);
    }
  }
  if (cut || token.size() > quote_limit) {
    text += "...";
  }
  return text + mark;
}

// A token just read from in; one in pieces by the head the reader kept.
inline std::string quote(const reader &in, const token &t) {
  return t.whole ? quote(t.text) : quote(in.long_head(), true);
}

// The program's one-line messages, each after the answers before it. Faults
// the program goes on from are told report_limit times a run, then counted by
// kind in a last line each.
class diagnostics {
public:
  static constexpr std::uint64_t report_limit = 100;

  diagnostics(std::string_view program, sink to, writer &answers)
      : program_(program), to_(to), answers_(answers) {}

  // A fault the program goes on from; kind names such faults in the plural.
  // make() gives the what and where, made only when told: past the cap a run
  // may have millions.
  template <class Make>
  void report(std::string_view kind, Make make) {
    if (reported_ >= report_limit) {
      count_unreported(kind);
      return;
    }
    ++reported_;
    answers_.flush();
    const auto [what, where] = std::pair<std::string, std::string>(make());
    write_line(what + ", " + where);
  }

  // For a fault that ends the run with status 0.
  [[noreturn]] void stop(const std::string &what, const std::string &where) {
    throw bad_input(what, where);
  }

  // A failed write to standard error has nowhere left to be told.
  void write_line(const std::string &message) const {
    (void)to_.write_all(std::string(program_) + ": " + message + "\n");
  }

  // At the end of the run: how many faults of each kind went untold.
  void write_unreported_counts() const {
    for (const auto &[kind, count] : unreported_) {
      write_line(std::to_string(count) + " more " + kind);
    }
  }

private:
  void count_unreported(std::string_view kind) {
    for (auto &[known, count] : unreported_) {
      if (known == kind) {
        ++count;
        return;
      }
    }
    unreported_.emplace_back(std::string(kind), 1);
  }

  std::string_view program_;
  sink to_;
  writer &answers_;
  std::uint64_t reported_ = 0;
  std::vector<std::pair<std::string, std::uint64_t>> unreported_;
};

} // namespace textio
