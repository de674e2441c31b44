#pragma once

#include "ui/dialogs/DialogFlat.hpp"

namespace ruvid::windows {

/// The developers' panel of buttons that change the wallet.
class GmWindow : public DialogFlat {
protected:
    void initialize() override;
};

} // namespace ruvid::windows
