#pragma once

namespace ruvid::engine {

/// Whether a character only parts words. Blanks at the end of a line take no room.
[[nodiscard]] bool isBlank(char32_t character);

/// Whether a line may end between two characters: after blanks and hyphens, and anywhere in Chinese and
/// Japanese, as long as punctuation stays with its word.
[[nodiscard]] bool mayBreakBetween(char32_t before, char32_t after);

} // namespace ruvid::engine
