// treepost as a function of its streams.
#pragma once

#include "textio/program.hpp"

namespace treepost {
extern const textio::program definition;
}
