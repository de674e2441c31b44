#include "mine/elevator/ElevatorWell.hpp"

#include "mine/scene/SceneArt.hpp"
#include "mine/scene/SceneLayout.hpp"
#include "mine/scene/SectionColumn.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"

namespace ruvid::mine {

namespace {

/// The pieces of wall are a little higher than a floor, and overlap.
constexpr Rect floorExtent{0, 0, layout::shaftLeft, layout::shaftPitch + 2};

constexpr Rect plate{85, 278, 90, 80};
constexpr double numberInset = 20;

constexpr double floorTop(int index) {
    return layout::surface + 128 + layout::shaftPitch * index;
}

void addNumber(Sprite& wall, int floor) {
    wall.addAt<Image>(plate.origin(), art::scene("zjm_lc"));
    addCenteredLabel(wall, STYLE_BLACK_GROW_35, std::to_string(floor), {plate.x, plate.y + numberInset},
                     plate.width);
}

} // namespace

ElevatorWell::ElevatorWell() {
    addAt<Image>({0, layout::surface}, art::scene("diantieTop"));
    m_floors = &add<SectionColumn>(floorExtent);
    m_pit = &add<Image>(art::scene("diantiebtome"));
}

void ElevatorWell::setFloorCount(int count) {
    // Below the last shaft the well goes on for one floor, which has no number yet.
    const int pieces = count + 1;
    if (pieces == m_floors->numChildren())
        return;

    m_floors->removeChildren();
    for (int index = 0; index < pieces; ++index) {
        auto& piece = m_floors->addSection({0, floorTop(index)});
        piece.add<Image>(art::scene("diantieminde"));
        if (index < count)
            addNumber(piece, index + 1);
    }
    m_pit->setY(floorTop(pieces));
}

} // namespace ruvid::mine
