#pragma once

#include "engine/display/Sprite.hpp"
#include "widgets/parts/WideButton.hpp"

namespace ruvid::ui {
class GIcon;
class GLabel;
} // namespace ruvid::ui

namespace ruvid::windows {

/// The face of a tile in the shop and in the store: a name, a picture and a button.
class GoodsCard : public Sprite {
public:
    static constexpr Size tileSize{293, 360};

    GoodsCard(WideButton::Face face, Callback<> onClick);

    /// Without a picture's id, its place stays empty.
    void show(std::string_view name, std::optional<int> picture);

    /// Moves the picture to the left, smaller, which makes room at its right above the button; or gives it
    /// its whole place again.
    void movePictureAside(bool isAside);

    [[nodiscard]] WideButton& button() const { return *m_button; }

private:
    ui::GLabel* m_name;
    ui::GIcon* m_picture;
    WideButton* m_button;
};

} // namespace ruvid::windows
