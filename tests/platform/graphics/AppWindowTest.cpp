/*
 * Feeds SDL events to the application window and checks what it passes on as visibility, activity
 * and pointer input. Each event goes through SDL's queue and is handled in a turn of the loop
 * before send returns, so results can be compared straight afterwards.
 */
#include "platform/graphics/AppWindow.hpp"

#include "platform/device/Device.hpp"
#include "platform/fixtures/DeviceTest.hpp"

#include <SDL.h>

namespace ruvid::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::FieldsAre;

/// A real window, fed through the system's own event queue.
class AppWindowTest : public DeviceTest {
protected:
    AppWindowTest() {
        // SDL reads the driver's name when video starts, so it has to be set before the window
        // opens.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        m_window.open("Test");
        // Takes in the events that opening the window queued, before a test begins to listen.
        loop().turn();
    }

    static void send(SDL_Event event) {
        SDL_PushEvent(&event);
        loop().turn();
    }

    AppWindow& m_window = AppWindow::instance();
};

TEST_F(AppWindowTest, TheBackgroundComesAndGoesInPairsAndHidesTheWindow) {
    std::string story;
    Device::instance().deactivated.connect([&] { story += '-'; });
    Device::instance().suspended.connect([&] { story += 'z'; });
    Device::instance().activated.connect([&] { story += '+'; });

    // The first event finds the device already active and the third repeats the second, so these
    // four give just "-z".
    for (const Uint32 type : {SDL_APP_DIDENTERFOREGROUND, SDL_APP_WILLENTERBACKGROUND,
                              SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND})
        send({type});
    EXPECT_FALSE(m_window.isVisible());

    send({SDL_APP_DIDENTERFOREGROUND});
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_EQ(story, "-z+");
}

TEST_F(AppWindowTest, TheGameStaysActiveBehindAWindowThatCannotBeSeenUntilThatIsClosed) {
    std::string story;
    m_window.hidden.connect([&] { story += 'h'; });
    m_window.shown.connect([&] { story += 's'; });
    SDL_HideWindow(SDL_GL_GetCurrentWindow());
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED})
        send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    EXPECT_FALSE(m_window.isVisible());
    EXPECT_FALSE(m_window.isShown());
    // Losing focus and being minimized hide the window but, unlike entering the background, do not
    // deactivate the device.
    EXPECT_TRUE(Device::instance().isActive());

    SDL_ShowWindow(SDL_GL_GetCurrentWindow());
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_EQ(story, "hs") << "Each change is told once";

    send({SDL_QUIT});
    EXPECT_EQ(loop().exitCode(), 0);
}

TEST_F(AppWindowTest, FingersAndTheMouseArriveApartAndOnTheLetterboxedScreen) {
    // This hint is the one public way to have a touch screen without the hardware.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    // Leaves a margin of 270 on either side of a screen 540 wide, at a scale of one.
    m_window.setWindowSize({1080, 960});
    std::vector<PointerInput> inputs;
    m_window.pointerChanged.connect([&](const PointerInput& input) { inputs.push_back(input); });
    const auto touch = [](Uint32 type, SDL_FingerID finger, float x) {
        // SDL gives finger positions as fractions of the window, and mouse positions in its
        // pixels.
        send({.tfinger = {.type = type, .touchId = SDL_MOUSE_TOUCHID, .fingerId = finger, .x = x, .y = 0.5}});
    };

    touch(SDL_FINGERDOWN, 0, 0.25);
    touch(SDL_FINGERDOWN, 1, 0.5);
    touch(SDL_FINGERUP, 0, 0.75);
    send(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 280}});
    // A finger at 0.25 is at 270 in the window and 0 on the screen; 0.75 is at 810 and becomes
    // 540. The mouse at 280 becomes 10. Fingers 0 and 1 arrive as pointers 1 and 2, because 0 is
    // the mouse.
    EXPECT_THAT(inputs, ElementsAre(FieldsAre(1, TouchPhase::Began, Point(0, 480)),
                                    FieldsAre(2, TouchPhase::Began, Point(270, 480)),
                                    FieldsAre(1, TouchPhase::Ended, Point(540, 480)),
                                    FieldsAre(0, TouchPhase::Began, Point(10, 0))));
}

} // namespace
} // namespace ruvid::test
