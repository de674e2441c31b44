#include "shell/accounts/dialogs/AccountDialog.hpp"

#include "platform/core/Numbers.hpp"
#include "shell/accounts/dialogs/LoginTextures.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/stage/LayerManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"

namespace ruvid::shell {

namespace {

constexpr int dialogWidth = 811;

/// What the frame takes for its title and its bottom bar.
constexpr int frameHeight = 333;
constexpr double barHeight = 160;

/// A bubble starts this far below the dialog's frame and rises no further than this, in the units of the
/// layer that bubbles lie on, so that it never covers the form or the title that it speaks of.
constexpr int bubbleDrop = 90;
constexpr int bubbleRise = 30;

} // namespace

AccountDialog::AccountDialog(std::string_view titleKey, int formHeight)
    : DialogFlat(LocaleManager::getString(titleKey), {dialogWidth, frameHeight + formHeight}, true,
                 LoginTextures::addresses(), LoginTextures::id, true),
      m_formHeight(formHeight) {}

bool AccountDialog::isOnLoginScreen() {
    return ScreenManager::currentScreen() == ScreenType::QUICK_LOGIN_SCREEN;
}

FormField& AccountDialog::addField(double y, std::string name, std::string_view captionKey,
                                   FormField::Kind kind) {
    return addAt<FormField>({0, y}, std::move(name), captionKey, kind);
}

double AccountDialog::barY(double height) const {
    return m_formHeight + (barHeight - height) / 2;
}

void AccountDialog::tell(const std::string& text) {
    const Rect bounds = boundsIn(LayerManager::getLayer(LayerManager::LAYER_NAME_TIP));
    TipManager::bubble(text, this,
                       {.size = 25,
                        .bold = true,
                        .range = bubbleRise,
                        .offsetY = platform::toInt32(bounds.height) + bubbleDrop});
}

} // namespace ruvid::shell
