#include "engine/controls/Button.hpp"

#include "engine/text/TextField.hpp"

namespace ruvid::engine {

namespace {

/// The share of a skin's width that a label may take, which keeps it off the rim.
constexpr double labelRoom = 0.88;
constexpr double smallestLabelScale = 0.4;

} // namespace

Button::Button() : m_label(make<TextField>()) {
    m_label->setTouchable(false);
    addChild(m_label);
}

void Button::setSkin(Skin kind, std::shared_ptr<DisplayObject> skin) {
    if (kind == Skin::Default)
        m_skinSize = skin ? std::optional(skin->size()) : std::nullopt;
    change(m_skins[static_cast<int>(kind)], skin);
}

const std::string& Button::label() const {
    return m_label->text();
}

void Button::setLabel(std::string_view label) {
    if (label == m_label->text())
        return;
    m_label->setText(label);
    invalidate();
}

const TextFormat& Button::labelFormat() const {
    return m_label->format();
}

void Button::setLabelFormat(const TextFormat& format) {
    if (format == m_label->format())
        return;
    m_label->setFormat(format);
    invalidate();
}

void Button::setSelected(bool selected) {
    if (change(m_selected, selected))
        changed.emit();
}

void Button::setEnabled(bool enabled) {
    if (enabled == isEnabled())
        return;
    Control::setEnabled(enabled);
    endPress();
}

void Button::setState(State state) {
    if (change(m_state, state))
        onStateChanged(state);
}

const std::shared_ptr<DisplayObject>& Button::currentSkin() const {
    const std::array<std::pair<bool, Skin>, 3> choices{{{m_state == State::Disabled, Skin::Disabled},
                                                        {m_selected, Skin::Selected},
                                                        {m_state == State::Down, Skin::Down}}};
    for (const auto& [applies, kind] : choices)
        if (applies && skin(kind))
            return m_skins[static_cast<int>(kind)];
    return m_skins.front();
}

const std::shared_ptr<DisplayObject>& Button::currentIcon() const {
    return m_selected && m_selectedIcon ? m_selectedIcon : m_icon;
}

Size Button::inlineIconSize() const {
    return currentIcon() && !m_iconPosition ? currentIcon()->size() : Size();
}

std::optional<Size> Button::measure() const {
    if (m_skinSize)
        return m_skinSize;
    const Size icon = inlineIconSize();
    const Size text = label().empty() ? Size() : m_label->localBounds().size();
    return Size(icon.width + text.width, std::max(icon.height, text.height));
}

void Button::layout() {
    const Size size = layoutSize();
    replacePart(m_shownSkin, currentSkin(), 0);
    if (m_shownSkin)
        m_shownSkin->setSize(size);
    replacePart(m_shownIcon, currentIcon(), m_shownSkin ? 1 : 0);
    layOutContent(size);
}

void Button::layOutContent(Size size) {
    const Size icon = inlineIconSize();
    const Size natural = label().empty() ? Size() : m_label->localBounds().size();
    const double room = size.width * labelRoom - icon.width - 2 * std::abs(m_labelOffset.x);
    const bool isTooWide = m_skinSize && natural.width > std::max(room, 0.0);
    m_label->setScale(isTooWide ? std::max(room / natural.width, smallestLabelScale) : 1);
    m_label->setVisible(!label().empty());

    const Size text = natural * m_label->scaleX();
    const double left = (size.width - icon.width - text.width) / 2;
    if (m_shownIcon)
        m_shownIcon->setPosition(m_iconPosition.value_or(Point(left, (size.height - icon.height) / 2)));
    m_label->setPosition(Point(left + icon.width, (size.height - text.height) / 2) + m_labelOffset);
}

Rect Button::touchArea() const {
    const Rect box = localBounds();
    const Point reach(std::max(box.width, m_minTouchSize.width), std::max(box.height, m_minTouchSize.height));
    return {box.center() - reach / 2, {reach.x, reach.y}};
}

DisplayObject* Button::hitTest(Point point) {
    return touchArea().contains(point) ? this : nullptr;
}

void Button::onTouch(TouchEvent& event) {
    const Touch& touch = event.touch;
    if (touch.phase == TouchPhase::Began && isEnabled() && !m_finger && event.target == this) {
        m_finger = touch.id;
        setState(State::Down);
    }
    if (touch.id != m_finger)
        return;

    const bool isOver = touchArea().contains(touch.locationIn(*this));
    if (touch.phase == TouchPhase::Moved)
        setState(isOver ? State::Down : State::Up);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled)
        endPress();
    if (touch.phase == TouchPhase::Ended && isOver && isShown())
        trigger();
}

void Button::onRemovedFromStage() {
    endPress();
}

void Button::endPress() {
    m_finger.reset();
    setState(isEnabled() ? State::Up : State::Disabled);
}

void Button::trigger() {
    if (m_toggle != Toggle::Never)
        setSelected(m_toggle == Toggle::Select || !m_selected);
    triggered.emit();
}

} // namespace ruvid::engine
