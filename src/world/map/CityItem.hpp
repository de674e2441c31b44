#pragma once

#include "platform/core/Timer.hpp"
#include "ui/controls/GButton.hpp"
#include "world/OutsideTouch.hpp"
#include "world/WorldParts.hpp"
#include "world/rules/Mines.hpp"

namespace ruvid::world {

class CitySign;

/// A mine's island on the world map. A tap on the one that is for sale buys it, with a blast; a tap on an
/// owned one offers a button that enters it.
class CityItem : public Sprite {
public:
    /// `onUnlocked` is called when the player has bought the mine.
    CityItem(const PsCfgMine& mine, const TextureResource& pictures, Callback<> onUnlocked);

    [[nodiscard]] CityState state() const { return m_state; }
    void setState(CityState state);

    /// Whether the player owns the mine.
    [[nodiscard]] bool isOpened() const;

protected:
    void onCreate() override;

private:
    void addArea();
    void addEmblem();
    void addSign();
    void addEnterButton();
    void addOpeningEffect();

    void showEmblem();
    void showAmount();
    void showEarnings();
    void showLight(bool pressed);

    void onTouchHandler(TouchEvent& event);
    void onAreaTapped();
    void unlockMine();
    void completeHandler();
    void showEnterButton();
    void hideEnterButton();
    void enterHandler();

    const PsCfgMine& m_mine;
    const TextureResource& m_pictures;
    Callback<> m_onUnlocked;
    CityState m_state = CityState::STATE_CLOSED;

    Image* m_area = nullptr;
    Image* m_badge = nullptr;
    Image* m_lock = nullptr;
    Image* m_stone = nullptr;
    CitySign* m_sign = nullptr;
    GButton* m_enterButton = nullptr;
    MovieClip* m_openingEffect = nullptr;

    /// The clip rests while the map is closed, and the purchase must not.
    platform::Timer m_unlockTimer;
    OutsideTouch m_outsideTouch{*this, {this, &CityItem::hideEnterButton}};
};

} // namespace ruvid::world
