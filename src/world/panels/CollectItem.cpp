/*
 * Builds a list row in whichever of three forms its data asks for, and keeps its figures current.
 * onData empties the form, picks the build overload by the variant's type and ends with showCount,
 * which also runs whenever the collection emits counted. m_amount and m_boost tell showCount which
 * parts the present form has, so build must set them for whatever is to be refreshed.
 */
#include "world/panels/CollectItem.hpp"

#include "model/shop/AdModelLocator.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"
#include "widgets/RewardedVideo.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "widgets/parts/Skins.hpp"
#include "world/WorldParts.hpp"
#include "world/panels/SidePanel.hpp"

namespace ruvid::world {

namespace RewardedVideo = widgets::RewardedVideo;

namespace {

constexpr double rowWidth = SidePanel::rowWidth;
constexpr double mineHeight = 100;
constexpr double sumHeight = 80;
constexpr double buttonsHeight = 200;

constexpr Point stonePlace{10, 8};
constexpr double stoneScale = 0.8;

// The amounts of all rows stand in one column, as in a sum on paper.
constexpr double textLeft = 96;
constexpr double signMiddle = 110;
constexpr double amountLeft = 130;
constexpr int signSize = 44;
constexpr double iconSize = 46;
constexpr TextLook amountLook{.size = 34};
constexpr double earningsMiddle = 33;
// Takes the rest of the row from textLeft, 325 - 96 = 229 wide. At 2 * 33 = 66 high, its middle
// lies on the line where other mines show their earnings.
constexpr Rect noteArea{textLeft, 0, rowWidth - textLeft, 2 * earningsMiddle};
constexpr TextLook noteLook{.size = 30};
constexpr double boostTop = 59;
constexpr int boostSize = 25;

constexpr Size buttonSize{306, 92};
constexpr Point videoIconPlace{18, 13};
constexpr Point labelShift{30, 0};
constexpr double buttonLabelSize = 34;
constexpr double collectTop = 6;
constexpr double boostAllTop = 106;

} // namespace

CollectItem::CollectItem(Collection& collection, const TextureResource& pictures)
    : m_collection(collection), m_pictures(pictures) {
    // Connected once for the row, not in onData, so that a row given new data does not answer one
    // count several times.
    m_collection.counted.connect({this, &CollectItem::showCount});
}

void CollectItem::onData(const CollectLine& line) {
    m_form.removeChildren();
    // Both pointed into the form just emptied. showCount takes a pointer that is not null as proof
    // that the present form has the part.
    m_amount = nullptr;
    m_boost = nullptr;
    std::visit([this](const auto& form) { build(form); }, line);
    showCount();
}

void CollectItem::build(const MineLine& line) {
    addBackground(mineHeight);
    m_form.addAt<Image>(stonePlace, stoneTexture(m_pictures, line.mine->mineralType())).setScale(stoneScale);
    m_boost = &addLabel(m_form, STYLE_BLACK_GROW_24, {}, {textLeft, boostTop}, {.size = boostSize});

    // The current mine is left out of the count, so it gets a note in place of an amount. m_amount
    // then stays null, and showCount refreshes only the boost.
    if (Mines::isCurrent(line.mine->id()))
        addText(m_form, LocaleManager::getString("world.collectCurrent.@text"), noteArea, noteLook);
    else
        addEarnings("+", line.currencyId, earningsMiddle);
}

void CollectItem::build(const SumLine& line) {
    addBackground(sumHeight);
    addEarnings("=", line.currencyId, sumHeight / 2);
    // m_amount is set by addEarnings, so the colour can only follow it.
    m_amount->label().setColor(ColorUtil::YELLOW);
}

// Sets neither m_amount nor m_boost, so a count changes nothing in this form.
void CollectItem::build(const ButtonLine&) {
    setSize(rowWidth, buttonsHeight);
    addVideoButton(WideButton::Face::Green, collectTop,
                   LocaleManager::getString("system.collectBtn.@text") + "X2",
                   {this, &CollectItem::collectHandler});
    addVideoButton(WideButton::Face::Blue, boostAllTop,
                   LocaleManager::getString("world.speedupAllInfo.@text"),
                   {this, &CollectItem::speedUpHandler});
}

void CollectItem::addBackground(double height) {
    setSize(rowWidth, height);
    addPanel(m_form, "sj_sxbj_up", {0, 0, rowWidth, height}, rowGrid);
}

void CollectItem::addEarnings(std::string_view sign, int currencyId, double middle) {
    GLabel& label = addLabel(m_form, STYLE_ARTNUMBER_60, sign, {}, {.size = signSize});
    // Centred by its measured size, so that "+" and "=" line up from row to row whatever their
    // widths: a sign 30 wide starts at 110 - 15 = 95.
    label.setPosition(signMiddle - label.width() / 2, middle - label.height() / 2);
    m_amount =
        &addAmount(m_form, AmountTag::currencyIcon(currencyId), iconSize, {amountLeft, middle}, amountLook);
}

void CollectItem::addVideoButton(WideButton::Face face, double top, std::string_view label,
                                 Callback<> onClick) {
    // Leaves (325 - 306) / 2 = 9.5 at either side.
    const Point corner{(rowWidth - buttonSize.width) / 2, top};
    GButton& button = addWideButton(m_form, face, {corner, buttonSize}, {}, std::move(onClick));
    button.setIcon(m_pictures.createImage("kcjs_icon_bf"));
    button.setIconPosition(videoIconPlace);
    setCaptionSize(button, buttonLabelSize, labelShift);
    RewardedVideo::offer(button, label);
}

void CollectItem::showCount() {
    // Only the form of a MineLine sets m_boost, so this test keeps std::get from throwing on the
    // other two.
    const auto* line = m_boost ? &std::get<MineLine>(data()) : nullptr;
    if (m_amount)
        m_amount->show(line ? m_collection.earnings(line->mine->id()) : m_collection.total());
    if (!line)
        return;

    const model::MineState* state = Mines::stateOf(line->mine->id());
    const std::int64_t left = state ? AdModelLocator::getSpeedupLeftTime(*state) : 0;
    m_boost->setText(left > 0 ? StringUtils::secondToString(left, /*reserverMin=*/false)
                              : LocaleManager::getString("world.speedupNull.@text"));
}

// Collection::collect is handed over as a callback, not run here. The rows learn of its effect
// through counted, which its recount emits.
void CollectItem::collectHandler() {
    RewardedVideo::play("collect x2", {&m_collection, &Collection::collect});
}

void CollectItem::speedUpHandler() {
    // Asked at the click and not when the row is built, so the answer fits the mines owned at that
    // moment.
    if (Collection::canBoostAll())
        RewardedVideo::play("boost all", {&m_collection, &Collection::boostAll});
    else
        TipManager::bubble(LocaleManager::getString("AD.wkqqb.@text"));
}

} // namespace ruvid::world
