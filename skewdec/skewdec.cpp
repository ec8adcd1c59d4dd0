// skewdec: reads numerals separated by white space, up to the lone token "0".
// In a numeral the k-th character from the right weighs 2^k - 1 and is worth its
// signed 8-bit code minus 48; prints each numeral's exact value in decimal, one a line.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Numerals with more characters than this after their leading zeros are refused.
constexpr uint64_t max_converted_length = 100000;

// ---- diagnostics -------------------------------------------------------------

// Best effort: there is nowhere left to report a failing stderr.
void write_stderr_line(const std::string &line) {
  std::string text = "skewdec: " + line + "\n";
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

void put_bytes(std::string_view bytes) {
  if (out_len + bytes.size() > sizeof out_buf) {
    flush_output();
  }
  if (bytes.size() > sizeof out_buf) {
    write_all(bytes.data(), bytes.size());
    return;
  }
  std::memcpy(out_buf + out_len, bytes.data(), bytes.size());
  out_len += bytes.size();
}

size_t decimal_width(uint64_t magnitude) {
  size_t width = 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++width;
  }
  return width;
}

// As "%d\n" would print it, for the whole 64-bit range; digits go straight into
// the buffer, this being the one line nearly every numeral gets.
void put_int_line(int64_t value) {
  if (sizeof out_buf - out_len < 24) {
    flush_output();
  }
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : value;
  if (value < 0) {
    out_buf[out_len++] = '-';
  }
  size_t width = decimal_width(magnitude);
  char *at = out_buf + out_len + width;
  *at = '\n';
  do {
    *--at = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  out_len += width + 1;
}

// ---- input -------------------------------------------------------------------

char in_buf[1 << 18];
size_t in_pos = 0;
size_t in_end = 0;
bool in_ended = false; // a terminal may give more after its end-of-file: not read

// False at the end of input.
bool refill() {
  while (!in_ended) {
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
    in_ended = got == 0;
    return got > 0;
  }
  return false;
}

// The white space of "%s": space, \t, \n, \v, \f, \r.
constexpr bool is_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// A token is its leading '0' characters, only counted (any number of them costs
// no memory), then the characters after them, which carry the value.
struct token {
  uint64_t zeros = 0;
  std::string_view digits; // held characters; valid until the next read
  uint64_t length = 0;     // characters after the zeros; more than held if refused
};

// Holds a token that runs across reads, up to what a conversion could use.
std::string spill;

void take_piece(token &tok, const char *from, const char *to) {
  if (tok.length == 0) {
    while (from < to && *from == '0') {
      ++tok.zeros;
      ++from;
    }
  }
  size_t count = static_cast<size_t>(to - from);
  tok.length += count;
  size_t room = max_converted_length - spill.size();
  spill.append(from, count < room ? count : room);
}

const char *token_end(const char *from, const char *to) {
  while (from < to && !is_space(*from)) {
    ++from;
  }
  return from;
}

// The rest of a token that reached the end of the block.
void read_spilled_token(token &tok, const char *start) {
  spill.clear();
  take_piece(tok, start, in_buf + in_end);
  while (refill()) {
    const char *end = token_end(in_buf, in_buf + in_end);
    take_piece(tok, in_buf, end);
    in_pos = static_cast<size_t>(end - in_buf);
    if (in_pos < in_end) {
      break;
    }
  }
  tok.digits = spill;
}

// "%s": skips white space, takes the run of other bytes. False at the end of input.
bool read_token(token &tok) {
  tok = token{};
  for (;;) {
    while (in_pos < in_end && is_space(in_buf[in_pos])) {
      ++in_pos;
    }
    if (in_pos < in_end) {
      break;
    }
    if (!refill()) {
      return false;
    }
  }
  const char *start = in_buf + in_pos;
  const char *end = token_end(start, in_buf + in_end);
  if (end == in_buf + in_end) {
    read_spilled_token(tok, start);
    return true;
  }
  in_pos = static_cast<size_t>(end - in_buf);
  const char *first = start;
  while (first < end && *first == '0') {
    ++first;
  }
  tok.zeros = static_cast<uint64_t>(first - start);
  tok.digits = std::string_view(first, static_cast<size_t>(end - first));
  tok.length = tok.digits.size();
  return true;
}

bool is_terminator(const token &tok) {
  return tok.zeros == 1 && tok.length == 0;
}

// The token's first bytes in quotes, escaped so the message stays one printable line.
std::string quoted_start(const token &tok) {
  constexpr size_t shown = 40;
  std::string text = "\"";
  for (size_t i = 0; i < shown && i < tok.zeros + tok.length; ++i) {
    unsigned char c = i < tok.zeros ? '0' : tok.digits[i - tok.zeros];
    if (c < 0x20 || c >= 0x7f) {
      const char *hex = "0123456789abcdef";
      text += {'\\', 'x', hex[c >> 4], hex[c & 15]};
    } else {
      text += static_cast<char>(c);
    }
  }
  if (tok.zeros + tok.length > shown) {
    text += "...";
  }
  return text + "\"";
}

// ---- conversion --------------------------------------------------------------

// Code as a signed 8-bit number, minus the code of '0': from -176 to 79.
int character_value(char c) {
  return static_cast<signed char>(c) - '0';
}

// Up to this length the running sum fits 64 bits: |sum| < 176 * 2^53 < 2^61.
constexpr size_t max_short_length = 52;

// Left to right, each character adds its value times its weight 2^k - 1.
int64_t short_running_sum(std::string_view digits) {
  const int length = static_cast<int>(digits.size());
  int64_t sum = 0;
  for (int i = 0; i < length; ++i) {
    int k = length - i;
    sum += character_value(digits[i]) * ((int64_t{1} << k) - 1);
  }
  return sum;
}

// Exact value of a long numeral as sign and magnitude in base-2^32 limbs, lowest
// first. The value is sum v * 2^k minus sum v: each character adds its value
// shifted into one limb, the correction goes into limb 0, and one carry pass
// at the end makes it binary.
bool long_running_sum(std::string_view digits, std::vector<uint32_t> &magnitude) {
  const size_t length = digits.size();
  // |value| < 2^(length + 9); one spare limb leaves room for the sign. A limb
  // gathers at most 32 terms below 2^39 each, so int64_t never overflows.
  std::vector<int64_t> partial((length + 9) / 32 + 2, 0);
  for (size_t i = 0; i < length; ++i) {
    size_t k = length - i;
    int v = character_value(digits[i]);
    partial[k / 32] += v * (int64_t{1} << (k % 32));
    partial[0] -= v;
  }
  magnitude.assign(partial.size(), 0);
  int64_t carry = 0;
  for (size_t q = 0; q < partial.size(); ++q) {
    int64_t limb = partial[q] + carry;
    magnitude[q] = static_cast<uint32_t>(limb & 0xffffffff);
    carry = limb >> 32;
  }
  // carry is now 0 or -1: the limbs hold the value in two's complement.
  bool negative = carry < 0;
  if (negative) {
    uint64_t borrow = 1;
    for (uint32_t &limb : magnitude) {
      uint64_t flipped = static_cast<uint64_t>(~limb) + borrow;
      limb = static_cast<uint32_t>(flipped);
      borrow = flipped >> 32;
    }
  }
  while (!magnitude.empty() && magnitude.back() == 0) {
    magnitude.pop_back();
  }
  return negative;
}

// Divides in place by 10^9 and returns the remainder.
uint32_t divide_by_billion(std::vector<uint32_t> &magnitude) {
  uint64_t remainder = 0;
  for (size_t q = magnitude.size(); q-- > 0;) {
    uint64_t part = (remainder << 32) | magnitude[q];
    magnitude[q] = static_cast<uint32_t>(part / 1000000000);
    remainder = part % 1000000000;
  }
  while (!magnitude.empty() && magnitude.back() == 0) {
    magnitude.pop_back();
  }
  return static_cast<uint32_t>(remainder);
}

// Decimal digits, peeled off nine at a time from the low end.
std::string decimal_text(bool negative, std::vector<uint32_t> &magnitude) {
  std::vector<uint32_t> groups;
  do {
    groups.push_back(divide_by_billion(magnitude));
  } while (!magnitude.empty());
  std::string text = negative ? "-" : "";
  text += std::to_string(groups.back());
  for (size_t g = groups.size() - 1; g-- > 0;) {
    std::string group = std::to_string(groups[g]);
    text.append(9 - group.size(), '0');
    text += group;
  }
  return text + "\n";
}

// One numeral's line: its value, or a refusal on stderr when it is too long.
void convert(const token &tok, uint64_t numeral) {
  if (tok.length <= max_short_length) {
    put_int_line(short_running_sum(tok.digits));
  } else if (tok.length <= max_converted_length) {
    std::vector<uint32_t> magnitude;
    bool negative = long_running_sum(tok.digits, magnitude);
    put_bytes(decimal_text(negative, magnitude));
  } else {
    write_stderr_line("numeral too long (" + std::to_string(tok.length) +
                      " characters after leading zeros; limit " +
                      std::to_string(max_converted_length) + ") " + quoted_start(tok) +
                      ", numeral " + std::to_string(numeral));
  }
}

} // namespace

int main() {
  token tok;
  uint64_t numeral = 0;
  while (read_token(tok) && !is_terminator(tok)) {
    convert(tok, ++numeral);
  }
  flush_output();
  return 0;
}
