/*
 * Checks the wrapper that runs a callable: std::bad_alloc becomes one console line and status 1,
 * while a normal result or another exception comes out unchanged.
 */
#include "programs/desktop/OutOfMemory.h"

#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

namespace {

TEST(OutOfMemory, EndsWithOneLineAndStatusOne)
{
    ConsoleCapture capture;
    // A body that only throws would deduce void, so the return type is written out.
    const int status = EndingOnOutOfMemory([]() -> int {
        std::vector<int> built(1000, 7);  // what was built so far is freed on the way out
        throw std::bad_alloc();
    });
    EXPECT_EQ(capture.Text(), "Ran out of memory. Exiting...\n");
    EXPECT_EQ(status, 1);
}

TEST(OutOfMemory, OtherwiseTheResultAndOtherErrorsPassThrough)
{
    EXPECT_EQ(EndingOnOutOfMemory([] { return -1; }), -1);
    EXPECT_THROW(EndingOnOutOfMemory([]() -> int { throw std::runtime_error("not memory"); }), std::runtime_error);
}

} // namespace
