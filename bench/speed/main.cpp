// Measures the game against its budgets and prints the table of docs/performance.md. Each benchmark plays the
// game through the tests' driver, so --gtest_filter picks among them.

#include "speed/Report.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

/// Keeps standard output for the table.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed())
            fmt::print(stderr, "{}\n", result.message());
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(std::make_unique<FailurePrinter>().release());

    // No desktop and no vertical sync: the same picture at the same size on every machine.
    // SDL_VIDEODRIVER=x11 measures on the desktop instead.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    ruvid::bench::printHeading();
    return RUN_ALL_TESTS();
}
