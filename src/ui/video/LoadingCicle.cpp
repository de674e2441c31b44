/*
 * Builds the loading animation from up to 12 embedded pictures, numbered 01 to 12, and turns it
 * about its centre; at 15 frames a second a full set takes 0.8 s.
 */
#include "ui/video/LoadingCicle.hpp"

#include "ui/resources/EmbedResource.hpp"

#include <fmt/format.h>

namespace ruvid::ui {

namespace {

constexpr int frameCount = 12;
constexpr double framesPerSecond = 15;

std::vector<TexturePtr> loadFrames() {
    std::vector<TexturePtr> frames;
    // A picture that is not found is left out, which shortens the turn.
    for (int number = 1; number <= frameCount; ++number)
        if (TexturePtr frame = EmbedResource::getTexture(fmt::format("LoadingCicle{:02}", number)))
            frames.push_back(std::move(frame));
    return frames;
}

} // namespace

LoadingCicle::LoadingCicle() : MovieClip(loadFrames(), framesPerSecond) {
    setPivot(localBounds().center());
}

} // namespace ruvid::ui
