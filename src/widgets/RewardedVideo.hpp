#pragma once

#include "platform/core/Callback.hpp"

#include <string>
#include <string_view>

namespace ruvid::engine {
class Button;
}

/// What the buttons that pay for watching a video have in common.
namespace ruvid::widgets::RewardedVideo {

/// Enables the button under that label when there is a video to show. Otherwise it is disabled, and says so.
void offer(engine::Button& button, std::string_view label);

/// Plays a video, after which comes the `reward`, and tells analytics which `source` asked for it.
void play(const std::string& source, Callback<> reward);

} // namespace ruvid::widgets::RewardedVideo
