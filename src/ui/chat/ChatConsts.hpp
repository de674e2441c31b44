/*
 * Holds the constants shared by the chat model, which caps its list and filters by scope, and the
 * formatter, which picks a layout and colours by scope.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// The scopes, kinds and colours of chat lines.
namespace ruvid::ui::ChatConsts {

// The chat model drops its oldest line once it holds more than this.
inline constexpr std::size_t MAX_CHATLINE = 15;

// The values are separate bits, though a chat line carries one scope at a time.
enum Scope : std::int32_t {
    CHAT_SCOPE_PRIVATE = 1,
    CHAT_SCOPE_COUNTRY = 2,
    CHAT_SCOPE_WORLD = 4,
    CHAT_SCOPE_SYSTEM = 8,
};

enum SystemType : std::int32_t {
    SYSTEM_TYPE_GENERIC = 1,
    SYSTEM_TYPE_IMPORTANT = 2,
    SYSTEM_TYPE_ERROR = 3,
    SYSTEM_TYPE_ANNOUNCE = 4,
    SYSTEM_TYPE_BOX = 5,
};

inline constexpr std::string_view COLOR_PRIVATE = "#00ff00";
inline constexpr std::string_view COLOR_COUNTRY = "#f0e1b6";
inline constexpr std::string_view COLOR_WORLD = "#00f0ff";
inline constexpr std::string_view COLOR_SYSTEM = "#ffc000";
// The same colour as COLOR_COUNTRY, as a number instead of markup text.
inline constexpr std::uint32_t COLOR_ANNOUNCE = 0xF0E1B6;

} // namespace ruvid::ui::ChatConsts
