/*
 * Turns a manager's skill phase into the look of a button and, on a tap, starts that skill.
 * `onCreate` builds the icon and the skins, so it has to run before `show` retextures them. `show`
 * keeps its own copy of the manager, and a later tap acts on that copy.
 */
#include "windows/managers/SkillButton.hpp"

#include "config/ColorUtil.hpp"
#include "ui/controls/Builders.hpp"

#include <fmt/format.h>

namespace ruvid::windows {

namespace {

constexpr Point iconCorner{10, 8};

} // namespace

void SkillButton::onCreate() {
    applySkins(*this, "button_blue");
    m_disabledSkin->setTexture(findTexture("button_blue_disabled"));
    setSkin(Skin::Disabled, m_disabledSkin);
    m_icon = &addAt<Image>(iconCorner);
    triggered.connect({this, &SkillButton::buffClick});
}

void SkillButton::show(const Manager& manager) {
    using enum SkillStatus::Phase;
    m_manager = manager;
    setVisible(manager.director != nullptr);
    if (!manager.director)
        return;

    const SkillStatus::Phase phase = manager.skill().phase;
    setEnabled(phase == Ready);
    // Running and Cooling both disable the button, so they share one disabled skin, and its
    // texture is swapped here to tell them apart.
    m_disabledSkin->setTexture(findTexture(phase == Running ? "button_blue_down" : "button_blue_disabled"));
    m_icon->setTexture(iconOf(*manager.director));
    if (phase == Cooling)
        ColorUtil::addDisplayObjectGrayFilter(*m_icon);
    else
        ColorUtil::removeDisplayObjectGrayFilter(*m_icon);
}

TexturePtr SkillButton::iconOf(const protocol::PsCfgDirector& director) {
    return findTexture(fmt::format("buff{}", director.skillIconRes()));
}

} // namespace ruvid::windows
