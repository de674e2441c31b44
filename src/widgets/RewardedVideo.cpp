/*
 * Ties buttons to the ad service: offer sets a button by whether a video is ready, and play starts
 * one.
 */
#include "widgets/RewardedVideo.hpp"

#include "engine/controls/Button.hpp"
#include "sdk/ads/NorwenModelLocator.hpp"
#include "sdk/analytics/FirebaseManager.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::widgets::RewardedVideo {

void offer(Button& button, std::string_view label) {
    // Asked once per call; the button does not follow later changes by itself.
    const bool isReady = sdk::NorwenModelLocator::instance().isVideoReady();
    button.setEnabled(isReady);
    button.setLabel(isReady ? std::string(label) : LocaleManager::getString("AD.null.@text"));
}

void play(const std::string& source, Callback<> reward) {
    sdk::NorwenModelLocator::instance().play(std::move(reward));
    sdk::FirebaseManager::instance().event("AD_Require", "source", source);
}

} // namespace ruvid::widgets::RewardedVideo
