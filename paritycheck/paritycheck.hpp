#pragma once
#include "textio/program.hpp"

namespace paritycheck {
extern const textio::program definition; // the program as a function of its streams
}
