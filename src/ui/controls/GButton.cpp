/*
 * Adds press, grey and placement behaviour to the engine's button. Setting the default skin moves
 * the pivot to the skin's centre, and the position setters add that pivot, so callers can write
 * top-left corners while scaling stays centred. State changes drive the press animation, and
 * enabling, dimming or a new disabled skin re-evaluates the grey filter.
 */
#include "ui/controls/GButton.hpp"

#include "config/ColorUtil.hpp"
#include "config/constants/SoundType.hpp"
#include "engine/animation/Tween.hpp"
#include "ui/controls/UIModelLocator.hpp"
#include "ui/sound/SoundModelLocator.hpp"
#include "ui/stage/ResizeManager.hpp"

namespace ruvid::ui {

namespace {

constexpr Size minTouchSize{50, 50};
// Relative to the initial scale: a button at 0.5 swells to 0.6.
constexpr double pressedScale = 1.2;
constexpr Seconds pressTime = 50ms;

/// A button with this in a style name sits where a skin of the standard size would, whatever its own size.
constexpr std::string_view standardPlaceMark = "style_button";
constexpr Size standardSize{152, 49};

} // namespace

GButton::GButton() {
    setMinTouchSize(minTouchSize);
}

void GButton::setName(std::string name) {
    Button::setName(name);
    UIModelLocator::instance().addUI(name, *this);
}

void GButton::setX(double x) {
    // For a skin 80 wide, writing 100 stores 140, the centre. Writing back a value that was read
    // would therefore shift the button by another 40.
    Button::setX(x + pivot().x - compensation().x);
}

void GButton::setY(double y) {
    Button::setY(y + pivot().y - compensation().y);
}

Point GButton::compensation() const {
    const DisplayObject* face = skin(Skin::Default);
    const auto isMarked = [](const std::string& name) {
        return name.find(standardPlaceMark) != std::string::npos;
    };
    if (!face || std::ranges::none_of(styleNames(), isMarked))
        return {};
    // A marked button with a 200 by 61 skin gets 24 and 6. Written at x 100 it is centred on 100 +
    // 100 - 24 = 176, just where a skin 152 wide would be centred.
    return {std::trunc((scaleX() * face->width() - standardSize.width) / 2),
            std::trunc((scaleY() * face->height() - standardSize.height) / 2)};
}

void GButton::setEnabled(bool enabled) {
    Button::setEnabled(enabled);
    updateFilter();
}

void GButton::setDimmed(bool dimmed) {
    m_dimmed = dimmed;
    updateFilter();
}

void GButton::updateFilter() {
    // A disabled skin shows only while the button is disabled; dimmed, it keeps its face and greys it.
    if ((!isEnabled() && !skin(Skin::Disabled)) || (m_dimmed && isEnabled()))
        ColorUtil::addDisplayObjectGrayFilter(*this);
    else
        ColorUtil::removeDisplayObjectGrayFilter(*this);
}

void GButton::setSkin(Skin kind, std::shared_ptr<DisplayObject> skin) {
    // The base class stores the skin first, because the placement below reads it back through
    // compensation.
    Button::setSkin(kind, skin);
    if (kind == Skin::Default && skin)
        centerOnSkin(skin->size());
    // Whether a disabled button needs the grey filter depends on this skin being there.
    if (kind == Skin::Disabled && !isEnabled())
        updateFilter();
}

void GButton::centerOnSkin(Size skinSize) {
    // Set before the button is placed again, since setX and setY read the pivot.
    setPivot(scaleX() * skinSize.width / 2, scaleY() * skinSize.height / 2);
    setSize(skinSize);
    if (ResizeManager::hasResize(*this))
        ResizeManager::refresh(*this);
    else
        setPosition(position());
}

void GButton::onStateChanged(State state) {
    if (skin(Skin::Down))
        return;
    const bool swells = state == State::Down && m_scaleMode;
    // Tweens when a press begins, when a swollen button leaves the pressed state, and on every
    // return to Up, which also brings a changed initial scale into effect.
    if (swells || m_swollen || state == State::Up)
        Tween::to(*this, pressTime, {.scale = m_initScale * (swells ? pressedScale : 1)});
    m_swollen = swells;
}

void GButton::onTouch(TouchEvent& event) {
    Button::onTouch(event);
    // Sounds when the touch begins, not on release. A dimmed button that is enabled sounds as
    // well.
    if (isEnabled() && event.touch.phase == TouchPhase::Began)
        SoundModelLocator::instance().playSound(SoundType::SOUND_CLICK);
}

} // namespace ruvid::ui
