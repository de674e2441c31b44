/*
 * Builds the mine scene once and afterwards keeps it in step with the game model through the event
 * bus. Control runs from `resetData` through the loading of the pictures to `build`, which adds
 * the stations, subscribes to the events and only then loads the player's data. From then on a
 * player update refreshes the four stations, and a manager change refreshes one shaft, the
 * warehouse and the elevator.
 */
#include "mine/WorkView.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/events/NResponder.hpp"
#include "mine/elevator/LeftWorkLayer.hpp"
#include "mine/nextshaft/UnLockMineGround.hpp"
#include "mine/scene/Landscape.hpp"
#include "mine/scene/SceneArt.hpp"
#include "mine/scene/SceneLayout.hpp"
#include "mine/scene/SceneSection.hpp"
#include "mine/shafts/MineWorkLayer.hpp"
#include "mine/warehouse/CarryWorkLayer.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/shop/AdModelLocator.hpp"
#include "widgets/ItemUseItem.hpp"

namespace ruvid::mine {

using config::TutorialHint;

void WorkView::resetData(Callback<> onBuilt) {
    // The callback is kept after `build` has called it, so a callback that is set also means that
    // the start was made.
    if (m_onBuilt)
        return;
    m_onBuilt = std::move(onBuilt);
    art::load(Landscape::backdropsOf(GameWorldModelLocator::instance().fieldList), {this, &WorkView::build});
}

double WorkView::bgHeight() const {
    // The landscape exists only once `build` has run, so the height must not be asked for earlier.
    return m_landscape->depth();
}

void WorkView::build() {
    auto& world = GameWorldModelLocator::instance();
    m_landscape = &add<Landscape>(world.fieldList);
    addStations();
    // Comes before the loading, so that an update sent while the data comes in finds the stations
    // and their listeners in place.
    listen();

    world.loadPlayerData();
    world.initData();
    m_onBuilt();
}

void WorkView::addStations() {
    m_warehouse = &add<SceneSection>(layout::aboveShafts).add<CarryWorkLayer>();
    m_elevator = &add<LeftWorkLayer>();
    m_shafts = &add<MineWorkLayer>();
    m_nextShaft = &add<UnLockMineGround>();

    auto& world = GameWorldModelLocator::instance();
    world.carryWorkLayer = shared(*m_warehouse);
    world.leftWorkLayer = shared(*m_elevator);
    world.ruvidWorkLayer = shared(*m_shafts);
}

void WorkView::listen() {
    NResponder::add(ApplicationCMD::PLAYER_UPDATE, {this, &WorkView::onPlayerUpdate});
    NResponder::add(ApplicationCMD::MANAGER_CHANGE, {this, &WorkView::onManagerChange});
    NResponder::add(ApplicationCMD::OPEN_NEW_MINE_LAYER, {this, &WorkView::announceHints});
    NResponder::add(ApplicationCMD::ITEM_USE, {this, &widgets::ItemUseItem::show});
}

void WorkView::onPlayerUpdate() {
    auto& world = GameWorldModelLocator::instance();
    // Holds on the first update and after a change of mine. The new row is stored before the
    // stations refresh, so they don't work from the old mine's row.
    if (!world.mineCfgData || world.mineCfgData->id() != world.curMinefiedld) {
        world.mineCfgData = config::RuvidMetadataManager::instance().getMineItem(world.curMinefiedld);
        m_landscape->showOre();
    }

    m_shafts->updata();
    m_warehouse->updata();
    m_elevator->updata();
    m_nextShaft->updata();
    AdModelLocator::instance().setTimes(world.adStartTimeSecond, world.adLeftTimeSeconds);

    if (world.newbiephase())
        NResponder::dispatch(ApplicationCMD::NEWBIE_PHASE, true);
    announceHints();
}

// The index picks the one shaft to refresh; the warehouse and the elevator are refreshed whatever
// it is.
void WorkView::onManagerChange(int shaftIndex) {
    m_shafts->updataMineByLevel(shaftIndex);
    m_warehouse->updata();
    m_elevator->updata();
}

void WorkView::announceHints() const {
    const auto& world = GameWorldModelLocator::instance();
    if (world.newbiArrowAD())
        NResponder::dispatch(ApplicationCMD::TUTORIALNEXT, TutorialHint::Ad);
    if (world.newbiArrowWorld())
        NResponder::dispatch(ApplicationCMD::TUTORIALNEXT, TutorialHint::World);
}

} // namespace ruvid::mine
