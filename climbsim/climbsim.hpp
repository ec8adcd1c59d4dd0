// climbsim as a function of its streams.
#pragma once

#include "textio/program.hpp"

namespace climbsim {
extern const textio::program definition;
}
