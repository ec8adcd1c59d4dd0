// skewdec: reads numerals separated by white space, up to the lone token "0".
// In a numeral the k-th character from the right weighs 2^k - 1 and is worth its
// signed 8-bit code minus 48; prints each numeral's exact value in decimal, one a line.
#include <array>
#include <bit>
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

// x < 10^8 as its eight decimal digits, one a byte, the first digit in the lowest.
// Each step splits every lane of the word in two at once (8 digits into 4 + 4,
// then 2 + 2, then 1 + 1), dividing by multiplying: 10486 / 2^20 stands for
// 1/100 below 10^4, and 103 / 2^10 for 1/10 below 100.
uint64_t eight_digits(uint32_t x) {
  uint64_t fours = x / 10000 | static_cast<uint64_t>(x % 10000) << 32;
  uint64_t tens_of_fours = (fours * 10486 >> 20) & 0x0000007f0000007f;
  uint64_t pairs = tens_of_fours | (fours - 100 * tens_of_fours) << 16;
  uint64_t tens_of_pairs = (pairs * 103 >> 10) & 0x000f000f000f000f;
  return tens_of_pairs | (pairs - 10 * tens_of_pairs) << 8;
}

constexpr uint64_t ascii_zeros = 0x3030303030303030;

// Stores all eight bytes, lowest first; the caller keeps only the digits it counts.
void store_word(char *at, uint64_t word) {
  for (int i = 0; i < 8; ++i) {
    at[i] = static_cast<char>(word >> (8 * i));
  }
}

char *put_eight_digits(char *at, uint32_t x) {
  store_word(at, eight_digits(x) + ascii_zeros);
  return at + 8;
}

// x < 10^8 without leading zeros: they are the word's lowest zero bytes, shifted
// out. The last digit stays, so 0 prints as "0".
char *put_leading_digits(char *at, uint32_t x) {
  uint64_t digits = eight_digits(x);
  int zeros = std::countr_zero(digits | uint64_t{1} << 56) / 8;
  store_word(at, (digits + ascii_zeros) >> (8 * zeros));
  return at + 8 - zeros;
}

// As "%d\n" would print it, for the whole 64-bit range. Nearly every numeral gets
// this line, so digits are formed eight at a time in a register, with no loop
// whose length varies from line to line.
void put_int_line(int64_t value) {
  constexpr uint64_t e8 = 100000000;
  // Sign, 20 digits, newline, and the bytes a word store writes past the digits.
  if (sizeof out_buf - out_len < 32) {
    flush_output();
  }
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : value;
  char *out = out_buf + out_len;
  *out = '-'; // kept only when negative: no branch on the sign
  out += value < 0;
  if (magnitude < e8) {
    out = put_leading_digits(out, static_cast<uint32_t>(magnitude));
  } else if (magnitude < e8 * e8) {
    out = put_leading_digits(out, static_cast<uint32_t>(magnitude / e8));
    out = put_eight_digits(out, static_cast<uint32_t>(magnitude % e8));
  } else {
    out = put_leading_digits(out, static_cast<uint32_t>(magnitude / (e8 * e8)));
    out = put_eight_digits(out, static_cast<uint32_t>(magnitude / e8 % e8));
    out = put_eight_digits(out, static_cast<uint32_t>(magnitude % e8));
  }
  *out++ = '\n';
  out_len = static_cast<size_t>(out - out_buf);
}

// ---- running sum ---------------------------------------------------------------

// Code as a signed 8-bit number, minus the code of '0': from -176 to 79.
int character_value(char c) {
  return static_cast<signed char>(c) - '0';
}

// Up to this length the running sum fits 64 bits: |sum| < 176 * 2^53 < 2^61.
constexpr size_t max_short_length = 52;

// The sum of v * (2^k - 1) is twice the digits read as binary (by Horner's rule,
// one shift-add a character) less the digits' plain sum. Unsigned arithmetic
// cannot overflow; for a numeral of at most max_short_length characters its
// result modulo 2^64 is the exact value, which fits int64_t. Leading zeros add
// nothing to either part.
struct running_sum {
  uint64_t binary = 0;
  uint64_t plain = 0;

  void add(char c) {
    uint64_t v = static_cast<uint64_t>(character_value(c));
    binary = 2 * binary + v;
    plain += v;
  }
  int64_t value() const {
    return static_cast<int64_t>(2 * binary - plain);
  }
};

// ---- input -------------------------------------------------------------------

constexpr size_t block_size = 1 << 18;
// One byte past the block holds a space, so a scan for a token's end needs no
// bounds check: it stops there at the latest.
char in_buf[block_size + 1];
size_t in_pos = 0;
size_t in_end = 0;
bool in_ended = false; // a terminal may give more after its end-of-file: not read

// False at the end of input.
bool refill() {
  while (!in_ended) {
    ssize_t got = read(STDIN_FILENO, in_buf, block_size);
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
    in_buf[in_end] = ' ';
    in_ended = got == 0;
    return got > 0;
  }
  return false;
}

// The white space of "%s": space, \t, \n, \v, \f, \r; one look-up settles it.
constexpr auto space_table = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'}) {
    table[c] = true;
  }
  return table;
}();

bool is_space(char c) {
  return space_table[static_cast<unsigned char>(c)];
}

// Nearly every byte of a token is above ' ', which a single comparison settles.
bool is_above_space(char c) {
  return static_cast<unsigned char>(c) > ' ';
}

// A token is its leading '0' characters, only counted (any number of them costs
// no memory), then the characters after them, which carry the value.
struct token {
  uint64_t zeros = 0;
  std::string_view digits; // held characters; valid until the next read
  uint64_t length = 0;     // characters after the zeros; more than held if refused
  // Worked out while scanning a short token that lies within one block.
  bool value_known = false;
  int64_t value = 0;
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

// Finds the end of the token at from, adding its characters to sum on the way:
// one pass, so the loop's exit, which varies with every token, is paid once.
// Relies on the space after the block: it stops there at the latest.
const char *scan_token(const char *from, running_sum &sum) {
  for (;;) {
    while (is_above_space(*from)) {
      sum.add(*from);
      ++from;
    }
    if (is_space(*from)) {
      return from;
    }
    sum.add(*from); // a control byte or NUL: part of the token
    ++from;
  }
}

const char *token_end(const char *from) {
  running_sum unused;
  return scan_token(from, unused);
}

// The rest of a token that reached the end of the block.
void read_spilled_token(token &tok, const char *start) {
  spill.clear();
  take_piece(tok, start, in_buf + in_end);
  while (refill()) {
    const char *end = token_end(in_buf);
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
  running_sum sum;
  const char *end = scan_token(start, sum);
  if (end == in_buf + in_end) {
    read_spilled_token(tok, start);
    return true;
  }
  in_pos = static_cast<size_t>(end - in_buf);
  if (static_cast<size_t>(end - start) <= max_short_length) {
    tok.value_known = true;
    tok.value = sum.value();
  }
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

// A short numeral that ran across reads, summed once it is whole.
int64_t short_running_sum(std::string_view digits) {
  running_sum sum;
  for (char c : digits) {
    sum.add(c);
  }
  return sum.value();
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
  if (tok.value_known) {
    put_int_line(tok.value);
  } else if (tok.length <= max_short_length) {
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
