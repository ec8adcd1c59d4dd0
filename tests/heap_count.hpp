// Counts the heap the test process holds, through a replaced operator new and
// delete, so a test can see what an in-process run costs in memory.
#pragma once

#include <cstddef>
#include <functional>

namespace filters_test {

// The most heap held while work ran, above what was held when it began.
std::size_t heap_peak_during(const std::function<void()> &work);

} // namespace filters_test
