#include "framework/log/Log.hpp"
#include "platform/network/Loader.hpp"
#include "speed/Bench.hpp"
#include "speed/Views.hpp"
#include "subjects/Figures.hpp"

#include <fmt/format.h>
#include <malloc.h>

namespace ruvid::bench {
namespace {

constexpr int startsPerView = 2;

/// Longer than any opening effect.
constexpr int framesOfOpening = 20;

struct Opening {
    std::string_view view;
    Millis time;
    int drawCalls = 0;
};

double heapInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

class Window : public Bench {
protected:
    static void approach(const View& view) {
        view.openParent();
        advanceUnseen(1s);
        frames();
    }

    /// Its time is the wait for the first frame that shows it with all its pictures, or the longest later
    /// frame of its opening if that is worse.
    static Opening open(const View& view) {
        approach(view);
        const Meter wait;
        view.open();
        do
            loop().turn();
        while (!platform::Loader::instance().isIdle());
        frames();

        Opening opening{view.name, wait.elapsed()};
        for (int frame = 0; frame < framesOfOpening; ++frame) {
            opening.time = std::max(opening.time, Meter::shortest(1, [] { frames(); }));
            opening.drawCalls = std::max(opening.drawCalls, drawCalls());
        }
        EXPECT_TRUE(view.isOpen()) << view.name << " has not opened";
        return opening;
    }

    /// Each time in a new run of the game, where no other window has paved its way.
    Opening openFirst(const View& view) {
        std::vector<Opening> openings;
        for (int count = 0; count < startsPerView; ++count) {
            startDrawing();
            openings.push_back(open(view));
        }
        return std::ranges::min(openings, {}, &Opening::time);
    }

    /// Shows every view in turn, with the mine at work in between.
    static void playAnHour() {
        for (const View& view : allViews()) {
            approach(view);
            view.open();
            advanceUnseen(1s);
            frames();
            backToMine();
            advanceUnseen(Seconds(1h) / allViews().size() - 2s);
            frames();
        }
    }
};

TEST_F(Window, FirstOpening) {
    std::vector<Opening> openings;
    for (const View& view : allViews())
        openings.push_back(openFirst(view));

    std::ranges::sort(openings, std::greater(), &Opening::time);
    std::vector<std::string> times;
    for (const Opening& opening : openings)
        times.push_back(fmt::format("{} {:.0f}", opening.view, opening.time.count()));
    report("opening a window or the map, first time", {openings.front().time.count(), 50, "ms"},
           fmt::to_string(fmt::join(times, ", ")));

    const Opening busiest = std::ranges::max(openings, {}, &Opening::drawCalls);
    report("draw calls a frame, any window open", {static_cast<double>(busiest.drawCalls), 25}, busiest.view);
}

TEST_F(Window, WholeDay) {
    startDrawing();
    // The driver keeps every line of the log, which the game does not.
    Log::instance().written.clear();
    lookAWhile();
    playAnHour();
    const double heap = heapInUse();
    const double resident = figures::memory("VmRSS:");
    for (int hour = 1; hour < 24; ++hour)
        playAnHour();
    const double heapGrowth = heapInUse() - heap;
    const double residentGrowth = figures::memory("VmRSS:") - resident;
    report("memory growth from game hour 1 to 24, with windows",
           {std::max(heapGrowth, residentGrowth), 1, "MiB", 2},
           fmt::format("heap in use {:+.2f}, resident {:+.2f}", heapGrowth, residentGrowth));
}

} // namespace
} // namespace ruvid::bench
