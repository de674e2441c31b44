#pragma once

#include "platform/core/SharedLibrary.hpp"

#include <SDL_mixer.h>

namespace ruvid::platform {

/// SDL_mixer's functions. Linked, it and the libraries of its decoders would add some 8 ms to every start, so
/// they are opened beside the loop, early in the start (`openAhead`).
class MixerLibrary {
    SharedLibrary m_library{"SDL2_mixer-2.0", 0};

public:
    RUVID_IMPORT(m_library, Mix_AllocateChannels);
    RUVID_IMPORT(m_library, Mix_CloseAudio);
    RUVID_IMPORT(m_library, Mix_FreeChunk);
    RUVID_IMPORT(m_library, Mix_HookMusic);
    RUVID_IMPORT(m_library, Mix_OpenAudioDevice);
    RUVID_IMPORT(m_library, Mix_PlayChannel);
    RUVID_IMPORT(m_library, Mix_QuickLoad_RAW);
    RUVID_IMPORT(m_library, Mix_Quit);
    RUVID_IMPORT(m_library, Mix_VolumeChunk);

    /// For a `Handle`.
    static void freeChunk(Mix_Chunk* chunk);
};

/// Throws `LibraryError` when the library is not installed.
const MixerLibrary& mixer();

} // namespace ruvid::platform
