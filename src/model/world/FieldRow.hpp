#pragma once

#include "platform/graphics/Geometry.hpp"

#include <string>

namespace ruvid::model {

/// A row of the mine scene's layout, which runs from the sky down.
struct FieldRow {
    enum class Type { FarBackground = 1, NearBackground = 11, Ground = 2, Rock = 3 };

    int id = 0;
    std::string name;
    Type type{};
    /// What a block of rock is filled with.
    Color color = 0;
    /// The picture of a background; empty for none.
    std::string bg;
    /// The band of hard rock on top of a block; empty for none.
    std::string hardicon;
    /// How dense a block is, from 1 to 5.
    int level = 0;
    /// Where the near background lies.
    double y = 0;
};

} // namespace ruvid::model
