#pragma once

#include "framework/system/Controller.hpp"

namespace ruvid::shell {

/// Registers the windows. Each is made when it is first opened.
class WindowController : public Controller {
protected:
    void initController() override;
};

} // namespace ruvid::shell
