#pragma once

#include "engine/display/MovieClip.hpp"

namespace ruvid::ui {

/// The turning circle that needs no atlas, for waits on the native stage. Its position is its centre.
class LoadingCicle : public MovieClip {
public:
    LoadingCicle();
};

} // namespace ruvid::ui
