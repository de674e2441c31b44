#pragma once

#include <array>
#include <optional>

namespace ruvid::mine {

/// The timetable of one load of ore: a miner rests at the box, walks to the rock face, digs, and carries the
/// load back. For each step it tells which picture shows and where. It takes 88 steps, and fewer under a
/// skill.
class MinerLoop {
public:
    enum class Activity { Rest, Walk, Dig, Carry };

    /// How many pictures there are of each activity, and of the sparks from the pickaxe.
    static constexpr int restPictures = 11;
    static constexpr int walkPictures = 12;
    static constexpr int digPictures = 10;
    static constexpr int carryPictures = 14;
    static constexpr int sparkPictures = 4;

    static constexpr int restSteps = 4;

    /// From the box to the rock face.
    static constexpr int distance = 195;

    /// The pictures that a miner begins with, which keep a crew out of step.
    struct Variation {
        int rest = 0;
        int walk = 0;
        int carry = 0;
    };

    struct Pose {
        Activity activity;
        int picture;
        /// From the box.
        int x;
        std::optional<int> spark;
    };

    /// A factor of 1 or less changes nothing.
    explicit MinerLoop(double moveFactor = 1, double digFactor = 1);

    bool operator==(const MinerLoop&) const = default;

    [[nodiscard]] int length() const { return restSteps + m_walkSteps + m_digSteps + m_carrySteps; }

    /// `step` counts from the start of the loop.
    [[nodiscard]] Pose poseAt(int step, const Variation& variation) const;

private:
    static constexpr int fullWalkSteps = 30;
    static constexpr int fullDigSteps = 30;
    static constexpr int fullCarrySteps = 24;

    struct Stroke {
        bool operator==(const Stroke&) const = default;

        int picture = 0;
        std::optional<int> spark;
    };

    void planStrokes();
    void planSparks();

    int m_walkSteps;
    int m_digSteps;
    int m_carrySteps;
    std::array<Stroke, fullDigSteps> m_strokes;
    /// The picture that the last shower of sparks has reached when the miner turns to go.
    int m_partingSpark = 0;
};

} // namespace ruvid::mine
