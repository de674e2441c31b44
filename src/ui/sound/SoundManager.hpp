#pragma once

#include "platform/audio/SoundChannel.hpp"
#include "platform/core/Signal.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ruvid::ui {

/// The game's sounds by name: it plays, stops, mutes and fades them. A file is loaded at its first play.
///
/// A stopped sound remembers its place, and its next play goes on from there. A muted one plays on unheard,
/// but cannot be started. A name that is not registered does nothing, and reads as zero or false.
class SoundManager : public Singleton<SoundManager> {
public:
    struct Entry {
        std::string name;
        std::string path;
        bool isMusic = false;
        std::shared_ptr<platform::Sound> sound;

        /// Of the last play.
        std::shared_ptr<platform::SoundChannel> channel;
        double volume = 1;

        Milliseconds position{};
        bool pausedByAll = false;
        bool mute = false;

        [[nodiscard]] bool isPlaying() const { return channel && channel->isPlaying(); }
    };

    /// False, with nothing changed, when the name is taken.
    bool addExternalSound(std::string path, std::string_view name, bool isMusic = false);
    bool addLibrarySound(std::shared_ptr<platform::Sound> sound, std::string_view name, bool isMusic = false);

    /// What is playing plays on.
    void removeSound(std::string_view name);
    void removeAllSounds() { m_sounds.clear(); }

    /// Music repeats whatever `loops` says. An effect that is playing already is heard twice.
    void playSound(std::string_view name, double volume = 1, Milliseconds startTime = 0ms, int loops = 0);
    void stopSound(std::string_view name);
    void pauseSound(std::string_view name) { stopSound(name); }

    /// With the flag, stopping marks the sounds that were playing, and playing starts only the marked ones.
    void playAllSounds(bool useCurrentlyPlayingOnly = false);
    void stopAllSounds(bool useCurrentlyPlayingOnly = true);
    void pauseAllSounds(bool useCurrentlyPlayingOnly = true) { stopAllSounds(useCurrentlyPlayingOnly); }

    void fadeSound(std::string_view name, double targVolume = 0, Seconds fadeLength = 1s);

    /// Whether the last of `muteAllSounds` and `unmuteAllSounds` muted the effects. A sound that plays
    /// outside the manager, as a video's does, follows it.
    [[nodiscard]] bool effectsMuted() const { return m_effectsMuted; }
    Signal<> effectsSwitched;

    void muteAllSounds() { setMuted(/*music=*/false, true); }
    void unmuteAllSounds() { setMuted(/*music=*/false, false); }
    void muteAllMusics() { setMuted(/*music=*/true, true); }
    void unmuteAllMusics() { setMuted(/*music=*/true, false); }

    /// A volume of 0 mutes the sound.
    void setSoundVolume(std::string_view name, double volume);

    [[nodiscard]] double getSoundVolume(std::string_view name) const;
    [[nodiscard]] Milliseconds getSoundPosition(std::string_view name) const;
    [[nodiscard]] Milliseconds getSoundDuration(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<platform::Sound> getSoundObject(std::string_view name) const;

    /// Also true before the first play, and after an effect has ended.
    [[nodiscard]] bool isSoundPaused(std::string_view name) const;
    [[nodiscard]] bool isSoundPausedByAll(std::string_view name) const;

    [[nodiscard]] const std::vector<Entry>& sounds() const { return m_sounds; }

private:
    bool add(Entry entry);
    void setMuted(bool music, bool muted);

    std::vector<Entry> m_sounds;
    bool m_effectsMuted = false;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::SoundManager;
}
