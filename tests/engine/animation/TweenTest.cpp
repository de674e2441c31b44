/*
 * Checks how tweens ease, wait, repeat, end and give way to each other. The tests start tweens on
 * a quad or a plain number, let simulated time pass with advance() and compare the values, while
 * m_count shows how often completions have run.
 */
#include "engine/animation/Tween.hpp"

#include "engine/display/Quad.hpp"
#include "engine/fixtures/StageTest.hpp"

namespace ruvid::test {

namespace {

class TweenTest : public StageTest {
protected:
    TweenTest() {
        // A frame takes 10 ms, so times such as 0.5 s fall on whole frames.
        loop().setFrameRate(100);
        frames();
    }

    Quad& m_quad = stage().add<Quad>(10, 10);
    int m_calls = 0;
    Callback<> m_count = [this] { ++m_calls; };
};

TEST_F(TweenTest, FollowsItsEasingAndEndsExactlyOnTarget) {
    // Positions half way through a path of 100: QuadOut gives 1 - 0.5² = 0.75 of it, CubicOut 1 -
    // 0.5³ = 0.875. BackOut is already beyond the target and has to come back.
    const std::pair<Ease, double> halfWay[] = {
        {Ease::Linear, 50}, {Ease::QuadOut, 75}, {Ease::CubicOut, 87.5}, {Ease::BackOut, 108.77}};
    for (const auto& [ease, x] : halfWay) {
        m_quad.setX(0);
        const Tween tween = Tween::to(m_quad, 1s, {.x = 100, .scale = 0.3}).ease(ease).then(m_count);
        advance(0.5s);
        EXPECT_NEAR(m_quad.x(), x, 0.01);
        advance(0.5s);
        EXPECT_EQ(m_quad.x(), 100);
        EXPECT_EQ(m_quad.scaleY(), 0.3);
        EXPECT_FALSE(tween.isRunning());
    }
    EXPECT_EQ(m_calls, 4);
}

TEST_F(TweenTest, ARelativeTweenStartsFromWhereTheObjectIsAfterTheDelay) {
    Tween::by(m_quad, 1s, {.rotation = 7}).delay(1s);
    advance(0.9s);
    // Changed during the delay, so the end is 1 + 7 = 8; a start value taken at creation would
    // give 7.
    m_quad.setRotation(1);
    advance(2s);
    EXPECT_EQ(m_quad.rotation(), 8);
}

TEST_F(TweenTest, ARepeatingTimelineKeepsItsBeatUntilCancelled) {
    // A round takes 0.405 + 0.19 + 0.405 = 1 s. Its parts are no whole number of frames, so
    // rounding them up would make the beat drift. After 10.5 s ten rounds are done and the
    // eleventh is in its wait, with y at 20.
    const Tween bob =
        Tween::to(m_quad, 0.405s, {.y = 20}).thenWait(0.19s).thenTo(0.405s, {.y = 0}).then(m_count).repeat();
    advance(10.5s);
    EXPECT_EQ(m_calls, 10);
    EXPECT_EQ(m_quad.y(), 20);

    bob.cancel();
    advance(1s);
    EXPECT_EQ(m_calls, 10);
    EXPECT_EQ(m_quad.y(), 20);
}

TEST_F(TweenTest, ALaterTweenTakesOverOnlyItsOwnProperties) {
    Tween::to(m_quad, 2s, {.x = 100, .y = 100});
    Tween::to(m_quad, 2s, {.alpha = 0}).then(m_count);
    advance(0.5s);
    // Takes x from the first tween and alpha from the second. The first still brings y to 100; the
    // second has nothing left, and its completion must not run.
    Tween::to(m_quad, 0.1s, {.x = -5, .alpha = 1});
    advance(2s);
    EXPECT_EQ(m_quad.position(), Point(-5, 100));
    EXPECT_EQ(m_quad.alpha(), 1);
    EXPECT_EQ(m_calls, 0);
}

TEST_F(TweenTest, EndsSilentlyWithItsObjectOrWhenAllAreCancelled) {
    auto& doomed = stage().add<Quad>(1, 1);
    Tween::to(doomed, 1s, {.x = 1}).then(m_count);
    Tween::to(m_quad, 1s, {.x = 1}).delay(1s).then(m_count);
    // One tween loses its object and the other is cancelled within its delay.
    doomed.removeFromParent();
    Tween::cancelAll(m_quad);
    advance(3s);
    EXPECT_EQ(m_calls, 0);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTweenOfANumber) {
    double value = 0;
    const Callback<void(double)> store = [&](double next) { value = next; };
    // The tween of zero length ends in the first 10 ms frame with 4. At 0.51 s the next one is
    // half way: 4 + 6 * 0.5 = 7.
    Tween::number(0, 4, 0s, store).then([&] { Tween::number(value, 10, 1s, store).ease(Ease::Linear); });
    advance(0.51s);
    EXPECT_NEAR(value, 7, 1e-6);
}

} // namespace

} // namespace ruvid::test
