#pragma once

#include "engine/display/Image.hpp"
#include "ui/controls/GButton.hpp"
#include "windows/managers/Manager.hpp"

namespace ruvid::windows {

/// Starts the skill of an assigned manager. It stays pressed while the skill runs, and is grey while it cools
/// down.
class SkillButton : public GButton {
public:
    void show(const Manager& manager);

    [[nodiscard]] static TexturePtr iconOf(const protocol::PsCfgDirector& director);

protected:
    void onCreate() override;

private:
    void buffClick() const { m_manager.startSkill(); }

    Manager m_manager;
    Image* m_icon = nullptr;
    std::shared_ptr<Image> m_disabledSkin = make<Image>();
};

} // namespace ruvid::windows
