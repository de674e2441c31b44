#include "ui/stage/StageManager.hpp"

#include "engine/display/Quad.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "ui/fixtures/UiTest.hpp"
#include "ui/stage/ResizeManager.hpp"

namespace ruvid::test {

namespace {

class StageManagerTest : public UiTest {
protected:
    static void resizeDevice(Size size) { platform::AppWindow::instance().setScreenSize(size); }
};

TEST_F(StageManagerTest, ScalesTheDesignToTheDeviceAndBlockersFollow) {
    struct Case {
        Size device;
        double scale;
        Size layout;
        Point offset;
    };
    const Case cases[] = {
        {{1080, 1920}, 1.6875, {640, 1137}},      {{750, 1334}, 1.171875, {640, 1138}},
        {{1536, 2048}, 2048.0 / 960, {720, 960}}, {{720, 1280}, 1, {720, 1280}},
        {{720, 1281}, 1.125, {640, 1138}},        {{300, 400}, 0.5, {640, 960}, {-10, -40}},
    };
    const auto blocker = StageManager::createStageModalBlocker();
    for (const auto& [device, scale, layout, offset] : cases) {
        SCOPED_TRACE(device.height);
        resizeDevice(device);
        EXPECT_EQ(StageManager::scaleFactor(), scale);
        EXPECT_EQ(StageManager::stageLayoutSize(), layout);
        EXPECT_EQ(stage().viewport().origin(), offset);
        EXPECT_EQ(blocker->size(), layout);
    }
}

TEST_F(StageManagerTest, AlignsAnObjectWhenItReachesTheStageAndAfterEachResize) {
    resizeDevice({640, 960});
    const auto quad = make<Quad>(101, 60);
    int placements = 0;
    ResizeManager::add(*quad, Align::CENTER, {0, 7}, nullptr, [&] { ++placements; });
    ResizeManager::add(*quad, Align::TOP_LEFT);
    EXPECT_EQ(ResizeManager::countPosition(*quad), std::nullopt);

    layer().addChild(quad);
    EXPECT_EQ(quad->position(), Point(269, 457));
    resizeDevice({1280, 1920});
    EXPECT_EQ(quad->position(), Point(269.5, 457));
    EXPECT_EQ(placements, 2);

    auto& area = layer().addAt<Quad>({10, 20}, 200, 100);
    ResizeManager::addQuick(*quad,
                            {.align = Align::BOTTOM_RIGHT, .relativeSpace = shared(area), .override = true});
    EXPECT_EQ(quad->position(), Point(109, 60));
}

} // namespace

} // namespace ruvid::test
