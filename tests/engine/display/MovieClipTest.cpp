/*
 * Plays a clip of three frames at 10 frames a second, so that one pass takes 0.3 s, and counts its
 * completions through a signal. The clip moves on only while it is on the stage and the display
 * runs.
 */
#include "engine/display/MovieClip.hpp"

#include "engine/fixtures/StageTest.hpp"

namespace ruvid::test {

namespace {

class MovieClipTest : public StageTest {
protected:
    MovieClipTest() {
        m_clip->completed.connect([this] { ++m_completions; });
    }

    std::vector<TexturePtr> m_frames{solidTexture(2, 2, 1), solidTexture(2, 2, 2), solidTexture(2, 2, 3)};
    std::shared_ptr<MovieClip> m_clip = make<MovieClip>(m_frames, 10);
    int m_completions = 0;
};

TEST_F(MovieClipTest, LoopsOnlyWhileOnTheStageAndTheDisplayRuns) {
    advance(1s);
    EXPECT_EQ(m_clip->currentFrame(), 0);

    stage().addChild(m_clip);
    // Two passes take 0.6 s and the remaining 0.15 s reaches the second frame, hence index 1 and
    // two completions.
    advance(0.75s);
    EXPECT_EQ(m_clip->texture(), m_frames[1]);
    EXPECT_EQ(m_completions, 2);

    display().stop();
    advance(1s);
    display().start();
    m_clip->removeFromParent();
    advance(1s);
    EXPECT_EQ(m_completions, 2);
}

TEST_F(MovieClipTest, PlayedOnceItRestsOnItsLastFrameUntilPlayedAgain) {
    m_clip->setLoop(false);
    stage().addChild(m_clip);
    advance(1s);
    EXPECT_EQ(m_clip->currentFrame(), 2);
    EXPECT_EQ(m_completions, 1);

    // After a finished pass, play() starts again from frame 0 at once, before time moves on.
    m_clip->play();
    EXPECT_EQ(m_clip->currentFrame(), 0);
    advance(1s);
    EXPECT_EQ(m_completions, 2);
}

} // namespace

} // namespace ruvid::test
