#pragma once

#include "framework/system/Controller.hpp"

namespace ruvid::shell {

/// Registers the music and the sound effects. Each is loaded when it is first played.
class SoundController : public Controller {
protected:
    void initController() override;
};

} // namespace ruvid::shell
