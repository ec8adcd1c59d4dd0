// wordlcs as a function of its streams.
#pragma once

#include "textio/program.hpp"

namespace wordlcs {
extern const textio::program definition;
}
