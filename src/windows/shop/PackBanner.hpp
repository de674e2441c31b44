#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::protocol {
struct PsCfgPropPack;
}

namespace ruvid::ui {
class GIcon;
class GLabel;
} // namespace ruvid::ui

namespace ruvid::windows {

/// A gift pack's banner, with room for its name and a second line at the left.
class PackBanner : public Sprite {
public:
    PackBanner();

    /// Without a pack, the common banner shows.
    void showPicture(const protocol::PsCfgPropPack* pack);
    void showCaption(std::string_view name, std::string_view line = {});

private:
    ui::GIcon* m_picture;
    ui::GLabel* m_name;
    ui::GLabel* m_line;
};

} // namespace ruvid::windows
