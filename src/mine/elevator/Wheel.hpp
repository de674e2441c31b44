#pragma once

#include "engine/display/Image.hpp"
#include "platform/core/Time.hpp"

namespace ruvid::mine {

/// A cog of the elevator, placed by its axle.
class Wheel : public Image {
public:
    explicit Wheel(std::string_view picture);

    void halfTurn(Seconds duration, bool counterClockwise);
};

} // namespace ruvid::mine
