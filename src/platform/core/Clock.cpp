/*
 * Reads time from the device and derives local time from it. Monotonic moments count from the
 * construction of DeviceClock, so sleepUntil adds m_start back.
 */
#include "platform/core/Clock.hpp"

#include "platform/core/SingletonFactory.hpp"

#include <ctime>
#include <thread>

namespace ruvid::platform {

namespace {

using namespace std::chrono;

class DeviceClock final : public Clock {
public:
    Microseconds monotonic() const override { return floor<Microseconds>(steady_clock::now() - m_start); }

    WallTime wall() const override { return floor<Milliseconds>(system_clock::now()); }

    minutes utcOffset(WallTime moment) const override {
        const std::time_t time = system_clock::to_time_t(moment);
        std::tm fields{};
        localtime_r(&time, &fields);
        // The offset comes in seconds, so 19800 becomes 330 minutes; west of UTC it is negative.
        return floor<minutes>(seconds(fields.tm_gmtoff));
    }

    void sleepUntil(Microseconds moment) override { std::this_thread::sleep_until(m_start + moment); }

private:
    steady_clock::time_point m_start = steady_clock::now();
};

} // namespace

Clock& Clock::instance() {
    return SingletonFactory::get<Clock, DeviceClock>();
}

local_time<Milliseconds> Clock::local() const {
    // Read once, so that the offset is the one in force at the very moment it is added to.
    const WallTime now = wall();
    return local_time<Milliseconds>(now.time_since_epoch() + utcOffset(now));
}

} // namespace ruvid::platform
