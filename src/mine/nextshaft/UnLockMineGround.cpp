/*
 * Shows one of three widgets at the place of the next shaft, according to that shaft's state. Each
 * call of `updata` starts from nothing shown, moves the sprite to the current place and fills in
 * the widget that fits. The event of a newly opened shaft triggers it too.
 */
#include "mine/nextshaft/UnLockMineGround.hpp"

#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "mine/nextshaft/CDMineItem.hpp"
#include "mine/nextshaft/OpenMineItem.hpp"
#include "mine/nextshaft/UnlockMineItem.hpp"
#include "mine/scene/SceneLayout.hpp"
#include "model/GameWorldModelLocator.hpp"

namespace ruvid::mine {

namespace {

constexpr Point unlockPosition{0, 175};
constexpr Point countDownPosition{0, 150};
constexpr Point openPosition{0, 185};

} // namespace

UnLockMineGround::UnLockMineGround()
    : m_unLockItem(addAt<UnlockMineItem>(unlockPosition)),
      m_cdItem(addAt<CDMineItem>(countDownPosition)),
      m_openMineItem(addAt<OpenMineItem>(openPosition)) {
    NResponder::add(ApplicationCMD::OPEN_NEW_MINE_LAYER, {this, &UnLockMineGround::updata});
}

void UnLockMineGround::updata() {
    for (const auto& widget : children())
        widget->setVisible(false);
    // Hiding the count-down does not stop it, so it is stopped here, before the early return
    // below.
    m_cdItem.stop();

    const auto shaft = NextShaft::current();
    if (!shaft)
        return Log::error(this, "mineShaft is null!");

    // With 2 shafts the top is 1410 + 398 * 2 = 2206.
    setY(layout::shaftTop(GameWorldModelLocator::instance().shaftCount()));
    const auto show = [&](auto& widget) {
        widget.setVisible(true);
        widget.updataUI(*shaft);
    };
    switch (shaft->state()) {
    case NextShaft::State::Locked:
        return show(m_unLockItem);
    case NextShaft::State::CountingDown:
        return show(m_cdItem);
    case NextShaft::State::Ready:
        return show(m_openMineItem);
    }
}

} // namespace ruvid::mine
