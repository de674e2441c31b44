/*
 * Hands `DialogFlat` a fixed frame size, the `managerUI` textures and the window type, so that a
 * derived window chooses only its title and whether it has a bottom bar.
 */
#include "windows/managers/ManagerDialog.hpp"

#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::windows {

namespace {

constexpr Size frameSize{1060, 1600};

} // namespace

ManagerDialog::ManagerDialog(std::string_view titleKey, bool haveBottomBar)
    : DialogFlat(LocaleManager::getString(titleKey), frameSize, haveBottomBar,
                 ResourcePath::getTextureDictionary("managerUI"), WindowType::WINDOW_MANAGER) {
    setTitleBgVisible(true);
}

} // namespace ruvid::windows
