/*
 * Lets the player pick a language and carries the switch through in two loads, first the texts and
 * then the font. `m_previous` is set for the whole of that time and serves both as the lock
 * against another pick and as the value to return to. A failure of the texts restores it; a
 * finished font clears it and leads back to the settings.
 */
#include "windows/settings/SelectLanguageDialog.hpp"

#include "ui/navigation/WindowManager.hpp"
#include "ui/resources/ResourceManager.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/style/FontManager.hpp"
#include "ui/texts/LanguageManager.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::windows {

using config::GameConfig;

namespace {

constexpr Rect listArea{20, 20, 895, 960};
constexpr double rowGap = 11;

} // namespace

SelectLanguageDialog::SelectLanguageDialog() : DialogFlat({}, {1020, 1200}, /*haveBottomBar=*/false) {
    setTitleBgVisible(true);
}

void SelectLanguageDialog::initialize() {
    DialogFlat::initialize();
    addList();
    setLanguage();
    // The title was set from the old language's texts, so it has to be read again after a switch.
    LanguageManager::addCallback({this, &SelectLanguageDialog::setLanguage});
}

void SelectLanguageDialog::addList() {
    m_list = &addAt<GList<LanguageItem>>(listArea.origin(), listArea.size(), ListOptions{.gap = rowGap});
    m_list->setDataProvider(GameConfig::instance().supportLanguages);
    m_list->rowTapped.connect({this, &SelectLanguageDialog::onLanguageHandler});
}

void SelectLanguageDialog::onOpen() {
    DialogFlat::onOpen();
    selectCurrent();
}

void SelectLanguageDialog::setLanguage() {
    setTitle(LocaleManager::getString("setting.selectLang.@text"));
}

void SelectLanguageDialog::selectCurrent() {
    m_list->setSelectedIndex(
        m_list->dataProvider().indexOf(GameConfig::instance().newLanguage, &config::LanguageVO::flag));
}

void SelectLanguageDialog::onLanguageHandler() {
    const std::string& chosen = m_list->selectedItem()->flag;
    // The tap has already moved the selection, so a refused pick must put it back on the current
    // language.
    if (m_previous || chosen == GameConfig::instance().newLanguage)
        return selectCurrent();
    // Stored before the load begins, because `loadEnd` takes the old language from here if the
    // texts fail.
    m_previous = GameConfig::instance().newLanguage;
    LanguageManager::setLanguage(chosen, {this, &SelectLanguageDialog::loadEnd});
}

void SelectLanguageDialog::loadEnd(bool loaded) {
    std::string& language = GameConfig::instance().newLanguage;
    if (!loaded) {
        // The exchange also empties `m_previous`, which lets the next tap through. The language
        // must be restored before `selectCurrent` looks it up.
        language = std::exchange(m_previous, std::nullopt).value();
        return selectCurrent();
    }
    const auto onProgress = [this](double progress) {
        // Progress below 1 is ignored; the switch ends when the font is complete.
        if (progress >= 1)
            onLoadFontComplete();
    };
    FontManager::useLanguage();
    // A language picked before has its group already; it is read again, so that its faces replace those of
    // the language since.
    ResourceManager::removeTextureResource("font" + language);
    ResourceManager::loadResource("font" + language, {this, onProgress},
                                  ResourcePath::getNewFontDictionary());
}

void SelectLanguageDialog::onLoadFontComplete() {
    // Cleared this late so that taps during the font load are still refused.
    m_previous.reset();
    // The player may have closed the dialog while the font was loading; the settings are then not
    // brought up.
    if (isOpen())
        WindowManager::setCurrentWindow(WindowType::DIALOG_SETTING);
}

} // namespace ruvid::windows
