#pragma once

#include "ui/controls/GButton.hpp"
#include "ui/controls/GListItemRenderer.hpp"
#include "widgets/AmountTag.hpp"
#include "world/WorldParts.hpp"
#include "world/rules/Prestige.hpp"

namespace ruvid::world {

/// A row of the prestige panel: a mine's ore, its income factor and idle income, and the button that opens
/// the prestige window for it.
class ReliveItem : public GListItemRenderer<Prestige> {
public:
    explicit ReliveItem(const TextureResource& pictures);

private:
    void onData(const Prestige& prestige) override;
    void reliveHandler() const;

    const TextureResource& m_pictures;
    Image* m_stone = nullptr;
    widgets::AmountTag* m_factor = nullptr;
    widgets::AmountTag* m_income = nullptr;
    GButton* m_button = nullptr;
};

} // namespace ruvid::world
