/*
 * Builds the parts of a row once, in the constructor, and lets onData only change what they show.
 * The button passes on the data the row holds at the click, so a row given another mine needs no
 * new handler.
 */
#include "world/panels/ReliveItem.hpp"

#include "framework/number/BigNumberUtil.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "widgets/parts/WideButton.hpp"
#include "world/panels/SidePanel.hpp"

namespace ruvid::world {

namespace {

constexpr Size rowSize{SidePanel::rowWidth, 210};
constexpr Point stonePlace{20, 30};
constexpr double stoneScale = 0.7;
constexpr Point factorPlace{98, 40};
constexpr Point incomePlace{98, 88};
constexpr TextLook factorLook{.size = 35, .color = ColorUtil::LABEL_YELLOW};
constexpr TextLook incomeLook{.size = 30};
constexpr double iconSize = 46;
constexpr Rect buttonArea{42, 114, 240, 80};

} // namespace

ReliveItem::ReliveItem(const TextureResource& pictures) : m_pictures(pictures) {
    setSize(rowSize);
    addImage(*this, "relive_row_bg");
    // Made without a texture, since the ore is known only once onData brings a mine. The scale is
    // set here once and for all textures.
    m_stone = &addAt<Image>(stonePlace);
    m_stone->setScale(stoneScale);
    m_factor = &addAmount(*this, "relive_factor_icon", iconSize, factorPlace, factorLook);
    m_income = &addAmount(*this, "relive_income_icon", iconSize, incomePlace, incomeLook);
    m_button = &addWideButton(*this, WideButton::Face::Green, buttonArea, prestigeCaption(),
                              {this, &ReliveItem::reliveHandler});
}

void ReliveItem::onData(const Prestige& prestige) {
    m_stone->setTexture(stoneTexture(m_pictures, prestige.mine->mineralType()));
    m_factor->setText(prestige.prest ? factorText(*prestige.prest) : "-");
    // RelivePanel lists only owned mines, and those have a state. For the current mine it is the
    // live one, not its saved record.
    if (const model::MineState* state = Mines::stateOf(prestige.mine->id()))
        m_income->setText(BigNumberUtil::print(state->idleCashIps) + "/S");
    // Goes with the "-" above: without a prest there is no factor to show, and the button is
    // disabled.
    m_button->setEnabled(prestige.prest != nullptr);
}

void ReliveItem::reliveHandler() const {
    WindowManager::showWindow(WindowType::WINDOW_ZENGSHOU, data());
}

} // namespace ruvid::world
