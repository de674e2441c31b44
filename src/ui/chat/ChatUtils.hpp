#pragma once

#include "ui/chat/ChatLine.hpp"

#include <optional>

namespace ruvid::ui {

/// Writes a chat line as markup, with the templates of the language file.
class ChatUtils {
public:
    /// The line's names and content come from players, and are escaped. `titleStr` is the game's own markup,
    /// and goes before the sender. None for an unknown scope.
    [[nodiscard]] static std::optional<std::string> formatMessage(const ChatLine& line,
                                                                  const std::string& titleStr = {});
};

} // namespace ruvid::ui
