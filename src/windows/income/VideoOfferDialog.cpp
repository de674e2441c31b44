/*
 * Builds the common frame of the video offers: the constructor sets the title and keeps the
 * picture's name, and `initialize()` places that background picture at a fixed area near the top
 * of the dialog.
 */
#include "windows/income/VideoOfferDialog.hpp"

#include "ui/controls/GIcon.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::windows {

namespace {

constexpr Size frameSize{857, 1307};
constexpr Rect pictureArea{11, 14, 744, 600};

} // namespace

VideoOfferDialog::VideoOfferDialog(std::string_view titleKey, std::string picture)
    : DialogFlat(LocaleManager::getString(titleKey), frameSize), m_picture(std::move(picture)) {
    setTitleBgVisible(true);
}

void VideoOfferDialog::initialize() {
    DialogFlat::initialize();
    addAt<GIcon>(pictureArea.origin(), ResourcePath::getBackgrounds(m_picture), pictureArea.size());
}

} // namespace ruvid::windows
