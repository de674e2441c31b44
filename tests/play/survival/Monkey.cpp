/*
 * Carries out one random input per call, sometimes after an interlude such as a pause or an ad.
 * Aimed inputs gather the touchable objects on the stage, prefer the kinds chosen least so far,
 * and confirm by a hit test that the point reaches the object. The others take any point of the
 * 540 by 960 screen. A gesture lifts or cancels the fingers it has put down before it returns,
 * which the check in wait() relies on.
 */
#include "play/survival/Monkey.hpp"

#include "config/tables/MetadataManager.hpp"
#include "platform/device/Device.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "ui/dialogs/UseOrBuyItemEffect.hpp"
#include "ui/navigation/UIFaceManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/stage/LayerManager.hpp"
#include "ui/stage/ScaleManager.hpp"
#include "ui/stage/StageModalBlocker.hpp"

#include <cstdlib>

namespace ruvid::test {

namespace {

constexpr Rect screen{0, 0, 540, 960};

/// Covered targets are only found out by trying.
constexpr int mostTries = 12;

// The weight is left out when a target is collected and starts at zero; anyTarget() has to set it
// before the first pick.
struct Target {
    DisplayObject* object;
    Rect area;
    std::string kind;
    double weight;
};

/// The same for all of a list's rows, and for a button whose price has changed.
std::string kindOf(const DisplayObject& object) {
    // Label characters up to '9' in the character table are dropped, which takes out digits,
    // spaces, signs and points: "Buy 15" and "Buy 20" both add "Buy".
    std::string kind = object.name();
    if (const auto* button = dynamic_cast<const Button*>(&object))
        std::ranges::copy_if(button->label(), std::back_inserter(kind), [](char c) { return c > '9'; });
    // Adds the types of the object and of up to three ancestors, so that objects of the same name
    // in different surroundings count as different kinds.
    int depth = 0;
    for (const DisplayObject* level = &object; level && depth++ < 4; level = level->parent())
        kind += typeid(*level).name();
    return kind;
}

void collectTargets(DisplayObject& object, std::vector<Target>& targets) {
    // A hidden or untouchable object ends the descent, so its children are left out as well.
    if (!object.isVisible() || !object.isTouchable())
        return;
    if (!object.tapped.empty() || !object.touched.empty() || dynamic_cast<const Button*>(&object))
        if (const Rect area = object.globalBounds().intersection(screen); !area.isEmpty())
            targets.push_back({&object, area, kindOf(object)});
    // Children are searched even if their parent is a target itself, so a row and the button on it
    // can both be collected.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const auto& child : sprite->children())
            collectTargets(*child, targets);
}

// Also true for the ancestor itself. A null object, which is what lies above the root, gives false
// and ends the recursion.
bool isWithin(const DisplayObject* object, const DisplayObject& ancestor) {
    return object && (object == &ancestor || isWithin(object->parent(), ancestor));
}

} // namespace

void Monkey::fidget() {
    // The weights are relative and sum to 96.2, so a tap on a target is chosen for about 57 in 100
    // inputs.
    static constexpr Antic antics[]{
        {"tap a target", 55, &Monkey::tapTarget},
        {"tap anywhere", 8, &Monkey::tapAnywhere},
        {"tap repeatedly", 5, &Monkey::tapRepeatedly},
        {"two fingers", 6, &Monkey::tapWithTwoFingers},
        {"hold", 3, &Monkey::holdAndLookElsewhere},
        {"drag", 8, &Monkey::dragAnywhere},
        {"lose a drag", 2, &Monkey::loseDrag},
        {"pinch", 2, &Monkey::pinch},
        {"wheel", 4, &Monkey::turnWheel},
        {"key", 3, &Monkey::pressAnyKey},
        {"back", 0.2, &Monkey::pressBackKey},
    };
    // These come on top, and do not count as inputs.
    static constexpr Antic interludes[]{
        {"wait", 60, &Monkey::wait},
        {"stall", 8, &Monkey::stall},
        {"background", 6, &Monkey::goToBackground},
        {"ad", 25, &Monkey::moveAdOn},
        {"summon", 3, &Monkey::summon},
        {"draw", 0.05, &Monkey::draw},
    };
    // Read once per process. The variable's presence is what counts, so an empty value turns the
    // trace on too.
    static const bool isTraced = std::getenv("RUVID_TRACE");
    const auto perform = [this](const Antic& antic) {
        if (isTraced)
            fmt::print(stderr, "{} (window {})\n", antic.name,
                       static_cast<int>(WindowManager::currentWindow().value_or(WindowType{})));
        (this->*antic.perform)();
    };

    // The network always has an ad ready, since the house ad's video is slow to decode.
    if (isOnPhone && !Phone::ads().isLoaded() && std::exchange(Phone::ads().loadsRequested, 0) > 0)
        Phone::ads().finishLoad();

    // One call in six begins with an interlude. The antic below follows in either case, so a call
    // still gives one input.
    if (dice.oneIn(6))
        perform(dice.pickWeighted(interludes));
    perform(dice.pickWeighted(antics));
}

Point Monkey::anyTarget() {
    // An open window covers the rest, apart from what lies over it.
    std::vector<Target> targets;
    // With a window open, just the window layer and the top layer are searched, which saves tries
    // on objects that the window covers.
    const bool isCovered = WindowManager::currentWindow().has_value();
    if (isCovered)
        for (const auto layer : {LayerManager::LAYER_NAME_WINDOW, LayerManager::LAYER_NAME_TOP})
            collectTargets(LayerManager::getLayer(layer), targets);
    else
        collectTargets(stage(), targets);
    // An untried kind weighs 1, and one chosen nine times weighs 0.1. The lookup enters a new kind
    // with a count of zero.
    for (Target& target : targets)
        target.weight = 1 / (1.0 + m_tries[target.kind]);

    for (int tries = 0; tries < mostTries && !targets.empty(); ++tries) {
        const Target& target = dice.pickWeighted(targets);
        // The point lies in the middle 60% of the visible part in both directions, away from the
        // edges.
        const Point point{target.area.x + target.area.width * dice.between(0.2, 0.8),
                          target.area.y + target.area.height * dice.between(0.2, 0.8)};
        // The hit test may return a child, such as the label of a button, so descendants count as
        // the target. The count goes up for a reachable target alone; a covered one keeps its
        // weight for the next call.
        if (isWithin(stage().objectAt(point), *target.object)) {
            ++m_tries[target.kind];
            return point;
        }
        // The index comes from the address, which works because target refers into the vector.
        // After the erase the reference no longer denotes the same element, so this has to stay
        // its last use.
        targets.erase(targets.begin() + (&target - targets.data()));
    }
    return anyPoint();
}

void Monkey::tapRepeatedly() {
    // The point is chosen once, so the two to four taps hit the same place even if the first has
    // changed what lies there.
    const Point point = anyTarget();
    for (int taps = 2 + dice.below(3); taps > 0; --taps)
        tap(point);
}

void Monkey::tapWithTwoFingers() {
    // Both points are found before the first finger goes down, so the second target is not
    // affected by the first press. They may be the same object.
    const std::array points{anyTarget(), anyTarget()};
    for (const int finger : {0, 1})
        press(points[finger], finger);
    // Both let go before the same frame.
    const int first = dice.below(2);
    platform::AppWindow::instance().pointerChanged.emit({first, TouchPhase::Ended, points[first]});
    release(points[1 - first], 1 - first);
}

void Monkey::holdAndLookElsewhere() {
    const Point point = anyTarget();
    press(point);
    // Looked up while the first finger is held, and so on the stage as that press has left it.
    const Point other = anyTarget();
    press(other, 1);
    release(other, 1);
    // The first finger is still down here, so one hold in eight goes through the background before
    // it ends.
    dice.oneIn(8) ? goToBackground() : advance(anyPause());
    const TouchPhase end = dice.oneIn(4) ? TouchPhase::Cancelled : TouchPhase::Ended;
    platform::AppWindow::instance().pointerChanged.emit({0, end, point});
    frames();
}

void Monkey::dragAnywhere() {
    const Point from = dice.oneIn(2) ? anyTarget() : anyPoint();
    const Point to = anyPoint();
    drag(from, to, Seconds(dice.between(0.02, 0.15)));
}

void Monkey::loseDrag() {
    const Point from = anyPoint();
    press(from);
    moveTo(anyPoint());
    // The cancellation reports a new random place instead of the last one, so nothing may depend
    // on where it happens.
    platform::AppWindow::instance().pointerChanged.emit({0, TouchPhase::Cancelled, anyPoint()});
    frames();
}

void Monkey::pinch() {
    std::array<Point, 2> points;
    for (const int finger : {0, 1})
        press(points[finger] = anyPoint(), finger);
    for (int moves = 1 + dice.below(4); moves > 0; --moves) {
        const int finger = dice.below(2);
        // The new place is stored as well as sent, so that the release below happens where the
        // finger was last.
        moveTo(points[finger] = anyPoint(), finger);
    }
    const int first = dice.below(2);
    for (const int finger : {first, 1 - first})
        release(points[finger], finger);
}

void Monkey::pressAnyKey() {
    using enum Key;
    // A third of the calls type text, a ninth (a sixth of the remaining two thirds) press a device
    // key, and five ninths press an editing key.
    if (dice.oneIn(3))
        type(dice.pick(std::array{"a", "7", " ", "矿", "<b>&", "🙂"}));
    else if (dice.oneIn(6))
        platform::Device::instance().pressKey(dice.oneIn(2) ? platform::DeviceKey::Menu
                                                            : platform::DeviceKey::Search);
    else
        pressKey(dice.pick(std::array{Backspace, Delete, Left, Right, Home, End, Enter, Tab}));
}

void Monkey::wait() {
    const Seconds time = anyPause();
    advance(time);
    // No finger is down between inputs.
    if (time > 0.2s) {
        EXPECT_FALSE(ScaleManager::canNotClick()) << "The lock of a drag has outlasted it";
    }
}

void Monkey::stall() {
    // The clock leaps by 0.1 s up to 20,000 s, about five and a half hours, before the next frames
    // run.
    clock().skip(std::chrono::round<Microseconds>(Seconds(dice.magnitude(0.1, 20'000))));
    frames();
}

void Monkey::goToBackground() {
    platform::Device::instance().deactivate();
    advance(Seconds(dice.magnitude(0.1, 2)));
    // Half of the absences also leap by whole minutes, from none to 599, between deactivation and
    // activation.
    if (dice.oneIn(2))
        clock().skip(std::chrono::minutes(dice.below(600)));
    platform::Device::instance().activate();
}

void Monkey::moveAdOn() {
    if (!isOnPhone)
        return;
    ScriptedAds& ads = Phone::ads();
    // Taking the count and clearing it in one step lets a single ad answer all pending requests,
    // and keeps it from being shown again at the next call.
    if (std::exchange(ads.showsRequested, 0) > 0) {
        ads.open();
        clock().skip(dice.oneIn(4) ? 1s : 20s);
        ads.close();
    }
}

void Monkey::summon() {
    // While the tutorial holds the stage, no touch but on its pointer gets through, so nothing the player
    // does opens a window: one summoned then would take the place of the window that its next step waits for.
    if (!findAll<ui::StageModalBlocker>(&LayerManager::getLayer(LayerManager::LAYER_NAME_TOP)).empty())
        return;
    using enum WindowType;
    const WindowType id = dice.pick(std::array{DIALOG_LOGIN, DIALOG_CREATE_ACCOUNT, WINDOW_SERVERS,
                                               WINDOW_WEB_PAGE, WINDOW_SELLORBUY_ITEM});
    if (id == WINDOW_WEB_PAGE)
        // A phone's page without a close button is left by the page alone, which has no such page here.
        return UIFaceManager::showWebPage("https://example.org/help");
    if (id == WINDOW_SELLORBUY_ITEM) {
        // This has to stay a reference: the window receives a pointer to the picked element, which
        // would dangle if the list were a local copy.
        const auto& items = config::MetadataManager::instance().metadata().propList;
        return WindowManager::showWindow(
            id, ui::UseOrBuyItemData{.info = &dice.pick(items), .sell = dice.oneIn(2)});
    }
    WindowManager::showWindow(id);
}

} // namespace ruvid::test
