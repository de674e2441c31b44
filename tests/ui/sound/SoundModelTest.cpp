#include "config/GameConfig.hpp"
#include "config/constants/SoundType.hpp"
#include "ui/fixtures/ResourceTest.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/sound/SoundManager.hpp"
#include "ui/sound/SoundModelLocator.hpp"

namespace ruvid::test {
namespace {

constexpr std::string_view music = SoundType::MUSIC_FARMLAND;
constexpr std::string_view click = SoundType::SOUND_CLICK;

class SoundModelTest : public ResourceTest {
protected:
    SoundModelTest() {
        sounds().addExternalSound(ResourcePath::getSoundPath(music), music, true);
        sounds().addExternalSound(ResourcePath::getSoundPath(click), click);
    }

    static SoundManager& sounds() { return SoundManager::instance(); }
    static SoundModelLocator& model() { return SoundModelLocator::instance(); }

    static void spendInBackground(Seconds duration) {
        model().activeSoundAndMusic(false);
        model().pause();
        advance(duration);
        model().activeSoundAndMusic(true);
        model().resume();
    }
};

TEST_F(SoundModelTest, AfterTheBackgroundMusicGoesOnAndAClickIsHeardFromItsStart) {
    model().playMusic(music);
    model().playSound(click);
    advance(3s);
    EXPECT_TRUE(sounds().isSoundPaused(click));
    // The music is as far as the sound card has played it, which takes real time.
    waitUntil([] { return sounds().getSoundPosition(music) > 200ms; });
    const Milliseconds heard = sounds().getSoundPosition(music);
    spendInBackground(5s);

    EXPECT_GE(sounds().getSoundPosition(music), heard);
    EXPECT_LT(sounds().getSoundPosition(music), heard + 1s);
    EXPECT_FALSE(sounds().isSoundPaused(music));
    EXPECT_FALSE(sounds().isSoundPausedByAll(click));
    model().playSound(click);
    EXPECT_EQ(sounds().getSoundPosition(click), 0ms);
    EXPECT_FALSE(sounds().isSoundPaused(click));
}

TEST_F(SoundModelTest, SwitchingMusicOnStartsItOrLetsItBeHeardWhereItHasGotTo) {
    model().setMusicOn(false);
    model().playMusic(music);
    EXPECT_TRUE(sounds().isSoundPaused(music));
    model().setMusicOn(true);
    // Time passes while the music is decoded.
    waitUntil([] {
        advance(1ms);
        return sounds().getSoundPosition(music) > 0ms;
    });

    model().setMusicOn(false);
    EXPECT_EQ(sounds().getSoundVolume(music), 0);
    const Milliseconds muted = sounds().getSoundPosition(music);
    waitUntil([&] { return sounds().getSoundPosition(music) > muted + 200ms; });
    const Milliseconds heard = sounds().getSoundPosition(music);
    model().setMusicOn(true);
    model().playMusic(music);
    EXPECT_GE(sounds().getSoundPosition(music), heard);
    EXPECT_LT(sounds().getSoundPosition(music), heard + 1s);

    sounds().fadeSound(music, 0.25);
    advance(1.1s);
    EXPECT_EQ(sounds().getSoundVolume(music), 0.25);
}

TEST_F(SoundModelTest, TheSwitchesAreStoredAndStartOffInJapanese) {
    config::GameConfig::instance().language = "ja_JP";
    model().playSound(click);
    EXPECT_TRUE(sounds().isSoundPaused(click));
    model().setMusicOn(true);
    SystemManager::exit();

    restartProcess();
    EXPECT_FALSE(model().soundOn());
    EXPECT_TRUE(model().musicOn());
}

} // namespace
} // namespace ruvid::test
