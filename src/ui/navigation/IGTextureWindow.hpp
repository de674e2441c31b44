#pragma once

#include "platform/core/Callback.hpp"

#include <string_view>

namespace ruvid::ui {

class Window;

/// A view whose textures must be loaded before it opens.
class IGTextureWindow {
public:
    using Progress = Callback<void(double progress, std::string_view message)>;

    virtual ~IGTextureWindow() = default;

    /// Calls `onComplete` once the textures are ready: at once when they are already.
    virtual void loadTexture(Callback<void(Window&)> onComplete, Progress onProgress = {}) = 0;

    [[nodiscard]] virtual bool isLoaded() const = 0;

    /// Whether the navigator shows its loading view meanwhile.
    [[nodiscard]] virtual bool hasLoadingState() const = 0;
    virtual void setHasLoadingState(bool has) = 0;
};

} // namespace ruvid::ui
