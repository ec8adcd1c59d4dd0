#pragma once
#include "textio/program.hpp"

namespace versecheck {
extern const textio::program definition; // the program as a function of its streams
}
