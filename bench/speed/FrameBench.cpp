/*
 * Measures what a frame of a mine costs at three depths, and holds the worst of them against each
 * budget. A view is first looked at for a while, then 600 frames run one by one, each under its
 * own meter, and the sorted results give mean and percentile. A mine of 3 shafts is played first
 * as the yardstick for the full one.
 */
#include "engine/animation/Timeline.hpp"
#include "speed/Bench.hpp"

#include <fmt/format.h>

#include <numeric>

namespace ruvid::bench {
namespace {

constexpr int framesPerView = 600;
constexpr Point middleOfScreen{270, 480};

/// What the frames of one view of a mine have cost.
struct Frames {
    std::string_view view;
    std::vector<double> work; ///< In milliseconds, from the lightest frame up.
    int drawCalls = 0;

    /// Those in which no tween started or ended. Events and timers excuse nothing.
    int quietFrames = 0;
    long quietAllocations = 0;

    [[nodiscard]] double mean() const { return std::reduce(work.begin(), work.end()) / std::ssize(work); }
    // Needs the work sorted, as play leaves it. Of 600 frames it takes index 594, which leaves
    // five heavier ones.
    [[nodiscard]] double percentile99() const { return work[work.size() * 99 / 100]; }
};

class Frame : public Bench {
protected:
    static Frames play(std::string_view view) {
        const auto& tweens = engine::Timelines::instance().running;
        const auto period = std::chrono::round<Microseconds>(Seconds(1 / loop().frameRate()));

        lookAWhile();
        Frames result{view};
        for (int frame = 0; frame < framesPerView; ++frame) {
            // A copy, made before the meter starts so that it is not counted as the frame's own.
            const auto tweensBefore = tweens;
            const Meter meter;
            loop().runFor(period);
            // Read before push_back, whose growing vector would be counted too.
            const long allocations = meter.allocations();
            result.work.push_back(meter.ownWork().count());

            result.drawCalls = std::max(result.drawCalls, drawCalls());
            if (tweens == tweensBefore) {
                ++result.quietFrames;
                result.quietAllocations += allocations;
            }
        }
        screenshot(view);
        std::ranges::sort(result.work);
        return result;
    }

    static Frames playBelow(std::string_view view, double notches) {
        wheel(middleOfScreen, -notches);
        return play(view);
    }
};

TEST_F(Frame, FullMine) {
    startDrawing(3);
    const Frames small = play("3 shafts");
    startDrawing();
    // The braces are evaluated from left to right, so the 200 notches go on from the 50 before.
    const std::array views{play("surface"), playBelow("halfway", 50), playBelow("bedrock", 200)};

    const auto reportWorst = [&](std::string_view measure, Figure figure, auto valueOf) {
        std::vector<std::string> remarks;
        for (const Frames& frames : views) {
            const double value = std::invoke(valueOf, frames);
            // The figure is the lambda's own copy; its value starts at 0 and ends as the worst of
            // the three views.
            figure.value = std::max(figure.value, value);
            remarks.push_back(fmt::format("{} {:.{}f}", frames.view, value, figure.decimals));
        }
        report(measure, figure, fmt::to_string(fmt::join(remarks, ", ")));
    };
    reportWorst("draw calls a frame, full mine", {.budget = 10}, &Frames::drawCalls);
    reportWorst("own work in a frame, mean", {0, 0.5, "ms", 2}, &Frames::mean);
    reportWorst("own work in a frame, 99th percentile", {0, 2, "ms", 2}, &Frames::percentile99);
    reportWorst("own work in a frame, against 3 shafts", {0, 2, "times", 1},
                [&](const Frames& frames) { return frames.mean() / small.mean(); });
    reportWorst("allocations in frames where no tween starts or ends", {.budget = 0},
                &Frames::quietAllocations);
    // Without a quiet frame the allocations would be 0 and meet their budget unmeasured.
    for (const Frames& frames : views)
        EXPECT_GT(frames.quietFrames, 0) << "No quiet frame at " << frames.view;
}

} // namespace
} // namespace ruvid::bench
