#pragma once

#include "ui/dialogs/DialogFlat.hpp"

namespace ruvid::windows {

/// The frame of the windows that list managers. They share one texture group.
class ManagerDialog : public DialogFlat {
protected:
    ManagerDialog(std::string_view titleKey, bool haveBottomBar);
};

} // namespace ruvid::windows
