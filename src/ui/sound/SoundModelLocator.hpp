#pragma once

#include "framework/models/ModelStoreable.hpp"

#include <optional>

namespace ruvid::ui {

/// The player's two switches, effects and music, and the music that the game has asked for.
class SoundModelLocator : public ModelStoreable<SoundModelLocator> {
public:
    SoundModelLocator() : ModelStoreable("soundconfig") {}

    [[nodiscard]] bool soundOn() const { return m_soundOn; }
    void setSoundOn(bool on);

    /// Switching the music on starts the current one, unless that was playing on unheard.
    [[nodiscard]] bool musicOn() const { return m_musicOn; }
    void setMusicOn(bool on);

    [[nodiscard]] const std::optional<std::string>& currMusic() const { return m_currMusic; }

    /// Replaces the current music, also while music is off. Asking for the current one does nothing.
    void playMusic(std::string_view musicName);
    void playSound(std::string_view soundName);

    /// False mutes everything; true goes back to what the switches say.
    void activeSoundAndMusic(bool value);

    /// Stops all sounds, and lets the current music go on from where it stopped.
    void pause();
    void resume();

    void load(const platform::StoreData& data) override;
    void save(platform::StoreData& data) override;

private:
    void applySwitches(bool audible = true) const;

    bool m_soundOn = true;
    bool m_musicOn = true;
    std::optional<std::string> m_currMusic;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::SoundModelLocator;
}
