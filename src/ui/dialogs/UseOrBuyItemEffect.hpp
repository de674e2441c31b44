#pragma once

#include "ui/navigation/WindowData.hpp"
#include "ui/windows/Window.hpp"

namespace ruvid::protocol {
struct PsCfgProp;
}

namespace ruvid::ui {

class ItemCard;

struct UseOrBuyItemData {
    const protocol::PsCfgProp* info = nullptr;
    /// Whether the item was bought, rather than used.
    bool sell = false;
};

/// A card that announces an item which was bought or used. A touch anywhere on it puts it away.
class UseOrBuyItemEffect : public Window, public Receives<UseOrBuyItemData> {
public:
    UseOrBuyItemEffect();

protected:
    void onData() override;
    void onTouch(TouchEvent& event) override;

private:
    ItemCard& m_card;
};

} // namespace ruvid::ui
