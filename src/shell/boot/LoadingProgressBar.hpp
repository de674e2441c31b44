#pragma once

#include "engine/display/SlicedImage.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/text/TextField.hpp"

namespace ruvid::shell {

/// The boot view's progress bar, with one line of message written over it.
class LoadingProgressBar : public Sprite {
public:
    static constexpr double barWidth = 610;

    LoadingProgressBar();

    /// From 0 to 1.
    void onProgress(double progress);
    void setMessage(std::string_view message) { m_message->setText(message); }

private:
    SlicedImage* m_updateBar;
    TextField* m_message;
};

} // namespace ruvid::shell
