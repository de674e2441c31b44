/*
 * Lists a Prestige for each owned mine, made afresh at every filling so that the rows follow the
 * mines' present state.
 */
#include "world/panels/RelivePanel.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"

namespace ruvid::world {

RelivePanel::RelivePanel(const ui::TextureResource& pictures)
    : SidePanel(Edge::Left, "relive_tab", prestigeCaption()), m_list(addList<ReliveItem>(pictures)) {
    // Lets this command refill the list too, without waiting for the next opening.
    NResponder::add(ApplicationCMD::RELIVEWINDOW_ADHANDLER, {this, &RelivePanel::setList});
}

void RelivePanel::setList() {
    std::vector<Prestige> rows;
    for (const PsCfgMine* mine : Mines::owned())
        rows.push_back(Prestige::of(*mine));
    m_list.setDataProvider(std::move(rows));
}

} // namespace ruvid::world
