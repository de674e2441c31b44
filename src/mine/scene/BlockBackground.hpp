#pragma once

#include "mine/scene/SceneSection.hpp"
#include "model/world/FieldRow.hpp"

namespace ruvid::mine {

class OreScatter;

/// One block of the rock that the shafts are driven into: its strata, a fossil perhaps, the ore that is
/// strewn through it, and the band of hard rock that parts it from the block above.
class BlockBackground : public SceneSection {
public:
    explicit BlockBackground(const model::FieldRow& row);

    [[nodiscard]] static double heightOf(const model::FieldRow& row);

    /// The picture of the block's fossil; empty when it has none.
    [[nodiscard]] static std::string_view fossilOf(const model::FieldRow& row);

    /// Takes the ore of the mine on screen.
    void setBackground();

private:
    void addStrata(const model::FieldRow& row);
    void addFossil(const model::FieldRow& row);
    void addOre(const model::FieldRow& row);

    OreScatter* m_ore = nullptr;
};

} // namespace ruvid::mine
