// skewdec as a function of its streams.
#pragma once

#include "textio/program.hpp"

namespace skewdec {
extern const textio::program definition;
}
