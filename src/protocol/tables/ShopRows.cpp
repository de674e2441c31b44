/*
 * Gathers the seven numbered item fields of a gift pack, with their numbers, into one list.
 */
#include "protocol/tables/ShopRows.hpp"

namespace ruvid::protocol {

std::vector<PackSlot> PsCfgPropPack::slots() const {
    std::vector<PackSlot> filled;
    const auto add = [&](const Slot<int>& itemId, const Slot<int>& number) {
        // Gaps close up: with only items 1 and 3 set, item 3 lands at index 1.
        if (itemId.has())
            filled.push_back({itemId(), number()});
    };
    add(item1Id, item1Number);
    add(item2Id, item2Number);
    add(item3Id, item3Number);
    add(item4Id, item4Number);
    add(item5Id, item5Number);
    add(item6Id, item6Number);
    add(item7Id, item7Number);
    return filled;
}

} // namespace ruvid::protocol
