// skewdec: reads numerals separated by white space, up to the lone token "0".
// In a numeral the k-th character from the right weighs 2^k - 1 and is worth its
// signed 8-bit code minus 48; prints each numeral's exact value in decimal, one a line.

#include "skewdec/skewdec.hpp"

#include "textio/bytes.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skewdec {
namespace {

using textio::is_space;

// Numerals with more characters than this after their leading zeros are refused.
constexpr std::uint64_t max_converted_length = 100000;

// ---- running sum ---------------------------------------------------------------

// Code as a signed 8-bit number, minus the code of '0': from -176 to 79.
int character_value(char c) {
  return static_cast<signed char>(c) - '0';
}

// Up to this length the running sum fits 64 bits: |sum| < 176 * 2^53 < 2^61.
constexpr std::size_t max_short_length = 52;

// The sum of v * (2^k - 1) is twice the digits read as binary (by Horner's rule,
// one shift-add a character) less the digits' plain sum. Unsigned arithmetic
// cannot overflow; for a numeral of at most max_short_length characters its
// result modulo 2^64 is the exact value, which fits int64_t. Leading zeros add
// nothing to either part.
struct running_sum {
  std::uint64_t binary = 0;
  std::uint64_t plain = 0;

  void add(char c) {
    auto v = static_cast<std::uint64_t>(character_value(c));
    binary = 2 * binary + v;
    plain += v;
  }
  std::int64_t value() const {
    return static_cast<std::int64_t>(2 * binary - plain);
  }
};

// ---- output ------------------------------------------------------------------

// Sign, 20 digits and the newline.
constexpr std::size_t int_line_room = 22;

// As "%d\n" would print it, for the whole 64-bit range.
char *put_int_line(char *at, std::int64_t value) {
  at = textio::format_signed(at, value);
  *at = '\n';
  return at + 1;
}

void print_int_line(textio::writer &out, std::int64_t value) {
  char *at = out.reserve(int_line_room);
  out.commit(put_int_line(at, value));
  out.case_done();
}

// ---- tokens ------------------------------------------------------------------

// Nearly every byte of a token is above ' ', which a single comparison settles.
bool is_above_space(char c) {
  return static_cast<unsigned char>(c) > ' ';
}

// A token is its leading '0' characters, only counted (any number of them costs
// no memory), then the characters after them, which carry the value.
struct token {
  std::uint64_t zeros = 0;
  std::string_view digits;  // held characters; valid until the next read
  std::uint64_t length = 0; // characters after the zeros; more than held if refused
};

bool is_terminator(std::string_view text) {
  return text.size() == 1 && text[0] == '0';
}

// A token whose bytes are all held.
token held_token(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && text[first] == '0') {
    ++first;
  }
  return {first, text.substr(first), text.size() - first};
}

// Adds a piece of a token read in pieces, keeping of it no more than a
// conversion could use.
void take_piece(token &tok, std::string_view piece, std::string &spill) {
  if (tok.length == 0) {
    while (!piece.empty() && piece[0] == '0') {
      ++tok.zeros;
      piece.remove_prefix(1);
    }
  }
  tok.length += piece.size();
  std::size_t room = max_converted_length - spill.size();
  spill.append(piece.substr(0, room));
}

// A token the reader hands out in pieces, its kept characters gathered in spill.
token read_spilled_token(textio::reader &in, const textio::token &first,
                         std::string &spill) {
  spill.clear();
  token tok;
  take_piece(tok, first.text, spill);
  for (std::string_view piece; in.more(piece);) {
    take_piece(tok, piece, spill);
  }
  tok.digits = spill;
  return tok;
}

// ---- conversion --------------------------------------------------------------

// A short numeral summed from its kept characters.
std::int64_t short_running_sum(std::string_view digits) {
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
bool long_running_sum(std::string_view digits, std::vector<std::uint32_t> &magnitude) {
  const std::size_t length = digits.size();
  // |value| < 2^(length + 9); one spare limb leaves room for the sign. A limb
  // gathers at most 32 terms below 2^39 each, so int64_t never overflows.
  std::vector<std::int64_t> partial((length + 9) / 32 + 2, 0);
  for (std::size_t i = 0; i < length; ++i) {
    std::size_t k = length - i;
    int v = character_value(digits[i]);
    partial[k / 32] += v * (std::int64_t{1} << (k % 32));
    partial[0] -= v;
  }
  magnitude.assign(partial.size(), 0);
  std::int64_t carry = 0;
  for (std::size_t q = 0; q < partial.size(); ++q) {
    std::int64_t limb = partial[q] + carry;
    magnitude[q] = static_cast<std::uint32_t>(limb & 0xffffffff);
    carry = limb >> 32;
  }
  // carry is now 0 or -1: the limbs hold the value in two's complement.
  bool negative = carry < 0;
  if (negative) {
    std::uint64_t borrow = 1;
    for (std::uint32_t &limb : magnitude) {
      std::uint64_t flipped = static_cast<std::uint64_t>(~limb) + borrow;
      limb = static_cast<std::uint32_t>(flipped);
      borrow = flipped >> 32;
    }
  }
  while (!magnitude.empty() && magnitude.back() == 0) {
    magnitude.pop_back();
  }
  return negative;
}

// Divides in place by 10^9 and returns the remainder.
std::uint32_t divide_by_billion(std::vector<std::uint32_t> &magnitude) {
  std::uint64_t remainder = 0;
  for (std::size_t q = magnitude.size(); q-- > 0;) {
    std::uint64_t part = (remainder << 32) | magnitude[q];
    magnitude[q] = static_cast<std::uint32_t>(part / 1000000000);
    remainder = part % 1000000000;
  }
  while (!magnitude.empty() && magnitude.back() == 0) {
    magnitude.pop_back();
  }
  return static_cast<std::uint32_t>(remainder);
}

// Decimal digits, peeled off nine at a time from the low end.
std::string decimal_text(bool negative, std::vector<std::uint32_t> &magnitude) {
  std::vector<std::uint32_t> groups;
  do {
    groups.push_back(divide_by_billion(magnitude));
  } while (!magnitude.empty());
  std::string text = negative ? "-" : "";
  text += std::to_string(groups.back());
  for (std::size_t g = groups.size() - 1; g-- > 0;) {
    std::string group = std::to_string(groups[g]);
    text.append(9 - group.size(), '0');
    text += group;
  }
  return text + "\n";
}

// One numeral's line: its value, or a refusal when it is too long; head (cut
// when more followed it) is what the refusal quotes.
void convert(textio::context &io, const token &tok, std::string_view head, bool cut) {
  if (tok.length <= max_short_length) {
    print_int_line(io.out, short_running_sum(tok.digits));
  } else if (tok.length <= max_converted_length) {
    std::vector<std::uint32_t> magnitude;
    bool negative = long_running_sum(tok.digits, magnitude);
    io.out.put(decimal_text(negative, magnitude));
    io.out.case_done();
  } else {
    io.diag.report("numeral too long (" + std::to_string(tok.length) +
                       " characters after leading zeros; limit " +
                       std::to_string(max_converted_length) + ") " +
                       textio::quote(head, cut),
                   "numeral " + std::to_string(io.case_number), "numerals too long");
  }
}

// ---- the run -----------------------------------------------------------------

// Finds the end of the token at from, adding its characters to sum on the way:
// one pass, so the loop's exit, which varies with every token, is paid once.
// Stops at white space, or at end, past which the token may go on.
const char *scan_token(const char *from, const char *end, running_sum &sum) {
  for (;;) {
    while (is_above_space(*from)) {
      sum.add(*from);
      ++from;
    }
    if (is_space(*from) || from == end) {
      return from;
    }
    sum.add(*from); // a control byte or NUL: part of the token
    ++from;
  }
}

// Converts the numerals that lie whole in the bytes held, where they lie; true
// when one reaches the end of the bytes held and is left to the reader, false
// at the terminator or the end of input.
bool convert_held_numerals(textio::context &io) {
  const char *at = io.in.cursor();
  const char *end = io.in.end();
  std::uint64_t numeral = io.case_number;
  for (;;) {
    while (is_space(*at)) {
      ++at;
    }
    if (at == end) {
      io.in.advance_to(at);
      if (!io.in.refill()) {
        return false;
      }
      at = io.in.cursor();
      end = io.in.end();
      continue;
    }
    const char *start = at;
    running_sum sum;
    at = scan_token(at, end, sum);
    if (at == end) {
      io.in.advance_to(start);
      return true;
    }
    io.in.advance_to(at);
    const std::string_view text(start, static_cast<std::size_t>(at - start));
    if (is_terminator(text)) {
      return false;
    }
    io.case_number = ++numeral;
    if (text.size() <= max_short_length) {
      print_int_line(io.out, sum.value());
    } else {
      convert(io, held_token(text), text, false);
    }
  }
}

// The next numeral through the reader, which completes one that went on past
// the bytes held; false at the terminator or the end of input.
bool convert_read_numeral(textio::context &io, std::string &spill) {
  textio::token t;
  if (!io.in.next(t) || (t.whole && is_terminator(t.text))) {
    return false;
  }
  ++io.case_number;
  if (t.whole) {
    convert(io, held_token(t.text), t.text, false);
  } else {
    convert(io, read_spilled_token(io.in, t, spill), io.in.long_head(), true);
  }
  return true;
}

void filter(textio::context &io) {
  std::string spill; // kept for the next long numeral
  while (convert_held_numerals(io) && convert_read_numeral(io, spill)) {
  }
}

} // namespace

const textio::program definition{"skewdec", "numeral", filter};

} // namespace skewdec
