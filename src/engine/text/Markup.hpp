#pragma once

#include "engine/text/TextFormat.hpp"

#include <string_view>
#include <vector>

namespace ruvid::engine {

/// Reads the small HTML that texts may use: `<font color size face>`, `<b>`, `<i>`, `<u>`, `<p align>`,
/// `<br>` and character references. Any other tag is passed over, so nothing is ever loaded or followed, and
/// what is not well formed is shown as it stands.
[[nodiscard]] std::vector<TextSpan> parseMarkup(std::string_view html, const TextFormat& base);

/// Makes `text` safe to put into markup.
[[nodiscard]] std::string escapeMarkup(std::string_view text);

} // namespace ruvid::engine
