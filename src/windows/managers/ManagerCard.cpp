/*
 * Builds a manager's portrait, grade, name and skill effect once, in the constructor, and refills
 * them with each `show()`. All that depends on the template sits under `m_details`, so a manager
 * without one is handled by hiding a single sprite. The frame and the name stay outside it and
 * remain visible.
 */
#include "windows/managers/ManagerCard.hpp"

#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/Skins.hpp"
#include "windows/managers/Manager.hpp"
#include "windows/managers/SkillButton.hpp"

#include <fmt/format.h>

namespace ruvid::windows {

namespace {

constexpr Rect portraitArea{10, 10, 160, 160};
constexpr Rect gradeArea{12, 146, 156, 40};
constexpr TextLook gradeLook{.size = 28, .align = HAlign::Center};
constexpr std::array<Color, 3> gradeColors{ColorUtil::WHITE, 0x7FD8FF, ColorUtil::LABEL_YELLOW};

constexpr double textX = ManagerCard::thirdLine.x;
constexpr double lineHeight = 60;
constexpr int nameSize = 42;
constexpr TextLook effectLook{.size = 34, .color = ColorUtil::LIGHT_YELLOW};

constexpr Rect medalArea{textX, lineHeight, lineHeight, lineHeight};
constexpr Point skillIconCorner{textX + 4, lineHeight + 8};
constexpr double skillIconScale = 0.7;
constexpr double medalRoom = 70;

Color colorOfGrade(int grade) {
    // Grades count from 1 and indices from 0: grade 2 takes the second colour. Grades out of range
    // take the nearest end, so 0 gives the first colour and 5 the third. Clamping as `int` keeps a
    // negative grade from turning into a huge unsigned one.
    return gradeColors[std::clamp<int>(grade, 1, gradeColors.size()) - 1];
}

} // namespace

ManagerCard::ManagerCard(double textWidth, SkillIcon skillIcon) : m_textWidth(textWidth) {
    addImage(*this, "jg_txk");
    m_name = &addLabel(*this, STYLE_BLACK_GROW_35, {}, {}, {.size = nameSize});
    m_details = &add<Sprite>();
    addPortrait();
    addEffect(skillIcon);
}

void ManagerCard::addPortrait() {
    m_portrait = &m_details->addAt<GIcon>(portraitArea.origin(), engine::ImageSource(), portraitArea.size());
    addPanel(*m_details, "bar_back", gradeArea, barGrid);
    m_grade = &addText(*m_details, {}, gradeArea, gradeLook);
}

void ManagerCard::addEffect(SkillIcon skillIcon) {
    double indent = 0;
    // When hidden, `m_skillIcon` stays null, which `show()` tests before it sets a texture.
    if (skillIcon == SkillIcon::Shown) {
        addImage(*m_details, "jg_jn_icon", medalArea.origin(), medalArea.size());
        m_skillIcon = &m_details->addAt<Image>(skillIconCorner);
        m_skillIcon->setScale(skillIconScale);
        indent = medalRoom;
    }
    // The indent moves the left edge only: at a text width of 430, the effect runs from 200 to
    // 630, or with the icon from 270 to 630.
    m_effect =
        &addText(*m_details, {}, {textX + indent, lineHeight, m_textWidth - indent, lineHeight}, effectLook);
}

void ManagerCard::show(const Manager& manager) {
    showName(manager.record.managerName);
    // Set before the early return, so that a reused card does not keep showing the previous
    // manager's portrait and effect.
    m_details->setVisible(manager.director != nullptr);
    if (!manager.director)
        return;

    const protocol::PsCfgDirector& director = *manager.director;
    m_portrait->setSource(ResourcePath::getHeroHeadImage(director.avatarRes()));
    m_grade->setText(
        LocaleManager::getString(fmt::format("ManagerWindow.typeLab{}.@text", director.qualityLevel())));
    m_grade->setColor(colorOfGrade(director.qualityLevel()));
    m_effect->setText(director.effectTips());
    if (m_skillIcon)
        m_skillIcon->setTexture(SkillButton::iconOf(director));
}

void ManagerCard::showName(std::string_view name) {
    // A long name shrinks, since there is no line for it to wrap into.
    m_name->setText(name);
    // At a text width of 330, a name 440 wide is scaled to 0.75, while one of 200 stays at 1.
    m_name->setScale(std::min(m_textWidth / m_name->layoutSize().width, 1.0));
    m_name->setPosition(textX, (lineHeight - m_name->height()) / 2);
}

} // namespace ruvid::windows
