#pragma once

#include "widgets/parts/DialogParts.hpp"

namespace ruvid::windows {

struct Manager;

/// Who a manager is: the framed portrait with the grade, and beside it the name and the skill's effect. A
/// third line is left free for the owner.
class ManagerCard : public Sprite {
public:
    static constexpr double side = 180;
    static constexpr Point thirdLine{200, 132};

    /// With `Shown`, the skill's icon stands before its effect: for cards that have no skill button near.
    enum class SkillIcon { Hidden, Shown };

    ManagerCard(double textWidth, SkillIcon skillIcon);

    /// Of a manager without a template, only the name is known.
    void show(const Manager& manager);

private:
    void addPortrait();
    void addEffect(SkillIcon skillIcon);
    void showName(std::string_view name);

    double m_textWidth;
    GLabel* m_name = nullptr;
    /// Holds all that comes from the template.
    Sprite* m_details = nullptr;
    GIcon* m_portrait = nullptr;
    GLabel* m_grade = nullptr;
    Image* m_skillIcon = nullptr;
    GLabel* m_effect = nullptr;
};

} // namespace ruvid::windows
