#pragma once

#include "config/constants/ApplicationCMD.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"

namespace ruvid::ui {
class ItemCard;
}

namespace ruvid::widgets {

/// Announces a pack that was bought, or an item that was received or used: a card before a turning light,
/// above everything else. It stays until it is tapped, and a later announcement takes an earlier one's place.
class ItemUseItem : public Sprite {
public:
    /// Puts the game's one overlay on the screen. An id that the tables lack is logged, and shows nothing.
    static void show(config::ItemSource kind, int id);

    ItemUseItem();

private:
    [[nodiscard]] static ItemUseItem& instance();

    [[nodiscard]] bool setData(config::ItemSource kind, int id);
    void playEffect();
    void clear();

    Image* m_light;
    ui::ItemCard* m_card;
};

} // namespace ruvid::widgets
