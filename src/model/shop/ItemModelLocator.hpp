#pragma once

#include "framework/models/Model.hpp"
#include "framework/number/BigDecimal.hpp"
#include "model/records/ItemVO.hpp"
#include "platform/core/SingletonFactory.hpp"

namespace ruvid::protocol {
struct PsCfgProp;
}

namespace ruvid::model {

/// Which income a boost multiplies. Only a timed one runs out.
enum class BoostScope { Timed = 0, Offline = 1, Online = 2 };

/// The player's bag, the use of what is in it, and the income multiplier of the running boosts.
/// The bag is read from the save when it is first needed, and every change asks for a save.
class ItemModelLocator : public Model, public Singleton<ItemModelLocator> {
public:
    ItemModelLocator();

    /// One entry for each kind of item the player has ever had, oldest first.
    [[nodiscard]] const std::vector<ItemVO>& itemList() const { return m_items; }
    [[nodiscard]] int countOf(int templateId) const;

    /// Both tell the player in a bubble; the second also announces the item.
    void addItem(const protocol::PsCfgProp& item, int count);
    void addItemByID(int templateId, int count);

    /// Starts or extends a boost, or pays instant cash.
    void useItem(const protocol::PsCfgProp& item);
    void useItemByID(int templateId);

    /// The sum of the boosts that count on that side, or 1 without any, times the ad factor.
    /// Boosts that have run out are switched off here.
    double getSpeedValue(bool isonline = true);

    /// The boosts that the last `getSpeedValue` counted, and the seconds until the first of them ends (or 0).
    [[nodiscard]] const std::vector<ItemVO>& speedItems() const { return m_speedItems; }
    [[nodiscard]] std::int64_t speedLastTime() const { return m_speedLastTime; }

    [[nodiscard]] static BoostScope scopeOf(const protocol::PsCfgProp& boost);

    /// The idle income a second of all mines together.
    [[nodiscard]] static BigDecimal getAllDps();

    /// What one use of an instant-cash item would pay now.
    [[nodiscard]] BigDecimal instantCash(const protocol::PsCfgProp& item);

private:
    [[nodiscard]] ItemVO* find(int templateId);

    std::vector<ItemVO> m_items;
    std::vector<ItemVO> m_speedItems;
    std::int64_t m_speedLastTime = 0;
};

} // namespace ruvid::model

namespace ruvid {
using model::ItemModelLocator;
}
