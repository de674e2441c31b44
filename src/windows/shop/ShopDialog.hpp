#pragma once

#include "ui/dialogs/DialogFlat.hpp"

namespace ruvid::windows {

/// The frame of the shop, the store and a gift pack: a tall dialog with a ribbon, and the shop's pictures.
class ShopDialog : public DialogFlat {
public:
    static constexpr Size bannerSize{932, 367};

    /// The picture that stands in the place of an offer when there is none.
    static constexpr int commonBanner = 0;

protected:
    /// The part of the inner panel that the ribbon and the rim leave free. It is as wide as a banner.
    static constexpr Rect freeArea{19, 36, 932, 1340};

    explicit ShopDialog(std::string title = {});
};

} // namespace ruvid::windows
