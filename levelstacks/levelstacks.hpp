// levelstacks as a function of its streams.
#pragma once

#include "textio/program.hpp"

namespace levelstacks {
extern const textio::program definition;
}
