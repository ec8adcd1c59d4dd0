// versecheck as a function of its streams.
#pragma once

#include "textio/program.hpp"

namespace versecheck {
extern const textio::program definition;
}
