/*
 * Looks sounds up by name in one vector of entries and drives the channel that an entry got at its
 * last play. Playing takes the remembered place, opens a channel and stores it with the volume;
 * stopping writes the place back. Muting goes through `setSoundVolume`, which changes the channel
 * and the mute flag but leaves the stored volume, so that unmuting can restore it. The calls for
 * all sounds loop over the calls for one.
 */
#include "ui/sound/SoundManager.hpp"

#include "engine/animation/Tween.hpp"
#include "platform/audio/Sound.hpp"

#include <algorithm>
#include <utility>

namespace ruvid::ui {

using platform::Sound;

namespace {

constexpr int musicRepeats = 9999;

// The result points into the vector, so it holds only until an entry is added or removed. Null
// means that the name is unknown.
auto* find(auto& sounds, std::string_view name) {
    const auto entry = std::ranges::find(sounds, name, &SoundManager::Entry::name);
    return entry == sounds.end() ? nullptr : &*entry;
}

} // namespace

bool SoundManager::addExternalSound(std::string path, std::string_view name, bool isMusic) {
    return add({.name = std::string(name), .path = std::move(path), .isMusic = isMusic});
}

bool SoundManager::addLibrarySound(std::shared_ptr<Sound> sound, std::string_view name, bool isMusic) {
    return add({.name = std::string(name), .isMusic = isMusic, .sound = std::move(sound)});
}

bool SoundManager::add(Entry entry) {
    // Names stay unique, so the first match that `find` returns is also the only one.
    if (find(m_sounds, entry.name))
        return false;
    m_sounds.push_back(std::move(entry));
    return true;
}

void SoundManager::removeSound(std::string_view name) {
    std::erase_if(m_sounds, [name](const Entry& entry) { return entry.name == name; });
}

void SoundManager::playSound(std::string_view name, double volume, Milliseconds startTime, int loops) {
    Entry* entry = find(m_sounds, name);
    if (!entry || entry->mute)
        return;
    // A library sound brings its object along and skips this. A loaded file stays in the entry for
    // later plays.
    if (!entry->sound)
        entry->sound = Sound::load(entry->path, entry->isMusic ? Sound::Kind::Music : Sound::Kind::Effect);

    // The remembered place is used up here and outranks `startTime`: after a stop at 3000 ms, a
    // call with 500 starts at 3000, and the next one at 500.
    const Milliseconds stoppedAt = std::exchange(entry->position, 0ms);
    entry->volume = volume;
    entry->channel = entry->sound->play({.start = stoppedAt > 0ms ? stoppedAt : startTime,
                                         .loops = entry->isMusic ? musicRepeats : loops,
                                         .volume = volume});
}

void SoundManager::stopSound(std::string_view name) {
    Entry* entry = find(m_sounds, name);
    if (!entry || !entry->isPlaying())
        return;
    entry->position = entry->channel->position();
    entry->channel->stop();
}

void SoundManager::playAllSounds(bool useCurrentlyPlayingOnly) {
    // With the flag, a mark is cleared even if `playSound` then refuses the entry as muted.
    // Without it the marks stay as they are.
    for (Entry& entry : m_sounds)
        if (!useCurrentlyPlayingOnly || std::exchange(entry.pausedByAll, false))
            playSound(entry.name);
}

void SoundManager::stopAllSounds(bool useCurrentlyPlayingOnly) {
    for (Entry& entry : m_sounds) {
        // Marking has to come before the stop, since it asks whether the sound is still playing.
        if (useCurrentlyPlayingOnly && entry.isPlaying())
            entry.pausedByAll = true;
        stopSound(entry.name);
    }
}

void SoundManager::fadeSound(std::string_view name, double targVolume, Seconds fadeLength) {
    if (const Entry* entry = find(m_sounds, name); entry && entry->channel)
        Tween::number(entry->channel->volume(), targVolume, fadeLength,
                      {entry->channel.get(), &platform::SoundChannel::setVolume});
}

void SoundManager::setMuted(bool music, bool muted) {
    // An entry played at 0.4 goes to 0 on its channel when muted and back to 0.4 when unmuted.
    for (const Entry& entry : m_sounds)
        if (entry.isMusic == music)
            setSoundVolume(entry.name, muted ? 0 : entry.volume);
    // Emitted after the entries have changed, and only if the effects switch really flips.
    if (!music && std::exchange(m_effectsMuted, muted) != muted)
        effectsSwitched.emit();
}

void SoundManager::setSoundVolume(std::string_view name, double volume) {
    Entry* entry = find(m_sounds, name);
    if (!entry)
        return;
    entry->mute = volume == 0;
    if (entry->channel)
        entry->channel->setVolume(volume);
}

double SoundManager::getSoundVolume(std::string_view name) const {
    const Entry* entry = find(m_sounds, name);
    if (!entry || entry->mute)
        return 0;
    return entry->channel ? entry->channel->volume() : entry->volume;
}

Milliseconds SoundManager::getSoundPosition(std::string_view name) const {
    const Entry* entry = find(m_sounds, name);
    return entry && entry->channel ? entry->channel->position() : 0ms;
}

Milliseconds SoundManager::getSoundDuration(std::string_view name) const {
    // Zero for a file that has not been loaded yet.
    const auto sound = getSoundObject(name);
    return sound ? sound->length() : 0ms;
}

std::shared_ptr<Sound> SoundManager::getSoundObject(std::string_view name) const {
    const Entry* entry = find(m_sounds, name);
    return entry ? entry->sound : nullptr;
}

bool SoundManager::isSoundPaused(std::string_view name) const {
    const Entry* entry = find(m_sounds, name);
    return entry && !entry->isPlaying();
}

bool SoundManager::isSoundPausedByAll(std::string_view name) const {
    const Entry* entry = find(m_sounds, name);
    return entry && entry->pausedByAll;
}

} // namespace ruvid::ui
