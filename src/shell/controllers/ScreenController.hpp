#pragma once

#include "framework/system/Controller.hpp"

namespace ruvid::shell {

/// Registers the screens. Each is made when it is first shown.
class ScreenController : public Controller {
protected:
    void initController() override;
};

} // namespace ruvid::shell
