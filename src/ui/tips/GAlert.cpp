/*
 * Builds one alert box and refills it for each alert that it shows. `initialize` makes the
 * controls once and `onData` fits them to the current alert, so the pointers must be set before
 * data arrives. An answer hides the box and then runs the callback chosen, while the tick is
 * stored through `AlertModelLocator`, apart from the answer.
 */
#include "ui/tips/GAlert.hpp"

#include "config/ColorUtil.hpp"
#include "engine/controls/CheckBox.hpp"
#include "engine/controls/scrolling/ScrollContainer.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/AlertModelLocator.hpp"

namespace ruvid::ui {

namespace {

constexpr Size boxSize{400, 307};
constexpr Rect boxGrid{30, 30, 10, 10};
constexpr Rect messageArea{40, 60, 324, 150};
constexpr Point checkBoxCorner{124, 154};

constexpr Size buttonSize{154, 58};
constexpr double buttonTop = 226;
constexpr double acceptLeft = 32;
// Roughly centres a single button: it covers 120 to 274 of the 400 wide box. A pair covers 32 to
// 186 and 217 to 371.
constexpr double loneAcceptLeft = 120;
constexpr double refuseLeft = 217;

/// The one alert whose flag may also be changed from elsewhere while it is on display.
constexpr int followedAlert = 10;

std::string labelOf(const AlertAnswer& answer, std::string_view usualKey) {
    return answer.label.empty() ? LocaleManager::getString(usualKey) : answer.label;
}

} // namespace

void GAlert::initialize() {
    Window::initialize();
    addPanel(*this, "windowBox3", Rect(boxSize), boxGrid);
    addMessageArea();
    addCheckBox();
    m_acceptButton = &addButton(*this, STYLE_BUTTON_BLUE, {}, {acceptLeft, buttonTop},
                                {this, [this] { answer(&AlertOptions::accept); }}, buttonSize);
    m_refuseButton = &addButton(*this, STYLE_BUTTON_GREEN, {}, {refuseLeft, buttonTop},
                                {this, [this] { answer(&AlertOptions::refuse); }}, buttonSize);
    setViewPort(Rect(boxSize));
    setResizeObject({Align::CENTER});
}

void GAlert::addMessageArea() {
    m_scroller = &addAt<ScrollContainer>(messageArea.origin(), messageArea.size());
    m_scroller->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    m_label = &addLabel(m_scroller->content(), STYLE_BLACK_22, {}, {},
                        {.maxWidth = messageArea.width,
                         .align = HAlign::Center,
                         .color = ColorUtil::LABEL_NORMAL,
                         .html = true});
}

void GAlert::addCheckBox() {
    m_checkButton = &addAt<CheckBox>(checkBoxCorner);
    m_checkButton->setLabel(LocaleManager::getString("common.notShowTip.@text"));
    m_checkButton->changed.connect({this, &GAlert::onTicked});
    // Binding calls the listener at once, when no alert is set yet, so that first call changes
    // nothing.
    AlertModelLocator::instance().bind(followedAlert, {this, &GAlert::onFlagChanged});
}

// With a check box the message area shrinks from 150 to 94, which is 154 less 60, and so ends
// where the check box begins.
void GAlert::onData() {
    const AlertOptions& options = vars().options;
    m_label->setText(vars().message);
    // A long message scrolls rather than run under the check box.
    m_scroller->setHeight(options.alertID ? checkBoxCorner.y - messageArea.y : messageArea.height);
    // The box is used again, so the scroll position of the last message must be cleared.
    m_scroller->setScrollPosition({});

    m_acceptButton->setLabel(labelOf(options.accept, "common.confirm.@text"));
    m_acceptButton->setX(options.hasRefuse ? acceptLeft : loneAcceptLeft);
    m_refuseButton->setLabel(labelOf(options.refuse, "common.cancel.@text"));
    m_refuseButton->setVisible(options.hasRefuse);

    // Clearing the last alert's tick is no choice of the player's, so it speaks for no alert meanwhile.
    m_alertID.reset();
    m_checkButton->setSelected(false);
    m_alertID = options.alertID;
    m_checkButton->setVisible(m_alertID.has_value());
}

// `choice` picks the accept or the refuse half of the options. The callback is copied out first,
// because `vars()` may hold another alert once the box is hidden.
void GAlert::answer(AlertAnswer AlertOptions::*choice) {
    // Hiding may put the next alert into this very box.
    const Callback<> callBack = (vars().options.*choice).callBack;
    hide();
    callBack();
}

void GAlert::onTicked() {
    // A tick means "do not show again", so the stored flag is its opposite.
    if (m_alertID)
        AlertModelLocator::instance().changeState(*m_alertID, !m_checkButton->isSelected());
}

void GAlert::onFlagChanged(bool showAgain) {
    // An empty id equals no number, so a box without an alert id ignores the change.
    if (m_alertID == followedAlert)
        m_checkButton->setSelected(!showAgain);
}

} // namespace ruvid::ui
