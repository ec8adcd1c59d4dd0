// paritycheck as a function of its streams.
#pragma once

#include "textio/program.hpp"

namespace paritycheck {
extern const textio::program definition;
}
