#pragma once
#include "textio/program.hpp"

namespace clockangle {
extern const textio::program definition; // the program as a function of its streams
}
