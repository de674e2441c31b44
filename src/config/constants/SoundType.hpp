/*
 * Names the music and the sound effects and gathers each kind in an array, so that code can walk
 * all of them without knowing the single names. A constant and the arrays are separate: a new
 * sound has to be declared and also listed in the array of its kind.
 */
#pragma once

#include <array>
#include <string_view>

/// The names of the music and the sound effects, which are also the names of their files.
namespace ruvid::config::SoundType {

inline constexpr std::string_view MUSIC_CITY = "music_city";
inline constexpr std::string_view MUSIC_COUNTRYBATTLE = "music_countrybattle";
// The text differs from the constant's name here, so the file is to be looked for as
// `music_background`.
inline constexpr std::string_view MUSIC_FARMLAND = "music_background";
inline constexpr std::string_view MUSIC_LOGIN = "music_login";
inline constexpr std::string_view MUSIC_RAIDBATTLE = "music_raidbattle";
inline constexpr std::string_view MUSIC_RAIDFACE = "music_raidface";

inline constexpr std::string_view SOUND_BATTLEWIN = "sound_battlewin";
inline constexpr std::string_view SOUND_SACRIFICE = "sound_sacrifice";
inline constexpr std::string_view SOUND_BUILDINGLEVELUP = "sound_buildinglevelup";
inline constexpr std::string_view SOUND_CLICK = "sound_click";
inline constexpr std::string_view SOUND_EQUIPDROPDOWN = "sound_equipdropdown";
inline constexpr std::string_view SOUND_EQUIPDROPUP = "sound_equipdropup";
inline constexpr std::string_view SOUND_EQUIPWASH = "sound_equipwash";
inline constexpr std::string_view SOUND_IDEASUCCEED = "sound_ideasucceed";
inline constexpr std::string_view SOUND_NEWMESSAGE = "sound_newmessage";
inline constexpr std::string_view SOUND_PLAYERLEVELUP = "sound_playerlevelup";
inline constexpr std::string_view SOUND_SHOPREFRESH = "sound_shoprefresh";
inline constexpr std::string_view SOUND_SKILLSTART = "sound_skillstart";
inline constexpr std::string_view SOUND_TASKCOMPLETE = "sound_taskcomplete";
inline constexpr std::string_view SOUND_USEITEM = "sound_useitem";
inline constexpr std::string_view SOUND_PRINT = "sound_print";
inline constexpr std::string_view SOUND_WEAPON = "sound_weapon";

// The size is deduced from the entries, six at present, so adding one needs no count to be
// changed. A track left out still compiles but is missed by whatever walks the array.
inline constexpr std::array allMusic{MUSIC_CITY,  MUSIC_COUNTRYBATTLE, MUSIC_FARMLAND,
                                     MUSIC_LOGIN, MUSIC_RAIDBATTLE,    MUSIC_RAIDFACE};

// Holds the sixteen effects in the order of their declarations. It must stay below them, because
// its initialiser reads their values.
inline constexpr std::array allEffects{
    SOUND_BATTLEWIN,     SOUND_SACRIFICE,     SOUND_BUILDINGLEVELUP, SOUND_CLICK,
    SOUND_EQUIPDROPDOWN, SOUND_EQUIPDROPUP,   SOUND_EQUIPWASH,       SOUND_IDEASUCCEED,
    SOUND_NEWMESSAGE,    SOUND_PLAYERLEVELUP, SOUND_SHOPREFRESH,     SOUND_SKILLSTART,
    SOUND_TASKCOMPLETE,  SOUND_USEITEM,       SOUND_PRINT,           SOUND_WEAPON};

} // namespace ruvid::config::SoundType

namespace ruvid {
namespace SoundType = config::SoundType;
}
