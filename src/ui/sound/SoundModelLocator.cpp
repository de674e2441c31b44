/*
 * Holds the two switches and the name of the current music, and passes both on to `SoundManager`,
 * which does the playing. Changes of a switch and loaded settings go through `applySwitches`,
 * which mutes or unmutes effects and music as two groups. The current music is remembered even if
 * it cannot start, so that `resume` can start it later.
 */
#include "ui/sound/SoundModelLocator.hpp"

#include "config/GameConfig.hpp"
#include "framework/log/Log.hpp"
#include "platform/storage/StoreData.hpp"
#include "ui/sound/SoundManager.hpp"

namespace ruvid::ui {

namespace {

constexpr std::string_view soundKey = "soundOn";
constexpr std::string_view musicKey = "musicOn";

} // namespace

void SoundModelLocator::setSoundOn(bool on) {
    m_soundOn = on;
    applySwitches();
}

void SoundModelLocator::setMusicOn(bool on) {
    m_musicOn = on;
    // Unmuting has to come before `resume`, because `SoundManager` refuses to start a muted sound.
    // When switching off, that same refusal keeps `resume` from starting anything.
    applySwitches();
    resume();
}

void SoundModelLocator::playMusic(std::string_view musicName) {
    if (m_currMusic == musicName)
        return;
    if (m_currMusic)
        SoundManager::instance().stopSound(*m_currMusic);
    m_currMusic = musicName;
    SoundManager::instance().playSound(musicName);
}

void SoundModelLocator::playSound(std::string_view soundName) {
    SoundManager::instance().playSound(soundName);
}

void SoundModelLocator::activeSoundAndMusic(bool value) {
    Log::warn(this, "activeSoundAndMusic: ", value);
    applySwitches(value);
}

void SoundModelLocator::pause() {
    SoundManager::instance().stopAllSounds();
}

void SoundModelLocator::resume() {
    auto& sounds = SoundManager::instance();
    if (m_currMusic && sounds.isSoundPaused(*m_currMusic))
        sounds.playSound(*m_currMusic);
}

void SoundModelLocator::load(const platform::StoreData& data) {
    // Counts only for a switch that has no stored value.
    const bool onByDefault = config::GameConfig::instance().language != "ja_JP";
    m_soundOn = data.flag(soundKey).value_or(onByDefault);
    m_musicOn = data.flag(musicKey).value_or(onByDefault);
    applySwitches();
}

void SoundModelLocator::save(platform::StoreData& data) {
    data.setFlag(soundKey, m_soundOn);
    data.setFlag(musicKey, m_musicOn);
}

// With `audible` false both groups are muted while the switches keep their values, so a later call
// with true restores the player's choice.
void SoundModelLocator::applySwitches(bool audible) const {
    auto& sounds = SoundManager::instance();
    if (audible && m_soundOn)
        sounds.unmuteAllSounds();
    else
        sounds.muteAllSounds();

    if (audible && m_musicOn)
        sounds.unmuteAllMusics();
    else
        sounds.muteAllMusics();
}

} // namespace ruvid::ui
