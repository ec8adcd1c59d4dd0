// borderhops as a function of its streams.
#pragma once

#include "textio/program.hpp"

namespace borderhops {
extern const textio::program definition;
}
