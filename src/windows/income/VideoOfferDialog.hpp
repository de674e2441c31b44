#pragma once

#include "ui/dialogs/DialogFlat.hpp"

namespace ruvid::windows {

/// The frame of the windows that offer more income for a video: a picture, room for a few lines beneath it,
/// and a bar for the buttons.
class VideoOfferDialog : public DialogFlat {
protected:
    static constexpr double centerX = 383;
    static constexpr double buttonsY = 1046;

    VideoOfferDialog(std::string_view titleKey, std::string picture);

    void initialize() override;

private:
    std::string m_picture;
};

} // namespace ruvid::windows
