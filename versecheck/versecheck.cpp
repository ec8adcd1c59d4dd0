// versecheck: reads lines of three phrases split by "/", up to the line "e/o/i".
// Counts the vowel groups (runs of "aeiouy") of each phrase and prints, one a
// line, "Y" for 5, 7 and 5 groups, else the first phrase that breaks it: 1, 2, 3.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// ---- diagnostics -------------------------------------------------------------

// Best effort: there is nowhere left to report a failing stderr.
void write_stderr_line(const std::string &line) {
  std::string text = "versecheck: " + line + "\n";
  const char *at = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t done = write(STDERR_FILENO, at, left);
    if (done < 0 && errno == EINTR) {
      continue;
    }
    if (done <= 0) {
      return;
    }
    at += done;
    left -= static_cast<size_t>(done);
  }
}

[[noreturn]] void fail_stream(const char *what, const char *stream, int error) {
  write_stderr_line(std::string(what) + ", " + stream + " (" + std::strerror(error) +
                    ")");
  std::exit(1);
}

// ---- output ------------------------------------------------------------------

char out_buf[1 << 16];
size_t out_len = 0;

void write_all(const char *at, size_t left) {
  while (left > 0) {
    ssize_t done = write(STDOUT_FILENO, at, left);
    if (done < 0 && errno == EINTR) {
      continue;
    }
    if (done <= 0) {
      fail_stream("cannot write output", "standard output", done < 0 ? errno : EIO);
    }
    at += done;
    left -= static_cast<size_t>(done);
  }
}

void flush_output() {
  write_all(out_buf, out_len);
  out_len = 0;
}

void put_char(char c) {
  if (out_len == sizeof out_buf) {
    flush_output();
  }
  out_buf[out_len++] = c;
}

// ---- input -------------------------------------------------------------------

char in_buf[1 << 18];
size_t in_pos = 0;
size_t in_end = 0;

// False at the end of input.
bool refill() {
  for (;;) {
    ssize_t got = read(STDIN_FILENO, in_buf, sizeof in_buf);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      int error = errno;
      flush_output();
      fail_stream("cannot read input", "standard input", error);
    }
    in_pos = 0;
    in_end = static_cast<size_t>(got);
    return got > 0;
  }
}

// Where a piece of the current line stopped.
enum class piece_end {
  block,   // at the end of what has been read so far: the line goes on
  newline, // at the line's newline, which is not part of the piece
  input,   // at the end of the input
};

// The next bytes of the current line that sit in the buffer. Lines are never held
// whole, so their length costs no memory.
piece_end next_piece(std::string_view &piece) {
  if (in_pos == in_end && !refill()) {
    piece = {};
    return piece_end::input;
  }
  const char *start = in_buf + in_pos;
  size_t left = in_end - in_pos;
  const void *newline = std::memchr(start, '\n', left);
  if (newline == nullptr) {
    piece = std::string_view(start, left);
    in_pos = in_end;
    return piece_end::block;
  }
  piece = std::string_view(
      start, static_cast<size_t>(static_cast<const char *>(newline) - start));
  in_pos += piece.size() + 1;
  return piece_end::newline;
}

// ---- vowel groups --------------------------------------------------------------

// Exactly the bytes "aeiouy", as a table so the counting loop has no branches.
struct vowel_table {
  bool vowel[256] = {};
  constexpr vowel_table() {
    for (unsigned char c : std::string_view("aeiouy")) {
      vowel[c] = true;
    }
  }
};
constexpr vowel_table vowels;

// Vowel groups that begin in one piece of a phrase. A phrase may arrive in several
// pieces, so `in_group` says whether the piece follows a vowel of the same phrase,
// and on return whether it ends in one. A group begins at each vowel that follows
// a non-vowel, which counts the maximal runs. A piece is at most one read, so its
// count fits an int.
int syl(std::string_view piece, bool &in_group) {
  int groups = 0;
  bool previous = in_group;
  for (char c : piece) {
    bool current = vowels.vowel[static_cast<unsigned char>(c)];
    groups += current & !previous;
    previous = current;
  }
  in_group = previous;
  return groups;
}

// ---- one line ------------------------------------------------------------------

constexpr std::string_view terminator = "e/o/i";

// How much of a line's start a message quotes.
constexpr size_t quoted_length = 40;

struct line_state {
  int phrase = 0;                // phrase the next byte belongs to: 0, 1 or 2
  int64_t counts[3] = {};        // vowel groups per phrase
  bool in_group = false;         // the last byte of the current phrase was a vowel
  uint64_t length = 0;           // bytes so far
  char head[quoted_length] = {}; // the first bytes, to spot the terminator and to quote
};

void keep_head(line_state &line, std::string_view piece) {
  if (line.length < quoted_length) {
    size_t room = quoted_length - static_cast<size_t>(line.length);
    piece.substr(0, room).copy(line.head + line.length, room);
  }
  line.length += piece.size();
}

// The first "/" ends the first phrase, the second "/" the second; the third
// phrase takes the rest, where a further "/" only ends a vowel group.
void take_piece(line_state &line, std::string_view piece) {
  keep_head(line, piece);
  while (line.phrase < 2) {
    size_t slash = piece.find('/');
    if (slash == std::string_view::npos) {
      break;
    }
    line.counts[line.phrase] += syl(piece.substr(0, slash), line.in_group);
    line.in_group = false;
    ++line.phrase;
    piece.remove_prefix(slash + 1);
  }
  line.counts[line.phrase] += syl(piece, line.in_group);
}

bool is_terminator(const line_state &line) {
  return line.length == terminator.size() &&
         std::string_view(line.head, terminator.size()) == terminator;
}

// The first failing phrase decides; all three are counted before.
char verdict(const line_state &line) {
  if (line.counts[0] == 5 && line.counts[1] == 7 && line.counts[2] == 5) {
    return 'Y';
  }
  if (line.counts[0] != 5) {
    return '1';
  }
  return line.counts[1] != 7 ? '2' : '3';
}

// The line's first bytes in quotes, escaped so the message stays one printable line.
std::string quoted_head(const line_state &line) {
  std::string text = "\"";
  size_t shown =
      line.length < quoted_length ? static_cast<size_t>(line.length) : quoted_length;
  for (size_t i = 0; i < shown; ++i) {
    unsigned char c = static_cast<unsigned char>(line.head[i]);
    if (c < 0x20 || c >= 0x7f) {
      const char *hex = "0123456789abcdef";
      text += {'\\', 'x', hex[c >> 4], hex[c & 15]};
    } else {
      text += static_cast<char>(c);
    }
  }
  if (line.length > quoted_length) {
    text += "...";
  }
  return text + "\"";
}

// Such a line is still judged, its missing phrases counted as empty.
void report_missing_phrases(const line_state &line, uint64_t number) {
  const char *what = line.phrase == 0 ? "no \"/\" in " : "only one \"/\" in ";
  const char *taken = line.phrase == 0 ? " (second and third phrases taken as empty)"
                                       : " (third phrase taken as empty)";
  write_stderr_line(what + quoted_head(line) + taken + ", line " +
                    std::to_string(number));
}

void judge(const line_state &line, uint64_t number) {
  if (line.phrase < 2) {
    report_missing_phrases(line, number);
  }
  put_char(verdict(line));
  put_char('\n');
}

} // namespace

int main() {
  line_state line;
  uint64_t number = 0;
  for (;;) {
    std::string_view piece;
    piece_end end = next_piece(piece);
    take_piece(line, piece);
    if (end == piece_end::block) {
      continue;
    }
    const bool input_ended = end == piece_end::input;
    if (input_ended && line.length == 0) {
      break; // the input ended cleanly after a newline
    }
    ++number;
    if (is_terminator(line)) {
      break;
    }
    judge(line, number);
    if (input_ended) {
      break;
    }
    line = line_state{};
  }
  flush_output();
  return 0;
}
