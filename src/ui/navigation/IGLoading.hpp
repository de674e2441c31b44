#pragma once

#include <string_view>

namespace ruvid::ui {

/// What a navigator shows while a view's textures load.
class IGLoading {
public:
    virtual ~IGLoading() = default;

    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;

    /// `progress` goes from 0 to 1.
    virtual void onLoading(double /*progress*/, std::string_view /*message*/) {}
    virtual void onLoad() {}
};

} // namespace ruvid::ui
