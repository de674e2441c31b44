/*
 * Keeps one overlay that announces a pack or an item. show fills the card by setData, adds the
 * overlay to the stage and starts the light, which turns by a tween that renews itself. A touch
 * that ends on the overlay runs clear, which takes it off and stops the light; the overlay itself
 * stays for the next announcement.
 */
#include "widgets/ItemUseItem.hpp"

#include "config/tables/RuvidMetadataManager.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/display/Quad.hpp"
#include "framework/log/Log.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/dialogs/ItemCard.hpp"
#include "ui/stage/StageManager.hpp"
#include "ui/texts/LocaleManager.hpp"

#include <numbers>

namespace ruvid::widgets {

using config::ItemSource;
using ui::ItemCard;

namespace {

constexpr double shadeAlpha = 0.6;
constexpr Seconds halfTurnTime = 2s;

constexpr int packPicture = 0;
constexpr double packLift = 50;

struct Overlay : Singleton<Overlay> {
    std::shared_ptr<ItemUseItem> view = make<ItemUseItem>();
};

} // namespace

ItemUseItem& ItemUseItem::instance() {
    return *Overlay::instance().view;
}

void ItemUseItem::show(ItemSource kind, int id) {
    ItemUseItem& overlay = instance();
    // Checked before the overlay goes on the stage, so an unknown id adds nothing.
    if (!overlay.setData(kind, id))
        return Log::fatal(&overlay, "Item or pack not found: ", id);
    StageManager::gpuStage().addChild(overlay);
    // Each item of a pack shows the overlay again; one turn is enough.
    Tween::cancelAll(*overlay.m_light);
    overlay.playEffect();
}

ItemUseItem::ItemUseItem() {
    const Point middle = StageManager::stageLayoutBounds().center();
    setScale(StageManager::scaleFactor());
    add<Quad>(StageManager::stageLayoutSize(), 0x000000).setAlpha(shadeAlpha);

    m_light = &addImage(*this, "guan", middle);
    m_light->centerPivot();
    // Puts the middle of the card's area, not its corner, on the middle of the layout: middle 540
    // and area centre 300 give x = 240.
    m_card = &addAt<ItemCard>(middle - ItemCard::cardArea.center());

    touched.connect({this, [this](const TouchEvent& event) {
                         if (event.touch.phase == TouchPhase::Ended)
                             clear();
                     }});
}

bool ItemUseItem::setData(ItemSource kind, int id) {
    const auto& tables = config::RuvidMetadataManager::instance();
    const bool isPack = kind == ItemSource::PackReceived;
    // A pack id that is missing must not find an item with the same number, so each kind looks in
    // its own table.
    if (const auto* pack = isPack ? tables.getShopGiftById(id) : nullptr)
        m_card->showItem(pack->name(), packPicture, packLift);
    else if (const auto* item = isPack ? nullptr : tables.getItemById(id))
        m_card->showItem(item->name(), item->iconRes());
    else
        return false;

    m_card->setHeading(LocaleManager::getString(kind == ItemSource::ItemUsed ? "ItemUseItem.sywp.@text"
                                                                             : "ItemUseItem.nygm.@text"));
    return true;
}

void ItemUseItem::playEffect() {
    Tween::by(*m_light, halfTurnTime, {.rotation = std::numbers::pi})
        .ease(Ease::Linear)
        .then({this, &ItemUseItem::playEffect});
}

void ItemUseItem::clear() {
    removeFromParent();
    // Without this the chained tween would go on turning a light that is off the stage.
    Tween::cancelAll(*m_light);
    m_light->setRotation(0);
}

} // namespace ruvid::widgets
