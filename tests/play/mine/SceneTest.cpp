/*
 * Looks at the mine scene as a whole: what it costs to draw, how it scrolls, what covers what, and
 * whether it lives on when the screen or the mine changes. The tests compare captured pixels,
 * positions and the counts of the last frame, so a picture has to be captured before its counts
 * are read. Positions on screen depend on the scroll, which is why several tests note a point
 * first and move the scene afterwards.
 */
#include "engine/display/Image.hpp"
#include "framework/events/NResponder.hpp"
#include "mine/WorkView.hpp"
#include "mine/nextshaft/UnLockMineGround.hpp"
#include "mine/scene/BlockBackground.hpp"
#include "mine/scene/OreScatter.hpp"
#include "mine/scene/WorkerMovieClip.hpp"
#include "mine/shafts/MinerCrew.hpp"
#include "mine/stations/ManagerItem.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/StartError.hpp"
#include "play/mine/MineTest.hpp"
#include "ui/controls/GButton.hpp"
#include "ui/navigation/ScreenManager.hpp"

#include <algorithm>

namespace ruvid::test {
namespace {

using Scene = MineTest;

TEST_F(Scene, AFullMineIsDrawnInFewCallsAtEveryDepth) {
    start({.cash = 1e40, .mines = 5, .shafts = 30, .level = 300, .managed = true});
    EXPECT_EQ(get<mine::WorkView>().bgHeight(), 13840);
    // Where each block of rock lies, and how much ore its density scatters through it.
    std::vector<std::pair<double, std::size_t>> blocks;
    // The positions show blocks that follow each other every 2000 units, from 1640 to 11640.
    for (auto* block : findAll<mine::BlockBackground>())
        blocks.emplace_back(block->y(), get<mine::OreScatter>({}, block).lumpCount());
    EXPECT_THAT(blocks,
                testing::ElementsAre(std::pair(1640, 78), std::pair(3640, 78), std::pair(5640, 99),
                                     std::pair(7640, 90), std::pair(9640, 300), std::pair(11640, 1123)));
    EXPECT_FALSE(find<GButton>({}, &get<mine::UnLockMineGround>()));

    int mineId = 101;
    // Here -1 stands for the warehouse, and index + 1 numbers the screenshots from 0.
    for (const int index : {-1, 2, 10, 20, 29}) {
        // Each depth is viewed in a mine of its own, 101 to 105, so five mines are needed for the
        // five depths.
        enterMine(mineId++);
        advance(20s);
        scrollTo(get<mine::ManagerItem>({}, &view(index < 0 ? warehouse : StationId::shaft(index))));
        std::ignore = capture();
        EXPECT_LE(display().lastFrame().drawCalls, 10);
        EXPECT_LE(display().lastFrame().quads, 2000);
        screenshot(fmt::format("mine-full-{}", index + 1));
    }
}

TEST_F(Scene, WhatIsDraggedIntoViewShowsAtOnceAndTheDragPressesNoButton) {
    start({.shafts = 4, .managed = true});
    auto& skillButton = get<GButton>({}, &get<mine::ManagerItem>({}, &view(firstShaft)));
    const Point grip = centerOf(skillButton);
    // Where the third shaft will be after the drag: 600 up with the finger, two shafts of 199
    // further down, and 40 below the grip. A grip at y 500 gives 500 - 600 + 398 + 40 = 338.
    const Point inThirdShaft{200, grip.y - 600 + 2 * 199 + 40};
    // Sampled before the drag, as the colour that would still show if the shaft were not drawn in
    // time.
    const Color rock = colorAt({200, 860});

    press(grip);
    moveTo(grip - Point{0, 600});
    // Checked while the finger is still down, since the shaft must appear during the drag and not
    // after the release.
    EXPECT_THAT(colorAt(inThirdShaft), testing::Not(isColor(rock, 20)));
    release(grip - Point{0, 600});
    // The press began on the skill button. Had the release counted as a tap, the skill would be
    // running now.
    EXPECT_EQ(world().skillFactors(firstShaft), model::SkillFactors{});
}

TEST_F(Scene, ATargetOfTheTutorialIsScrolledIntoView) {
    start({});
    // Thirty notches down take the first shaft far out of view. Setting its level back to 1 below
    // then brings the tutorial, which has to scroll to its target.
    wheel({270, 480}, -30);
    advance(1s);
    world().ruvidLevels = {1};
    NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);

    const Rect miners = get<mine::MinerCrew>().globalBounds();
    EXPECT_GT(miners.y, 100) << "The top menu must not cover it";
    tap(miners.center());
    advance(7s);
    EXPECT_GT(box(0), 0);
}

TEST_F(Scene, TheMineWorksOnBehindAnotherScreenAndIsBuiltOnlyOnce) {
    start({.managed = true});
    // The address is kept to tell the same scene from a rebuilt one: after the return exactly this
    // object must be found.
    const auto* scene = &get<mine::WorkView>();
    ScreenManager::setCurrentScreen(std::nullopt);
    advance(1min);
    EXPECT_GT(cash(), 0);

    ScreenManager::setCurrentScreen(ScreenType::GAMEWORLD_SCREEN);
    advance(1s);
    EXPECT_THAT(findAll<mine::WorkView>(), testing::ElementsAre(scene));
    EXPECT_EQ(findAll<mine::StationView>().size(), 3);
}

TEST_F(Scene, TheSignInButtonLeavesTheFloorNumberOfTheFirstShaftInSight) {
    start({.shafts = 1});
    const std::vector<Image*> images = findAll<Image>();
    const auto plate = std::ranges::find_if(
        images, [](const Image* image) { return image->texture() && image->texture()->id() == "zjm_lc"; });
    ASSERT_NE(plate, images.end());
    const Rect number = (*plate)->globalBounds();

    // The plate's own pixels are those that it changes; its frame has clear margins.
    const Bitmap withButton = capture();
    get("signBtn").setVisible(false);
    // The order of the three captures matters: the button goes first and the plate second, so each
    // pair of neighbouring pictures differs by one object only.
    const Bitmap withoutButton = capture();
    (*plate)->setVisible(false);
    const Bitmap withoutPlate = capture();
    int covered = 0;
    for (int y = toInt32(number.y); y < toInt32(number.bottom()); ++y) {
        for (int x = toInt32(number.x); x < toInt32(number.right()); ++x) {
            // A pixel belongs to the plate if hiding the plate changes it, and is covered if
            // hiding the button changes it too. Clear margins change in neither case and do not
            // count.
            const bool isPlate = withoutButton.pixel(x, y) != withoutPlate.pixel(x, y);
            covered += isPlate && withButton.pixel(x, y) != withoutButton.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(covered, 0) << "pixels of the number's plate under the button";
}

TEST_F(Scene, AMissingPictureFileEndsTheStartByName) {
    // Has to happen before start(), which reads the pictures and must fail with a message that
    // names the file.
    std::filesystem::remove(ownMedia() / "en_US/atf-h/pc/texture/worker/worker.atf");
    EXPECT_THAT([&] { start(); },
                testing::ThrowsMessage<platform::StartError>(testing::HasSubstr("worker.atf")));
}

TEST_F(Scene, AFigureGoesRoundItsPlayList) {
    start({});
    auto& figure =
        stage().add<mine::WorkerMovieClip>(std::vector<std::string>{"idle", "carry"}, std::vector{1, 1, 0});
    figure.playAsArray();
    // The list {1, 1, 0} refers to the names by index, which gives carry, carry, idle and then
    // carry again from the start.
    for (const char* name : {"carry", "carry", "idle", "carry"}) {
        EXPECT_EQ(figure.currentClip().name(), name);
        // A clip lasts its frames divided by its rate: 12 frames at 24 a second take 0.5 s. The
        // extra 30 ms carry the figure over the border into the next clip.
        advance(Seconds(figure.currentClip().numFrames() / figure.currentClip().fps()) + 30ms);
    }
}

TEST_F(Scene, AShallowerMineIsNotEnteredAtBareRock) {
    start({.mines = 2, .shafts = 20});
    scrollTo(view(StationId::shaft(15)));
    // The place of the first shaft on screen serves as a measure of the scroll, far above the view
    // once the sixteenth shaft is in the middle.
    const Point deep = centerOf(view(firstShaft));
    enterMine(102);
    EXPECT_EQ(centerOf(view(firstShaft)).y, deep.y) << "A mine as deep keeps the place";

    // Mine 102 loses its depth, so the kept scroll would show only rock. Entering has to bring the
    // miners within reach.
    world().rebirthMinefield(102);
    enterMine(102);
    EXPECT_TRUE(reachablePoint(get<mine::MinerCrew>()));
}

} // namespace
} // namespace ruvid::test
