#include "platform/core/WorkerThread.hpp"

#include <fmt/format.h>

#include <atomic>

namespace ruvid::platform {

namespace {

// Not in the singletons: any thread may ask for a worker, also while the singletons are being torn down, and
// only tests ever change it.
std::atomic<int> refusals = 0;

} // namespace

bool WorkerThread::areRefused() {
    return refusals.load(std::memory_order_relaxed) > 0;
}

std::string WorkerThread::refusal(const char* name, const char* why) {
    return fmt::format("Cannot start the thread \"{}\": {}", name, why);
}

RefusedThreads::RefusedThreads() {
    refusals.fetch_add(1, std::memory_order_relaxed);
}

RefusedThreads::~RefusedThreads() {
    refusals.fetch_sub(1, std::memory_order_relaxed);
}

} // namespace ruvid::platform
