#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::mine {

class SectionColumn;

/// The well in which the elevator's car travels, with the number of each floor on its wall.
class ElevatorWell : public Sprite {
public:
    ElevatorWell();

    void setFloorCount(int count);

private:
    SectionColumn* m_floors;
    DisplayObject* m_pit;
};

} // namespace ruvid::mine
