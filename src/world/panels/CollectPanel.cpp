/*
 * Turns the owned mines into one row each, followed by the sum and the buttons, and starts the
 * collection's count whenever the list is filled.
 */
#include "world/panels/CollectPanel.hpp"

#include "ui/texts/LocaleManager.hpp"

namespace ruvid::world {

namespace {

/// For a record that names no currency.
constexpr int cashItemId = 4001;

} // namespace

CollectPanel::CollectPanel(const ui::TextureResource& pictures)
    : SidePanel(Edge::Right, "cs_an2", LocaleManager::getString("world.collect.@text")),
      m_list(addList<CollectItem>(m_collection, pictures)) {}

void CollectPanel::setList() {
    std::vector<CollectLine> lines;
    int currencyId = cashItemId;
    for (const PsCfgMine* mine : Mines::owned()) {
        const int produced = Mines::stateOf(mine->id())->prodPropId;
        currencyId = produced != 0 ? produced : cashItemId;
        lines.emplace_back(MineLine{mine, currencyId});
    }
    // The sum bears the currency of the last mine listed, or cashItemId when no mine is owned.
    lines.emplace_back(SumLine{currencyId});
    lines.emplace_back(ButtonLine{});

    m_collection.start();
    m_list.setDataProvider(std::move(lines));
}

} // namespace ruvid::world
