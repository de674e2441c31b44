/*
 * Checks that a worker thread carries its name, stops when its handle goes, and reports a refused
 * start by name.
 */
#include "platform/core/WorkerThread.hpp"

#include <gmock/gmock.h>

#include <array>
#include <atomic>

namespace ruvid::test {
namespace {

using platform::RefusedThreads;
using platform::ThreadRefused;
using platform::WorkerThread;

TEST(WorkerThread, RunsItsWorkUnderItsNameAndStopsWhenItGoes) {
    // Linux thread names take at most 16 bytes with the closing zero.
    std::array<char, 16> name{};
    std::atomic<bool> stopped = false;
    {
        const std::jthread thread = WorkerThread::start("decoder", [&](const std::stop_token& stop) {
            pthread_getname_np(pthread_self(), name.data(), name.size());
            // Ends because the jthread's destructor requests a stop and then joins, which also
            // makes name ready to read after the block.
            while (!stop.stop_requested())
                std::this_thread::yield();
            stopped = true;
        });
    }
    EXPECT_STREQ(name.data(), "decoder");
    EXPECT_TRUE(stopped);
}

TEST(WorkerThread, OneRefusedRunsNothingAndSaysWhichItWas) {
    std::atomic<bool> ran = false;
    {
        const RefusedThreads refused;
        EXPECT_THAT([&] { WorkerThread::start("sound", [&] { ran = true; }); },
                    testing::ThrowsMessage<ThreadRefused>(testing::HasSubstr("\"sound\"")));
    }
    EXPECT_FALSE(ran);
    // The refusal ended with its block, so the same start now works.
    WorkerThread::start("sound", [&] { ran = true; }).join();
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace ruvid::test
