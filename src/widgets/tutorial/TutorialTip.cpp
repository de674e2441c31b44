#include "widgets/tutorial/TutorialTip.hpp"

#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/resources/TextureResource.hpp"
#include "ui/stage/StageManager.hpp"

namespace ruvid::widgets {

namespace {

constexpr double clipFrameRate = 16;
constexpr double clipBottom = 62;
constexpr Color tipColor = 0xE5C576;

/// How far the pointer is raised for a target below the screen.
constexpr double liftIntoView = 300;

} // namespace

TutorialTip::TutorialTip()
    : m_label(addLabel(*this, STYLE_BLACK_22, {}, {}, {.color = tipColor, .bold = true})) {
    auto& clip = addChild(StyleManager::resource().createMovieClip("LW", clipFrameRate, 0, clipBottom));
    clip.setPivot(clip.width() / 2, clip.height());
    setTouchGroup(true);
}

void TutorialTip::show(std::string_view tip, const Rect& bounds) {
    m_label.setText(tip);
    m_label.setVisible(!tip.empty());
    m_label.centerPivot();

    const double lift = bounds.y > StageManager::stageLayoutHeight() ? liftIntoView : 0;
    setPosition(std::trunc(bounds.center().x), std::trunc(bounds.center().y - lift));
}

} // namespace ruvid::widgets
