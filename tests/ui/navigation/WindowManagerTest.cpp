/*
 * Drives WindowManager and ScreenManager through whole openings and closings and checks what they
 * announce, which window is current and what is left on the layers. Most tests register a Probe
 * under a WindowType, show it, and compare the fixture's log of signed numbers with the expected
 * order. Probe's two callbacks let a test step in while a window opens or closes. Tests with
 * textures must let frames pass before the window is open, whereas windows without them are open
 * as soon as the call returns.
 */
#include "ui/navigation/WindowManager.hpp"

#include "config/GameConfig.hpp"
#include "config/constants/ApplicationCMD.hpp"
#include "engine/display/MovieClip.hpp"
#include "framework/events/NResponder.hpp"
#include "platform/core/StartError.hpp"
#include "ui/controls/GIcon.hpp"
#include "ui/fixtures/UiTest.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/resources/ResourceManager.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/stage/ScaleManager.hpp"
#include "ui/windows/FadeEffect.hpp"
#include "ui/windows/Screen.hpp"

#include <fmt/format.h>

namespace ruvid::test {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr WindowType first = WindowType::DIALOG_SETTING;
constexpr WindowType second = WindowType::WINDOW_UPGRADE;
constexpr WindowType third = WindowType::WINDOW_SHOP_GOLD;
// A window is centred around (270, 480), so a tap this near the corner misses it and lands on the
// blocker.
constexpr Point outside{5, 5};

struct Order {
    int level = 0;
    std::optional<int> index;

    // An index given anew wins, and a missing one is taken from the earlier data. The level has no
    // such rule: after {1, 7}, the data {2} ends as level 2 with index 7.
    void keepFrom(const Order& earlier) { index = index ? index : earlier.index; }
};

class Probe : public TextureWindow, public Receives<Order> {
public:
    using TextureWindow::TextureWindow;

    Callback<> whenOpened;
    Callback<> whenClosed;
    int openings = 0;

private:
    // The quad gives the window a size, without which there would be nothing to scale and centre.
    void initialize() override { add<Quad>(400, 600); }

    // The callback also runs in tests that set none, so an empty Callback has to be callable.
    void onOpen() override {
        ++openings;
        whenOpened();
    }

    // The base class closes first, so whenClosed already finds its part of the work done and may
    // open another window.
    void onClose() override {
        TextureWindow::onClose();
        whenClosed();
    }
};

class WindowManagerTest : public UiTest {
protected:
    // Both events go into one list, which is what lets a test check the order of closings against
    // openings.
    WindowManagerTest() {
        NResponder::add(WindowManager::ON_WINDOW_OPEN, [this](WindowType id) { note('+', id); });
        NResponder::add(WindowManager::ON_WINDOW_CLOSE, [this](WindowType id) { note('-', id); });
    }

    // The default probe is made anew for each call, so two windows never share one by accident.
    // The reference returned stays valid because the manager keeps the window after the local
    // pointer is gone.
    static Probe& regist(WindowType id, const ui::WindowOptions& options = {},
                         std::shared_ptr<Probe> probe = make<Probe>()) {
        WindowManager::registWindow(id, probe, options);
        return *probe;
    }

    // Each call makes a new window, but all of them name the same texture group, "shop".
    static std::shared_ptr<Probe> shopProbe() {
        return make<Probe>(ResourcePath::getTextureDictionary("shop"), "shop", true);
    }

    std::vector<std::string> m_events;

private:
    // The number is the enum's value, so opening DIALOG_SETTING is noted as "+2000" and closing it
    // as "-2000".
    void note(char sign, WindowType id) {
        m_events.push_back(fmt::format("{}{}", sign, static_cast<int>(id)));
    }
};

TEST_F(WindowManagerTest, AWindowOpensScaledAndCentredAndReplacesTheOneBeforeIfThatAllowsIt) {
    const Probe& window = regist(first);
    regist(second, {.hideCurrentAble = false});
    regist(third);
    WindowManager::showWindow(first);
    // The factor is about 0.592, and the expected centre is the middle of a stage 540 wide and 960
    // high.
    EXPECT_EQ(window.scaleX(), 1137.0 / 1920);
    EXPECT_LT((centerOf(window) - Point(270, 480)).length(), 1.5);

    WindowManager::showWindow(second);
    WindowManager::showWindow(third);
    // The first window closes before the second opens. The second was registered with
    // hideCurrentAble false, so it stays when the third comes and no "-2101" appears.
    EXPECT_THAT(m_events, ElementsAre("+2000", "-2000", "+2101", "+3002"));
    // This type was never registered, and asking for it is an error of the caller rather than a
    // request to drop.
    EXPECT_THROW(WindowManager::showWindow(WindowType::GROUP_SHOP), std::logic_error);
}

TEST_F(WindowManagerTest, DataReachesAnOpenWindowWithoutReopeningItAndPersists) {
    const Probe& window = regist(first);
    WindowManager::showWindow(first, Order{1, 7});
    // The window is already open, so it gets the new data without a second onOpen. The index left
    // out here is filled from the earlier order by keepFrom.
    WindowManager::showWindow(first, Order{2});
    EXPECT_EQ(window.openings, 1);

    WindowManager::hideWindow(first);
    // No data is passed this time, so the values checked below are those that outlived the
    // closing.
    WindowManager::setCurrentWindow(first);
    EXPECT_EQ(window.vars().level, 2);
    EXPECT_EQ(window.vars().index, 7);
    // Probe receives Order, and data of another type is refused with an exception instead of being
    // ignored.
    EXPECT_THROW(WindowManager::showWindow(first, std::string("another kind")), std::logic_error);
}

TEST_F(WindowManagerTest, TheBlockerLiesUnderTheTopModalWindowAndClosesOnlyThatOne) {
    const Probe& bottom = regist(first, {.modalAutoHide = false});
    regist(second);
    regist(third, {.hasModal = false});
    // With false as the last argument the windows pile up instead of replacing each other.
    for (const WindowType id : {first, second, third})
        WindowManager::showWindow(id, {}, false);
    const Sprite& windows = layer(LayerManager::LAYER_NAME_WINDOW);
    // The third window has no modal, so the blocker belongs to the second. From the bottom up the
    // layer holds the first window, the blocker, the second and the third, which puts the blocker
    // at 1.
    EXPECT_EQ(windows.childAt(1).name(), "modalBlocker");

    tap(outside);
    // The first tap closed the second window, and the blocker moved down beneath the first. That
    // one has modalAutoHide false, so this tap closes nothing.
    tap(outside);
    EXPECT_THAT(m_events, ElementsAre("+2000", "+2101", "+3002", "-2101"));
    // The blocker now has index 0 and the bottom window index 1.
    EXPECT_EQ(windows.childIndex(bottom), 1);

    WindowManager::hideAllWindow();
    // An empty layer also proves that the blocker went with the last window.
    EXPECT_EQ(windows.numChildren(), 0);
}

TEST_F(WindowManagerTest, RequestsAreDroppedDuringADragAndASingleShowWindowClearsTheWay) {
    regist(first);
    regist(second, {.singleShow = true});
    regist(third);
    // While this flag is set a request is lost, not put off: no "+3002" turns up at the head of
    // the list below.
    ScaleManager::setCanNotClick(true);
    WindowManager::showWindow(third);
    ScaleManager::clearFlag();

    for (const WindowType id : {first, second, third})
        WindowManager::showWindow(id, {}, false);
    // All three were shown without asking for the others to be hidden. Still, both earlier windows
    // close before the third opens, because one of them is registered with singleShow.
    EXPECT_THAT(m_events, ElementsAre("+2000", "+2101", "-2000", "-2101", "+3002"));
}

TEST_F(WindowManagerTest, AWindowMayHideItselfAsItOpensAndOpenAnotherAsItCloses) {
    Probe& window = regist(first);
    regist(second);
    // The hide comes from inside onOpen, while showWindow is still running. The opening must be
    // announced before the closing nevertheless.
    window.whenOpened = [&] { window.hide(); };
    window.whenClosed = [] { WindowManager::setCurrentWindow(second); };
    WindowManager::showWindow(first);
    EXPECT_THAT(m_events, ElementsAre("+2000", "-2000", "+2101"));
    // The outer showWindow must not put its own window back as the current one after the callbacks
    // have moved on.
    EXPECT_EQ(WindowManager::currentWindow(), second);
}

TEST_F(WindowManagerTest, TheOldWindowStaysBehindTheSpinnerUntilTheNewOnesTexturesAreThere) {
    regist(first);
    regist(second, {}, shopProbe());
    WindowManager::showWindow(first);
    WindowManager::showWindow(second);
    // The new window counts as current from the request on, but it is open only after its textures
    // have come. Until then the old one stays and a MovieClip runs as the spinner.
    EXPECT_EQ(WindowManager::currentWindow(), second);
    EXPECT_TRUE(WindowManager::isOpen(first));
    EXPECT_NE(find<MovieClip>(), nullptr);

    runUntil([] { return WindowManager::isOpen(second); });
    EXPECT_THAT(m_events, ElementsAre("+2000", "-2000", "+2101"));
    // The spinner has to leave the top layer once the window is open.
    EXPECT_EQ(layer(LayerManager::LAYER_NAME_TOP).numChildren(), 0);
}

TEST_F(WindowManagerTest, ASharedGroupIsReleasedByItsLastWindowAndTakenAgain) {
    regist(first, {}, shopProbe());
    regist(second, {}, shopProbe());
    WindowManager::showWindow(first);
    WindowManager::showWindow(second, {}, false);
    settle();
    // The test keeps its own pointer to the group, so it can still ask about the textures after
    // both windows are closed.
    const auto group = ResourceManager::getTextureResource("shop");

    WindowManager::hideWindow(first);
    EXPECT_FALSE(group->textureDisposed());
    WindowManager::hideWindow(second);
    EXPECT_TRUE(group->textureDisposed());

    WindowManager::showWindow(first);
    runUntil([] { return WindowManager::isOpen(first); });
    // The same group object is filled again, rather than a new one taking its place.
    EXPECT_FALSE(group->textureDisposed());
}

TEST_F(WindowManagerTest, AWindowThatFailsToBuildLeavesTheGamePlayable) {
    struct Broken : TextureWindow {
        void initialize() override { throw std::runtime_error("broken"); }
    };
    // This one throws in its constructor. Registering it below does not throw, so the window is
    // built when it is first shown.
    struct Stillborn : Window {
        Stillborn() { throw std::runtime_error("broken"); }
    };
    WindowManager::registWindow<Broken>(first);
    WindowManager::registWindow<Stillborn>(second);
    // The address ends in a slash and leaves no file name to register the texture under.
    regist(third, {}, make<Probe>(ui::TextureSource{"nameless/"}));
    for (const WindowType id : {first, second, third}) {
        EXPECT_THROW(WindowManager::showWindow(id), std::exception);
        // A failed window must not remain current, nor leave a blocker that would catch every tap.
        EXPECT_EQ(WindowManager::currentWindow(), std::nullopt);
        EXPECT_EQ(find("modalBlocker"), nullptr);
    }
}

TEST_F(WindowManagerTest, AWindowThatCannotDoWithoutAPictureEndsTheGameWithItsNameAndBuildsNothing) {
    struct Needy : Probe {
        // The same kind of missing file is fatal here and harmless for the plain probe below, and
        // this setting makes the difference.
        Needy() : Probe(ui::TextureSource{"absent/needed.png"}, "needy") { setNeedsAllTextures(true); }
        void onTexturesMissing() override { warned = true; }
        bool warned = false;
    };
    const auto needy = make<Needy>();
    regist(first, {}, needy);
    regist(second, {}, make<Probe>(ui::TextureSource{"absent/wanted.png"}, "plain"));

    // The waiting belongs inside the helper, because the load may fail in a later frame and not in
    // showWindow itself.
    const auto open = [this](WindowType id) {
        WindowManager::showWindow(id);
        runUntil([id] { return WindowManager::isOpen(id); });
    };
    EXPECT_THAT([&] { open(first); }, ThrowsMessage<platform::StartError>(HasSubstr("needed.png")));
    EXPECT_TRUE(needy->warned);
    // Without the quad from initialize the window has no children, so building never began.
    EXPECT_EQ(needy->numChildren(), 0);

    open(second);
    EXPECT_TRUE(WindowManager::isOpen(second));
}

TEST_F(WindowManagerTest, APositionInTheDataTakesThePlaceOfTheAlignmentFromThenOn) {
    struct Spot {
        std::optional<Point> position;
    };
    struct Note : Window, Receives<Spot> {};
    WindowManager::registWindow<Note>(first);
    // The second round passes no position after the window was closed, and the window still opens
    // at (30, 40) instead of being aligned again.
    for (const Spot& spot : {Spot{Point(30, 40)}, Spot{}}) {
        WindowManager::showWindow(first, spot);
        EXPECT_EQ(get<Note>().position(), Point(30, 40));
        WindowManager::hideWindow(first);
    }
}

TEST_F(WindowManagerTest, APortalHearsOfTheStartAndTheEndOfAWindowsLoad) {
    config::GameConfig::instance().platform = 1;
    std::vector<std::string> reports;
    TextureWindow::setLoadReporter([&](std::string_view phase, std::string_view step) {
        reports.push_back(fmt::format("{}/{}", phase, step));
    });
    const Probe& window = regist(first, {}, shopProbe());
    WindowManager::showWindow(first);
    runUntil([&] { return window.isOpen(); });
    // Two reports, one for the start and one for the end, are all that a whole load may send.
    EXPECT_THAT(reports, ElementsAre("1006/1", "1006/4"));
}

TEST_F(WindowManagerTest, AWindowShownAgainWhileItFadesOutStaysAndAFailingCallbackIsLogged) {
    allowMissing("Window callback failed: no luck");
    const auto window = make<Probe>();
    int closings = 0;
    window->whenClosed = [&] { ++closings; };
    window->setEffect(std::make_shared<ui::FadeEffect>());
    window->show(layer());
    window->hide();
    // The fade is still running at this point, so the next show has to call it off.
    advance(0.1s);
    window->show(layer(), {}, {}, [] { throw std::runtime_error("no luck"); });
    advance(1s);
    EXPECT_EQ(window->alpha(), 1);
    // The closing counts once the fade is over. An interrupted fade never gets there, and onClose
    // must not run for a window that stays.
    EXPECT_EQ(closings, 0);

    window->hide();
    advance(1s);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(hasLogged("no luck"));
}

TEST_F(WindowManagerTest, AScreenReplacesTheOneBeforeWithItsSubViewAndIsAnnouncedOnce) {
    using enum ScreenType;
    std::vector<ScreenType> entered;
    NResponder::add(ApplicationCMD::SCREEN_ENTER, [&](ScreenType id) { entered.push_back(id); });
    ScreenManager::registScreen<Screen>(GAMEWORLD_SCREEN);
    ScreenManager::registScreen(WORLD_SCREEN, make<Screen>(ResourcePath::getTextureDictionary("world")));
    ScreenManager::setCurrentScreen(GAMEWORLD_SCREEN);
    Screen& mine = *ScreenManager::getScene(GAMEWORLD_SCREEN);
    mine.registView(1, make<Probe>());
    mine.showView(1);

    ScreenManager::setCurrentScreen(WORLD_SCREEN);
    // Asked for twice while it loads and once more when open, the screen is still entered a single
    // time.
    ScreenManager::setCurrentScreen(WORLD_SCREEN);
    runUntil([] { return ScreenManager::isOpen(WORLD_SCREEN); });
    ScreenManager::setCurrentScreen(WORLD_SCREEN);
    EXPECT_THAT(entered, ElementsAre(GAMEWORLD_SCREEN, WORLD_SCREEN));
    EXPECT_EQ(ScreenManager::previousScreen(), GAMEWORLD_SCREEN);
    // The view belongs to the screen that left and has to close with it.
    EXPECT_FALSE(mine.getView(1).isOpen());
}

TEST_F(WindowManagerTest, AScreensBackgroundCoversTheLayoutOnceItHasArrived) {
    const auto screen = make<Screen>();
    ScreenManager::registScreen(ScreenType::LOADING_SCREEN, screen);
    ScreenManager::setCurrentScreen(ScreenType::LOADING_SCREEN);
    screen->setBackGround(ResourcePath::getItemPath(3000));
    settle();
    EXPECT_NEAR(screen->backGroundContent()->height(), 1137, 1e-6);
    // The figures fit a layout 640 wide and 1137 high. A picture grown to 1137 by 1137 and centred
    // starts at (640 - 1137) / 2 = -248.5.
    EXPECT_NEAR(screen->backGroundContent()->x(), -248.5, 0.5);
}

} // namespace

} // namespace ruvid::test
