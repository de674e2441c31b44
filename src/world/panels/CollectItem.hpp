#pragma once

#include "ui/controls/GListItemRenderer.hpp"
#include "widgets/parts/WideButton.hpp"
#include "world/rules/Collection.hpp"
#include "world/rules/Mines.hpp"

#include <variant>

namespace ruvid::ui {
class GLabel;
class TextureResource;
} // namespace ruvid::ui

namespace ruvid::widgets {
class AmountTag;
}

namespace ruvid::world {

struct MineLine {
    const PsCfgMine* mine;
    int currencyId;
};

struct SumLine {
    int currencyId;
};

struct ButtonLine {};

using CollectLine = std::variant<MineLine, SumLine, ButtonLine>;

/// A row of the collection panel, in one of three forms: a mine with its earnings and its boost, the sum of
/// them all, or the two video buttons.
class CollectItem : public GListItemRenderer<CollectLine> {
public:
    CollectItem(Collection& collection, const ui::TextureResource& pictures);

private:
    void onData(const CollectLine& line) override;
    void build(const MineLine& line);
    void build(const SumLine& line);
    void build(const ButtonLine&);
    void addBackground(double height);
    void addEarnings(std::string_view sign, int currencyId, double middle);
    void addVideoButton(WideButton::Face face, double top, std::string_view label, Callback<> onClick);

    void showCount();
    void collectHandler();
    void speedUpHandler();

    Collection& m_collection;
    const ui::TextureResource& m_pictures;
    Sprite& m_form = add<Sprite>();

    /// Each is null in a form that lacks it.
    widgets::AmountTag* m_amount = nullptr;
    ui::GLabel* m_boost = nullptr;
};

} // namespace ruvid::world
