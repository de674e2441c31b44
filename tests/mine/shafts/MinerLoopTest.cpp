/*
 * Checks the timetable of a miner's round trip, which is asked for step by step as poses with a
 * position, picture, activity and spark. The helpers walk the whole loop and collect its poses or
 * its digging pictures, so the tests can compare lengths, paths and picture sequences.
 */
#include "mine/shafts/MinerLoop.hpp"

#include <gmock/gmock.h>

namespace ruvid::mine {
namespace {

using testing::ElementsAre;
using Activity = MinerLoop::Activity;

std::vector<MinerLoop::Pose> posesOf(const MinerLoop& loop, std::optional<Activity> activity = {}) {
    std::vector<MinerLoop::Pose> poses;
    for (int step = 0; step < loop.length(); ++step)
        if (const auto pose = loop.poseAt(step, {}); !activity || pose.activity == activity)
            poses.push_back(pose);
    return poses;
}

std::vector<int> digPictures(double factor) {
    std::vector<int> pictures;
    for (const auto& pose : posesOf(MinerLoop(1, factor), Activity::Dig))
        pictures.push_back(pose.picture);
    return pictures;
}

TEST(MinerLoop, SkillsShortenIt) {
    const struct {
        double move, dig;
        int length;
    } cases[]{{1, 1, 88}, {0.5, 0, 88}, {2, 1, 61}, {3, 1, 52}, {1, 2, 73}, {2, 2, 46}, {1e9, 1e9, 7}};
    for (const auto& [move, dig, length] : cases)
        EXPECT_EQ(MinerLoop(move, dig).length(), length) << move << " " << dig;
}

TEST(MinerLoop, LeadsToTheRockFaceAndBackWithoutAJump) {
    const auto poses = posesOf(MinerLoop());
    // Starting from the last pose includes the seam, where the loop begins again, in the check for
    // jumps.
    int x = poses.back().x;
    for (const auto& pose : poses)
        EXPECT_LE(std::abs(pose.x - std::exchange(x, pose.x)), 9);
    EXPECT_EQ(poses.front().x, 0);
    EXPECT_EQ(posesOf(MinerLoop(), Activity::Dig).front().x, MinerLoop::distance);
}

TEST(MinerLoop, FasterDiggingLeavesPicturesOut) {
    // The 30 digging steps shrink to 15, 10 and 8.
    EXPECT_THAT(digPictures(2), ElementsAre(0, 1, 2, 3, 4, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5));
    EXPECT_THAT(digPictures(3), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(digPictures(4), ElementsAre(0, 1, 2, 3, 4, 6, 7, 8));
}

TEST(MinerLoop, SparksFlyAtEachStrikeAndOnIntoTheWayBack) {
    std::string sparks;
    for (const auto& pose : posesOf(MinerLoop()))
        if (pose.activity == Activity::Dig || pose.activity == Activity::Carry)
            sparks += pose.spark ? std::to_string(*pose.spark) : ".";
    // A spark starts every ten steps, at 8, 18 and 28. Digging covers steps 0 to 29, so the last
    // spark shows its final two pictures while the miner already carries.
    EXPECT_EQ(sparks, "........0123......0123......0123......................");
}

} // namespace
} // namespace ruvid::mine
