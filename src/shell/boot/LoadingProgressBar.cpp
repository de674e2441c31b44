/*
 * Draws the bar over a longer track and the message over both. Progress changes nothing but the
 * width of the sliced bar, which starts at zero.
 */
#include "shell/boot/LoadingProgressBar.hpp"

#include "ui/resources/EmbedResource.hpp"
#include "ui/style/FontManager.hpp"

namespace ruvid::shell {

using ui::EmbedResource;

namespace {

/// The track is this much longer than the bar at either end.
constexpr double trackMargin = 10;
constexpr double barY = 20;
// 18 + 574 + 18 makes the 610 of `barWidth`, so both ends are equally wide.
constexpr Rect barGrid{18, 0, 574, 36};
constexpr double messageY = 24;
constexpr double messageSize = 22;

} // namespace

LoadingProgressBar::LoadingProgressBar() {
    addAt<Image>({-trackMargin, barY}, EmbedResource::getTexture("progressTrack"));
    m_updateBar = &addAt<SlicedImage>({0, barY}, EmbedResource::getTexture("updateBar"), barGrid);

    const TextFormat format{.font = FontManager::FONT_NAME_BLACK30(),
                            .size = messageSize,
                            .color = 0xFFFFFF,
                            .align = HAlign::Center};
    m_message = &addAt<TextField>({-trackMargin, messageY}, "", format);
    m_message->setWidth(barWidth + 2 * trackMargin);
    onProgress(0);
}

void LoadingProgressBar::onProgress(double progress) {
    // Progress outside 0 to 1 is clamped: 0.5 gives 305, and 1.2 gives 610 as 1 does.
    m_updateBar->setWidth(barWidth * std::clamp(progress, 0.0, 1.0));
}

} // namespace ruvid::shell
