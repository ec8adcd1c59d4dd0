#pragma once
#include "textio/program.hpp"
#include <string>

namespace climbsim {
extern const textio::program definition; // the program as a function of its streams

// One case's line with its days bounded by bound instead of 100,000,000, for tests.
std::string answer_line(double goal, double climb, double slide, double percent,
                        long bound);
} // namespace climbsim
