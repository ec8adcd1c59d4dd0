// primepairs as a function of its streams.
#pragma once

#include "textio/program.hpp"

namespace primepairs {
extern const textio::program definition;
}
