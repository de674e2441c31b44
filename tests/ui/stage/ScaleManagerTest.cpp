#include "ui/stage/ScaleManager.hpp"

#include "engine/display/Quad.hpp"
#include "platform/device/Device.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "ui/fixtures/UiTest.hpp"

namespace ruvid::test {

namespace {

/// A map of 2000 by 2000 on a screen whose pixels are design units.
class ScaleManagerTest : public UiTest {
protected:
    ScaleManagerTest() {
        platform::AppWindow::instance().setScreenSize({640, 1000});
        m_manager.emplace(m_map, 0.25, 1.7, 2000, 2000);
        m_manager->dragEndFunc = [this] { ++m_flingsEnded; };
        m_map.touched.connect([this](TouchEvent& event) { m_manager->getPhase(event.touches); });
        m_map.wheeled.connect([this](WheelEvent& event) { m_manager->turnWheel(event); });
    }

    Quad& m_map = layer().add<Quad>(2000, 2000);
    std::optional<ScaleManager> m_manager;
    int m_flingsEnded = 0;
};

TEST_F(ScaleManagerTest, ADragLocksTapsBeyondTwentyUnitsButNotAgainstAnEdge) {
    press({300, 500});
    moveTo({400, 480});
    EXPECT_EQ(m_map.position(), Point(0, -20));
    EXPECT_FALSE(ScaleManager::canNotClick());

    moveTo({400, 479});
    release({400, 479});
    EXPECT_TRUE(ScaleManager::canNotClick());
    advance(100ms);
    EXPECT_FALSE(ScaleManager::canNotClick());
}

TEST_F(ScaleManagerTest, AFlingStopsAtTheEdgeOrUnderTheNextTouch) {
    drag({300, 900}, {300, 300}, 0.05s);
    advance(0.5s);
    EXPECT_EQ(m_map.y(), -1000);
    EXPECT_EQ(m_flingsEnded, 1);

    drag({300, 300}, {300, 500}, 0.05s);
    press({300, 500});
    const double caught = m_map.y();
    advance(0.5s);
    EXPECT_EQ(m_map.y(), caught);
    EXPECT_GT(caught, -800);
    EXPECT_EQ(m_flingsEnded, 2);
}

TEST_F(ScaleManagerTest, APinchKeepsItsCentreAndIgnoresWhatIsOutOfRange) {
    press({200, 400}, 1);
    press({400, 400}, 2);
    moveTo({500, 400}, 2);
    EXPECT_EQ(m_map.scaleX(), 1.5);
    EXPECT_EQ(m_map.localToGlobal({300, 400}), Point(300, 400));

    moveTo({250, 400}, 2);
    EXPECT_EQ(m_map.scaleX(), 1.5);
    EXPECT_TRUE(ScaleManager::canNotClick());
}

TEST_F(ScaleManagerTest, TheWheelZoomsWithinTheLimitsOrElseScrolls) {
    wheel({300, 400}, 100);
    EXPECT_EQ(m_map.scaleX(), 1.7);
    EXPECT_NEAR(m_map.localToGlobal({300, 400}).y, 400, 1e-6);
    wheel({300, 400}, -100);
    EXPECT_EQ(m_map.bounds().height, 1000);
    EXPECT_EQ(m_map.y(), 0);

    m_map.setScale(1);
    m_manager->canScaled = false;
    wheel({300, 400}, -1);
    wheel({300, 400}, -1);
    advance(0.3s);
    EXPECT_EQ(m_map.y(), -240);
}

TEST_F(ScaleManagerTest, AFingerThatRestsBesideTheMapNeitherPinchesNorKeepsTapsLocked) {
    layer().add<Quad>(640, 100);
    press({300, 50}, 1);
    press({300, 600}, 2);
    moveTo({300, 500}, 2);
    EXPECT_EQ(m_map.position(), Point(0, -100));

    release({300, 500}, 2);
    release({300, 50}, 1);
    advance(100ms);
    EXPECT_FALSE(ScaleManager::canNotClick());
}

TEST_F(ScaleManagerTest, ADragThatTheBackgroundCutsShortLeavesNoLockAndNoFingerBehind) {
    press({300, 600}, 1);
    moveTo({300, 500}, 1);
    advance(1s);
    moveTo({300, 500}, 1);
    platform::Device::instance().deactivate();
    platform::Device::instance().activate();
    advance(1s);
    EXPECT_FALSE(ScaleManager::canNotClick());

    press({300, 600}, 2);
    moveTo({300, 550}, 2);
    EXPECT_EQ(m_map.position(), Point(0, -150));
}

} // namespace

} // namespace ruvid::test
