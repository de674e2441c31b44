/*
 * Fixes the size, textures and window type that the dialogs built on it share; the title is
 * theirs.
 */
#include "windows/shop/ShopDialog.hpp"

#include "ui/resources/ResourcePath.hpp"

namespace ruvid::windows {

ShopDialog::ShopDialog(std::string title)
    : DialogFlat(std::move(title), {1060, 1600}, /*haveBottomBar=*/false,
                 ResourcePath::getTextureDictionary("shop"), WindowType::WINDOW_SHOP_GOLD) {
    setTitleBgVisible(true);
}

} // namespace ruvid::windows
