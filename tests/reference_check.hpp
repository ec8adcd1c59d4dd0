// The one comparison of a program's in-process run with its reference: the
// same stdout, stderr and status, or a failure that shows where they part.
#pragma once

#include "case_table.hpp"
#include "reference/result.hpp"
#include "textio/program.hpp"

#include <gtest/gtest.h>
#include <string>

namespace filters_test {

inline std::string where_they_part(const std::string &expected,
                                   const std::string &actual) {
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) {
    ++at;
  }
  const std::size_t from = at > 40 ? at - 40 : 0;
  return "part at byte " + std::to_string(at) +
         "\nreference: " + escaped(expected.substr(from, 120)) +
         "\nprogram:   " + escaped(actual.substr(from, 120));
}

// how names the kind of run in the failure ("whole", "in pieces").
inline ::testing::AssertionResult same_run(const std::string &input,
                                           const reference::result &expected,
                                           const textio::captured &actual,
                                           const char *how = "") {
  if (actual.out == expected.out && actual.err == expected.err &&
      actual.status == expected.status) {
    return ::testing::AssertionSuccess();
  }
  auto failure = ::testing::AssertionFailure() << how << "\n";
  if (input.size() <= 400) {
    failure << "input: " << escaped(input) << "\n";
  }
  return failure << "stdout " << where_they_part(expected.out, actual.out) << "\nstderr "
                 << where_they_part(expected.err, actual.err) << "\nstatus "
                 << expected.status << " / " << actual.status;
}

} // namespace filters_test
