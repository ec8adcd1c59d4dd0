// clockangle as a function of its streams.
#pragma once

#include "textio/program.hpp"

namespace clockangle {
extern const textio::program definition;
}
