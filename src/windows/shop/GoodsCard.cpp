/*
 * Lays out a tile's background, name, picture and button in fixed areas, and leaves the meaning of
 * the button to its owner, which passes in the callback.
 */
#include "windows/shop/GoodsCard.hpp"

#include "ui/controls/Builders.hpp"
#include "ui/resources/ResourcePath.hpp"

namespace ruvid::windows {

namespace {

constexpr Rect nameBand{22, 8, 249, 54};
constexpr Rect pictureArea{50, 68, 192, 192};
// Smaller and to the left, which frees the tile's right-hand side above the button.
constexpr Rect pictureAside{22, 84, 160, 160};
constexpr Rect buttonArea{24, 267, 245, 78};

} // namespace

GoodsCard::GoodsCard(WideButton::Face face, Callback<> onClick) {
    addImage(*this, "sc_wpk");
    m_name = &addLabel(*this, STYLE_BLACK_GROW_35, {}, nameBand.center(), {.size = 32});
    m_picture = &addAt<GIcon>(pictureArea.origin(), ImageSource(), pictureArea.size());
    m_button = &addWideButton(*this, face, buttonArea, {}, std::move(onClick));
}

void GoodsCard::show(std::string_view name, std::optional<int> picture) {
    m_name->setText(name);
    m_name->centerPivot();
    // Shrinks a long name to the band but never enlarges a short one: a width of 498 gives 249 /
    // 498 = 0.5, while 200 is raised to 249 and gives 1. The maximum also keeps an empty name from
    // dividing by zero.
    m_name->setScale(nameBand.width / std::max(m_name->layoutSize().width, nameBand.width));
    m_picture->setSource(picture ? ResourcePath::getItemPath(*picture) : ImageSource());
}

void GoodsCard::movePictureAside(bool isAside) {
    const Rect& area = isAside ? pictureAside : pictureArea;
    m_picture->setPosition(area.origin());
    m_picture->setSize(area.size());
}

} // namespace ruvid::windows
