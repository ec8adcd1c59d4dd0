// Diagnostics: one line "<program>: <what>, <where>" on standard error, always
// after the answers that came before the fault.
#pragma once

#include "textio/input.hpp"
#include "textio/output.hpp"
#include "textio/stop.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace textio {

// At most this many bytes of a token are shown in a message.
inline constexpr std::size_t quote_limit = 40;

// A token as a message shows it: in double quotes, at most quote_limit bytes,
// then "..." inside the quotes when it is longer (or when cut, the caller
// knowing that more followed). Control bytes, bytes from 0x7f up, the
// backslash and the double quote are written as \xHH, so every message reads
// back to one token.
inline std::string quote(std::string_view token, bool cut = false) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string text = "\"";
  std::size_t shown = token.size() < quote_limit ? token.size() : quote_limit;
  for (std::size_t i = 0; i < shown; ++i) {
    unsigned char c = static_cast<unsigned char>(token[i]);
    if (c < 0x20 || c >= 0x7f || c == '\\' || c == '"') {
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
  return text + "\"";
}

// A token just read from in, as a message shows it: a token handed out in
// pieces by the head the reader kept of it.
inline std::string quote(const reader &in, const token &t) {
  return t.whole ? quote(t.text) : quote(in.long_head(), true);
}

// Writes the program's one-line messages; each first flushes the answers
// before it, so that with both streams on one terminal or file they stay in order.
class diagnostics {
public:
  diagnostics(std::string_view program, sink to, writer &answers)
      : program_(program), to_(to), answers_(answers) {}

  // For a fault the program answers and goes on from.
  void report(const std::string &what, const std::string &where) {
    answers_.flush();
    write_line(what + ", " + where);
  }

  // For a fault that ends the run with status 0.
  [[noreturn]] void stop(const std::string &what, const std::string &where) {
    throw bad_input(what, where);
  }

  // Writes "<program>: <message>" as it stands; a failed write to standard
  // error has nowhere left to be told, so it is not.
  void write_line(const std::string &message) const {
    (void)to_.write_all(std::string(program_) + ": " + message + "\n");
  }

  std::string_view program() const {
    return program_;
  }

private:
  std::string_view program_;
  sink to_;
  writer &answers_;
};

} // namespace textio
