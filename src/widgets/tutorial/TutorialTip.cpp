/*
 * Lays out a box of words and an animated clip around one point, the middle of the area given to
 * show. The parts are built once and then only moved, refilled and shown or hidden.
 */
#include "widgets/tutorial/TutorialTip.hpp"

#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/resources/TextureResource.hpp"
#include "ui/stage/StageManager.hpp"

namespace ruvid::widgets {

namespace {

constexpr double clipFrameRate = 16;
constexpr double clipBottom = 62;

constexpr Point labelPosition{17, 26};
constexpr double labelWidth = 170;
constexpr Color tipColor = 0xE5C576;

/// How far the pointer is raised for a target below the screen.
constexpr double liftIntoView = 300;

} // namespace

TutorialTip::TutorialTip()
    : m_box(add<Sprite>()),
      m_label(addLabel(m_box, STYLE_BLACK_22, {}, labelPosition,
                       {.maxWidth = labelWidth, .align = HAlign::Center, .color = tipColor, .bold = true})),
      m_clip(addChild(StyleManager::resource().createMovieClip("LW", clipFrameRate))) {
    // The words are centred over the box, in one line however long.
    m_label.setWrapWidth(std::nullopt);
    // The background is added after the label, so it is moved to the back, where it cannot cover
    // the words.
    Image& background = addImage(m_box, "tutorial_tip_bg");
    m_box.setChildIndex(background, 0);
    // With its pivot in the middle of the background, the box can be placed directly by the area's
    // centre.
    m_box.setPivot(background.width() / 2, background.height() / 2);
    m_box.setVisible(false);
    m_clip.setPivot(m_clip.width() / 2, m_clip.height());
    setTouchGroup(true);
}

void TutorialTip::show(const std::optional<std::string>& tip, int /*direction*/, const Rect& bounds) {
    m_label.setText(tip.value_or(""));
    m_box.setVisible(tip.has_value());

    // The area's top edge decides. With a layout height of 1200, an area from 1300 to 1400 is
    // marked at 1050 instead of 1350, and the clip's foot stands at 1112.
    const double lift = bounds.y > StageManager::stageLayoutHeight() ? liftIntoView : 0;
    const Point centre{std::trunc(bounds.center().x), std::trunc(bounds.center().y - lift)};
    m_box.setPosition(centre);
    m_clip.setPosition(centre + Point{0, clipBottom});
}

} // namespace ruvid::widgets
