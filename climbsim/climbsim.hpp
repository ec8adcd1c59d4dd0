// climbsim as a function of its streams.
#pragma once

#include "textio/program.hpp"

#include <string>

namespace climbsim {
extern const textio::program definition;

// One case's answer line with its days bounded by bound instead of the run's
// 100,000,000: the day loop, cheap enough for tests to compare against.
std::string answer_line(double goal, double climb, double slide, double percent,
                        long bound);
} // namespace climbsim
