// The shared layer on its own: tokens and lines across block ends, long
// tokens in pieces, whole-token numbers, quoting, output and the stop paths.
#include "textio/numbers.hpp"
#include "textio/program.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace {

using textio::parsed;

// ---- a standard input that hands out its bytes a few at a time ----

struct trickle {
  std::string bytes;
  std::size_t at = 0;
  // The most bytes one read returns. It must be at least 1, since a read of 0 bytes would look
  // like the end of input.
  std::size_t step = 1;
  int fail_with = 0; // errno of a read failing once the bytes are used up
};
// The read call is given only a descriptor, a buffer and a size, so its state has to live here. A
// second trickling source replaces the first, so only one can be in use at a time.
trickle fake_stdin;

// Hands out the least of what was asked for, what is left and the step. With nothing left and no
// error set this comes to 0, which is how a read tells the end of input.
ssize_t trickle_read(int, void *to, std::size_t size) {
  std::size_t left = fake_stdin.bytes.size() - fake_stdin.at;
  if (left == 0 && fake_stdin.fail_with != 0) {
    errno = fake_stdin.fail_with;
    return -1;
  }
  std::size_t n = std::min({size, left, fake_stdin.step});
  std::memcpy(to, fake_stdin.bytes.data() + fake_stdin.at, n);
  fake_stdin.at += n;
  return static_cast<ssize_t>(n);
}

// Starts the shared input afresh at its first byte. The descriptor 0 is only a placeholder, as
// trickle_read ignores it.
textio::source trickling(const std::string &bytes, std::size_t step, int fail_with = 0) {
  fake_stdin = {bytes, 0, step, fail_with};
  return textio::source::from_fd(0, trickle_read);
}

// Every token of the input, each gathered whole from its pieces.
std::vector<std::string> all_tokens(textio::source from) {
  textio::reader in(from);
  std::vector<std::string> tokens;
  for (textio::token t; in.next(t);) {
    // The first piece is copied, and append_rest then adds to the copy whatever of the token is
    // still unread; for a whole token that must be nothing.
    std::string text(t.text);
    in.append_rest(text);
    tokens.push_back(text);
  }
  return tokens;
}

// The same split, done the plain way.
std::vector<std::string> split_plainly(const std::string &bytes) {
  std::vector<std::string> tokens;
  std::string current;
  for (char c : bytes) {
    // The range from tab to carriage return is codes 9 to 13, so it takes in newline, vertical tab
    // and form feed. NUL is outside it and stays part of a token.
    bool space = c == ' ' || (c >= '\t' && c <= '\r');
    if (!space) {
      current += c;
    } else if (!current.empty()) {
      tokens.push_back(current);
      current.clear();
    }
  }
  // A token that the end of the input closes, with no white space after it, still counts.
  if (!current.empty()) {
    tokens.push_back(current);
  }
  return tokens;
}

TEST(textio_tokens, split_as_the_plain_split_at_every_block_size) {
  std::mt19937 rng(7);
  // The explicit length keeps the inner NUL from ending the string. At 12 it also takes in the
  // literal's closing NUL; six of the twelve bytes are white space, so tokens are short and gaps
  // often run together.
  const std::string alphabet = std::string("ab\0 \t\n\v\f\r12", 12);
  // The input is 3000 bytes, so a step of 100000 sets no limit on a read, while a step of 1 cuts
  // every token of two bytes or more.
  for (std::size_t step : {1, 2, 3, 7, 64, 100000}) {
    std::string bytes;
    for (int i = 0; i < 3000; ++i) {
      bytes += alphabet[rng() % alphabet.size()];
    }
    EXPECT_EQ(all_tokens(trickling(bytes, step)), split_plainly(bytes))
        << "step " << step;
    EXPECT_EQ(all_tokens(textio::source::from_memory(bytes)), split_plainly(bytes));
  }
}

TEST(textio_tokens, a_token_past_the_whole_limit_comes_in_pieces) {
  const std::size_t length = 5 * textio::reader::whole_limit + 5;
  // The long token is all sevens but for its final 8, so its last character can be told from the
  // others.
  const std::string bytes = "x " + std::string(length, '7') + "8 y";
  textio::reader in(textio::source::from_memory(bytes));
  textio::token t;
  ASSERT_TRUE(in.next(t));
  EXPECT_EQ(t.text, "x");
  ASSERT_TRUE(in.next(t));
  EXPECT_FALSE(t.whole);
  EXPECT_EQ(in.long_head(), std::string(64, '7'));
  char last = 0;
  // The first piece and the skipped rest must add up to the whole token, the sevens and the 8.
  // skip_rest returns how many bytes it passed over and leaves the final one in last.
  EXPECT_EQ(t.text.size() + in.skip_rest(last), length + 1);
  EXPECT_EQ(last, '8');
  ASSERT_TRUE(in.next(t));
  EXPECT_EQ(t.text, "y");
  EXPECT_FALSE(in.next(t));
}

TEST(textio_tokens, unread_pieces_are_skipped_by_the_next_token) {
  const std::string bytes = std::string(5 * textio::reader::whole_limit, 'a') + " b";
  textio::reader in(trickling(bytes, 4096));
  textio::token t;
  ASSERT_TRUE(in.next(t));
  ASSERT_FALSE(t.whole);
  ASSERT_TRUE(in.next(t));
  EXPECT_EQ(t.text, "b");
}

TEST(textio_tokens, gathering_stops_at_its_limit) {
  const std::string bytes = std::string(5 * textio::reader::whole_limit, 'g') + " h";
  textio::reader in(trickling(bytes, 3000));
  textio::token t;
  ASSERT_TRUE(in.next(t));
  std::string head(t.text);
  // The limit is on the size of the whole string, not on what is added: head may grow by 10 bytes
  // beyond its first piece. The result is false because the token goes on past that.
  EXPECT_FALSE(in.append_rest(head, head.size() + 10));
  EXPECT_EQ(head.size(), t.text.size() + 10);
  // The part of the token that was not gathered must be passed over here, not returned as a token
  // of its own.
  ASSERT_TRUE(in.next(t));
  EXPECT_EQ(t.text, "h");
}

TEST(textio_tokens, a_token_of_exactly_the_limit_is_whole) {
  // One character less than the limit, so that the word and the newline ending it make exactly
  // whole_limit bytes.
  const std::string word(textio::reader::whole_limit - 1, 'q');
  textio::reader in(trickling(word + "\n", 1000));
  textio::token t;
  ASSERT_TRUE(in.next(t));
  EXPECT_TRUE(t.whole);
  EXPECT_EQ(t.text, word);
}

TEST(textio_bytes, classify_64_marks_each_byte_by_its_class) {
  std::mt19937 rng(5);
  for (int round = 0; round < 200; ++round) {
    char window[64];
    for (char &c : window) {
      // A quarter of the bytes come from this list of eight, since white space would be rare among
      // random bytes. The codes 0 and 1 are there because they are blanks but not spaces.
      c = static_cast<char>(rng() % 4 == 0 ? " \t\n\v\f\r\x00\x01"[rng() % 8] : rng());
    }
    const textio::byte_classes c = textio::classify_64(window);
    // Bit i of each mask stands for byte i of the window. The byte is compared as unsigned, as a
    // high byte taken as negative would pass for a blank. The odd mask is the byte's lowest bit:
    // set for '1', code 49, and clear for '0', code 48.
    for (int i = 0; i < 64; ++i) {
      const unsigned char b = static_cast<unsigned char>(window[i]);
      const bool space = b == ' ' || (b >= '\t' && b <= '\r');
      EXPECT_EQ((c.spaces >> i) & 1, space ? 1u : 0u) << int(b);
      EXPECT_EQ((c.blanks >> i) & 1, b <= ' ' ? 1u : 0u) << int(b);
      EXPECT_EQ((c.digits >> i) & 1, b >= '0' && b <= '9' ? 1u : 0u) << int(b);
      EXPECT_EQ((c.zeros >> i) & 1, b == '0' ? 1u : 0u) << int(b);
      EXPECT_EQ((c.signs >> i) & 1, b == '+' || b == '-' ? 1u : 0u) << int(b);
      EXPECT_EQ((c.odd >> i) & 1, b & 1u) << int(b);
    }
  }
}

// ---- numbers ----

struct number_case {
  std::string token;
  parsed result;
  // Compared only when the result is ok; the rows that fail hold 0 as filler.
  std::int64_t value;
};

TEST(textio_numbers, int_tokens) {
  // A bad character outranks a value out of range: 23 nines are out of range, but the same nines
  // followed by x are not a number. The whole token must therefore be looked at even after the
  // value has overflowed. Leading zeros do not count towards the range.
  const std::vector<number_case> rows = {
      {"0", parsed::ok, 0},
      {"-0", parsed::ok, 0},
      {"+12", parsed::ok, 12},
      {"-12", parsed::ok, -12},
      {"007", parsed::ok, 7},
      {std::string(30, '0') + "5", parsed::ok, 5},
      {"2147483647", parsed::ok, 2147483647},
      {"-2147483648", parsed::ok, -2147483648LL},
      {"2147483648", parsed::out_of_range, 0},
      {"-2147483649", parsed::out_of_range, 0},
      {"99999999999999999999999", parsed::out_of_range, 0},
      {"-", parsed::not_a_number, 0},
      {"+", parsed::not_a_number, 0},
      {"12x", parsed::not_a_number, 0},
      {"1-2", parsed::not_a_number, 0},
      {"--1", parsed::not_a_number, 0},
      {"99999999999999999999999x", parsed::not_a_number, 0},
      {std::string("1\0", 2), parsed::not_a_number, 0},
  };
  for (const number_case &row : rows) {
    // No row expects -1, so a parse that reports ok without storing a value is caught.
    int value = -1;
    EXPECT_EQ(textio::parse_integer(row.token, value), row.result) << row.token;
    if (row.result == parsed::ok) {
      EXPECT_EQ(value, row.value) << row.token;
    }
  }
}

TEST(textio_numbers, unsigned_64_bit_tokens) {
  std::uint64_t value = 1;
  EXPECT_EQ(textio::parse_integer("18446744073709551615", value), parsed::ok);
  EXPECT_EQ(value, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(textio::parse_integer("18446744073709551616", value), parsed::out_of_range);
  EXPECT_EQ(textio::parse_integer("-5", value), parsed::negative);
  EXPECT_EQ(textio::parse_integer("-0", value), parsed::ok);
  EXPECT_EQ(value, 0u);
  // The size is judged before the sign: -5 is negative, but minus 2^64 is out of range because its
  // digits alone do not fit. Minus zero is accepted as 0.
  EXPECT_EQ(textio::parse_integer("-18446744073709551616", value), parsed::out_of_range);
}

TEST(textio_numbers, signed_64_bit_limits) {
  std::int64_t value = 0;
  // The negative side reaches one further than the positive, so the same digits fit with a minus
  // and are out of range without it.
  EXPECT_EQ(textio::parse_integer("-9223372036854775808", value), parsed::ok);
  EXPECT_EQ(value, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(textio::parse_integer("9223372036854775808", value), parsed::out_of_range);
}

// The reader's word-at-a-time path must agree with the plain parse.
TEST(textio_numbers, reader_values_agree_with_the_plain_parse) {
  std::mt19937 rng(11);
  const std::string alphabet = "0123456789-+x";
  std::string bytes;
  std::vector<std::string> tokens;
  for (int i = 0; i < 20000; ++i) {
    std::string token;
    for (std::size_t n = 1 + rng() % 12; n > 0; --n) {
      // About one character in four is drawn from the full alphabet and the rest from its ten
      // digits, so most characters are digits, with a stray sign or x among them. Tokens of up to
      // 12 characters can overflow an int but not 64 bits.
      token += alphabet[rng() % (rng() % 4 == 0 ? alphabet.size() : 10)];
    }
    tokens.push_back(token);
    bytes += token + (rng() % 2 ? " " : "\n");
  }
  textio::reader in(trickling(bytes, 4093));
  for (const std::string &expected : tokens) {
    textio::token t;
    ASSERT_TRUE(in.next(t));
    ASSERT_EQ(t.text, expected);
    // Both results start at 0 and are compared even when the parse fails, so the two ways must
    // also agree on what they leave in the value then.
    int fast = 0;
    int plain = 0;
    std::uint64_t fast_unsigned = 0;
    std::uint64_t plain_unsigned = 0;
    ASSERT_EQ(textio::integer_value(in, t, fast), textio::parse_integer(expected, plain))
        << expected;
    EXPECT_EQ(fast, plain) << expected;
    // The same token is read a second time as another type, so the first reading must not use it
    // up.
    ASSERT_EQ(textio::integer_value(in, t, fast_unsigned),
              textio::parse_integer(expected, plain_unsigned))
        << expected;
    EXPECT_EQ(fast_unsigned, plain_unsigned) << expected;
  }
}

// The in-place read takes exactly the tokens of 1 to 8 digits that white space ends.
TEST(textio_numbers, a_long_number_is_read_from_its_pieces) {
  const std::string bytes =
      std::string(400000, '0') + "42 " + std::string(400000, '9') + "1";
  textio::reader in(textio::source::from_memory(bytes));
  textio::token t;
  int value = 0;
  ASSERT_TRUE(in.next(t));
  EXPECT_EQ(textio::integer_value(in, t, value), parsed::ok);
  EXPECT_EQ(value, 42);
  ASSERT_TRUE(in.next(t));
  char last = 0;
  // The final character is handed back even though the value is out of range; the 1 after the
  // nines shows that the token was followed to its end.
  EXPECT_EQ(textio::integer_value(in, t, value, &last), parsed::out_of_range);
  EXPECT_EQ(last, '1');
}

// ---- quoting ----

TEST(textio_quote, shows_one_token_unambiguously) {
  struct row {
    std::string token;
    // Says that the token was already cut short by the caller, so the dots are added even to a
    // text as short as abc.
    bool cut;
    std::string shown;
  };
  // Backslashes and quote marks are written as hex codes too. Otherwise a token holding the four
  // characters \x00 would look the same as one holding a NUL byte. Forty characters are shown in
  // full; the forty-first turns into dots.
  const std::vector<row> rows = {
      {"12x", false, "\"12x\""},
      {"", false, "\"\""},
      {std::string("a\0c", 3), false, "\"a\\x00c\""},
      {"a\\x00c", false, "\"a\\x5cx00c\""},
      {"say \"hi\"", false, "\"say \\x22hi\\x22\""},
      {"\x7f\xff\t", false, "\"\\x7f\\xff\\x09\""},
      {std::string(40, 'a'), false, "\"" + std::string(40, 'a') + "\""},
      {std::string(41, 'a'), false, "\"" + std::string(40, 'a') + "...\""},
      {"abc", true, "\"abc...\""},
  };
  for (const row &r : rows) {
    EXPECT_EQ(textio::quote(r.token, r.cut), r.shown) << r.token;
  }
}

// ---- output ----

TEST(textio_output, numbers_are_written_as_decimal) {
  std::vector<std::uint64_t> values = {0, std::numeric_limits<std::uint64_t>::max()};
  // The neighbours of each power of ten are where the number of digits changes, as in 99, 100 and
  // 101. The last step takes p to 10^19, which still fits 64 bits, so the loop ends without
  // wrapping round.
  for (std::uint64_t p = 1; p <= 1000000000000000000u; p *= 10) {
    values.insert(values.end(), {p - 1, p, p + 1});
  }
  std::string out;
  textio::writer w(textio::sink::to_string(out));
  std::string expected;
  for (std::uint64_t v : values) {
    w.put_unsigned(v);
    w.put('\n');
    expected += std::to_string(v) + "\n";
  }
  w.flush();
  EXPECT_EQ(out, expected);
}

TEST(textio_output, text_larger_than_the_buffer_is_kept_whole) {
  std::string out;
  textio::writer w(textio::sink::to_string(out));
  const std::string big(3 * textio::writer::capacity + 17, 'z');
  w.put("a");
  // The buffer already holds a byte when the big text arrives, so that byte must go out first for
  // the order to hold.
  w.put(big);
  w.flush();
  EXPECT_EQ(out, "a" + big);
}

// ---- the run and its stop paths ----

// A filter that answers each token "<token>!" and obeys a few commands.
void echo_filter(textio::context &io) {
  for (textio::token t; io.in.next(t);) {
    // Counted before the token is acted on, so that a message names the token that caused it. The
    // commands count as cases as well.
    ++io.case_number;
    if (t.text == "warn") {
      // The first argument is the plural used in the closing count, as in "150 more warnings"; the
      // pair gives the message and the place it is about.
      io.diag.report("warnings", [&] {
        return std::pair{std::string("warned"), "case " + std::to_string(io.case_number)};
      });
    } else if (t.text == "stop") {
      // Nothing after this token is answered, yet the status stays 0 unless the output fails.
      io.diag.stop("stopped", "case " + std::to_string(io.case_number));
    } else if (t.text == "hog") {
      // Thrown by hand to take the out-of-memory path without using up any memory; textio::run
      // must turn it into a message and status 1.
      throw std::bad_alloc();
    } else {
      io.out.put(t.text);
      io.out.put("!\n");
      io.out.case_done();
    }
  }
}

const textio::program echo{"echo", "case", echo_filter};

// Runs echo with stdout and stderr into one string, as a terminal shows them.
std::string merged_run(const std::string &input, int &status) {
  std::string both;
  status =
      textio::run(echo, {textio::source::from_memory(input),
                         textio::sink::to_string(both), textio::sink::to_string(both)});
  return both;
}

TEST(textio_run, messages_come_after_the_answers_before_them) {
  int status = -1;
  EXPECT_EQ(merged_run("a warn b stop c", status),
            "a!\necho: warned, case 2\nb!\necho: stopped, case 4\n");
  EXPECT_EQ(status, 0);
}

TEST(textio_run, go_on_messages_are_capped_then_counted) {
  std::string input;
  std::string expected;
  for (int i = 1; i <= 250; ++i) {
    input += "warn ";
    if (i <= 100) {
      expected += "echo: warned, case " + std::to_string(i) + "\n";
    }
  }
  int status = -1;
  EXPECT_EQ(merged_run(input + "a", status), expected + "a!\necho: 150 more warnings\n");
  EXPECT_EQ(status, 0);
  // A stop is told even after the hundred warnings have been used up, and the count of the untold
  // ones still comes last.
  EXPECT_EQ(merged_run(input + "stop", status),
            expected + "echo: stopped, case 251\necho: 150 more warnings\n");
}

TEST(textio_run, running_out_of_memory_keeps_the_answers) {
  int status = -1;
  EXPECT_EQ(merged_run("a b hog c", status), "a!\nb!\necho: out of memory, case 3\n");
  EXPECT_EQ(status, 1);
}

TEST(textio_run, a_read_error_keeps_the_answers) {
  std::string out;
  std::string err;
  // With a step of 2 the reads give "a ", then "b", then the error. The space has closed a by
  // then, but nothing has closed b.
  int status = textio::run(echo, {trickling("a b", 2, EIO), textio::sink::to_string(out),
                                  textio::sink::to_string(err)});
  EXPECT_EQ(status, 1);
  EXPECT_EQ(out, "a!\n"); // b may go on past the failed read: it is not answered
  EXPECT_EQ(err, "echo: cannot read input, standard input (Input/output error)\n");
}

// Returns 0 without setting errno. The sink must take this for a failure, as trying again would
// never end.
ssize_t writes_nothing(int, const void *, std::size_t) {
  return 0;
}

ssize_t disk_full(int, const void *, std::size_t) {
  errno = ENOSPC;
  return -1;
}

TEST(textio_run, a_write_that_fails_or_puts_nothing_ends_with_status_1) {
  struct row {
    textio::sink::write_call call;
    std::string reason;
  };
  for (const row &r : {row{writes_nothing, "Input/output error"},
                       row{disk_full, "No space left on device"}}) {
    std::string err;
    int status =
        textio::run(echo, {textio::source::from_memory("a b stop"),
                           textio::sink::to_fd(1, r.call), textio::sink::to_string(err)});
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, "echo: cannot write output, standard output (" + r.reason + ")\n");
  }
}

TEST(textio_run, in_memory_runs_capture_both_streams) {
  textio::captured run = textio::run_on(echo, "x warn");
  EXPECT_EQ(run.out, "x!\n");
  EXPECT_EQ(run.err, "echo: warned, case 2\n");
  EXPECT_EQ(run.status, 0);
}

} // namespace
