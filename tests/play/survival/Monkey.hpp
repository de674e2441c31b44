#pragma once

#include "play/survival/SurvivalTest.hpp"

namespace ruvid::test {

/// Plays at random, mostly on what listens to touches, and most of all on what it has tried least: that takes
/// it into every corner. It does not wait for anything to come to rest.
class Monkey : public SurvivalTest {
protected:
    /// Gives the game one input: a tap, a gesture, a key, or one of the device's interruptions.
    void fidget();

    /// Whether the game runs on `phone()`, whose ad network needs a hand too.
    bool isOnPhone = false;

private:
    struct Antic {
        const char* name;
        double weight;
        void (Monkey::*perform)();
    };

    void tapTarget() { tap(anyTarget()); }
    void tapAnywhere() { tap(anyPoint()); }
    void tapRepeatedly();
    void tapWithTwoFingers();
    void holdAndLookElsewhere();
    void dragAnywhere();
    /// A drag that the system takes away, as a call or a notification does.
    void loseDrag();
    void pinch();
    void turnWheel() { wheel(anyPoint(), dice.between(-12, 12)); }
    void pressAnyKey();
    void pressBackKey() { pressBack(); }
    void wait();
    void stall();
    void goToBackground();
    void moveAdOn();
    /// Opens one of the windows that nothing on the screen leads to, as a reply of the servers or an item
    /// would.
    void summon();
    /// Rarely, since decoding the pictures takes as long as a thousand taps.
    void draw() { static_cast<void>(capture()); }

    Seconds anyPause() { return Seconds(dice.magnitude(0.05, 4)); }
    Point anyPoint() { return {dice.between(0, 540), dice.between(0, 960)}; }
    Point anyTarget();

    /// How often each kind of target was chosen.
    std::map<std::string, int> m_tries;
};

} // namespace ruvid::test
