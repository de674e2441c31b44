/*
 * Builds the settings dialog and keeps its texts in step with the models. The constructor fixes
 * the frame, `initialize` adds the parts, and `setLabel` then fills the titles, the switches and
 * the language row from the locale, sound and language managers. A press on a switch changes the
 * sound model and runs `setLabel` again, so the model decides what the rows show. Whether the log
 * is enabled is asked in `initialize` alone, and decides between the developers' tools and a logo.
 */
#include "windows/settings/SettingWindow.hpp"

#include "config/ApplicationManager.hpp"
#include "config/GameConfig.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/resources/EmbedResource.hpp"
#include "ui/sound/SoundModelLocator.hpp"
#include "ui/texts/LanguageManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "widgets/parts/WindowItemTitleBar.hpp"
#include "windows/settings/DeveloperTools.hpp"
#include "windows/settings/SettingRow.hpp"

namespace ruvid::windows {

namespace {

constexpr double margin = 20;
constexpr double firstRowTop = 110;
constexpr double rowPitch = SettingRow::rowSize.height + 10;
constexpr double toolsTop = 586;

constexpr double logoMiddle = 604;
constexpr double logoScale = 0.7;

constexpr double identityTop = 826;
constexpr double identityPitch = 46;

// Row 0 starts at (20, 110), and each further row lies one row height plus 10 lower at the same
// left edge.
constexpr Point cornerOfRow(int row) {
    return {margin, firstRowTop + row * rowPitch};
}

void langHandler() {
    WindowManager::setCurrentWindow(WindowType::DIALOG_SETTING_LANG);
}

} // namespace

SettingWindow::SettingWindow(std::string deviceUdid)
    : DialogFlat({}, {1020, 1200}, /*haveBottomBar=*/false), m_deviceUdid(std::move(deviceUdid)) {
    setTitleBgVisible(true);
}

// `setLabel` has to come last: it writes through `m_titleBar`, `m_music` and `m_sound` without
// testing them, and fills the language row only if that has been added by then.
void SettingWindow::initialize() {
    DialogFlat::initialize();
    addSoundRows();
    if (config::GameConfig::instance().showLog())
        addDeveloperTools();
    else
        addLogo();
    addIdentity();
    setLabel();
}

void SettingWindow::addSoundRows() {
    m_titleBar = &addAt<widgets::WindowItemTitleBar>({margin, margin}, "", SettingRow::rowSize.width);
    m_music = &addAt<SettingRow>(cornerOfRow(0), "setting_icon_music", WideButton::Face::Blue,
                                 Callback<>(this, &SettingWindow::musicHandler));
    m_sound = &addAt<SettingRow>(cornerOfRow(1), "setting_icon_sound", WideButton::Face::Blue,
                                 Callback<>(this, &SettingWindow::soundHandler));
}

void SettingWindow::addDeveloperTools() {
    m_language =
        &addAt<SettingRow>(cornerOfRow(2), "setting_icon_language", WideButton::Face::Green, &langHandler);
    // `setLabel` fetches its texts by key each time, so running it again is enough to relabel the
    // dialog. The identity lines are not part of it, as their captions are fixed.
    LanguageManager::addCallback({this, &SettingWindow::setLabel});
    addAt<DeveloperTools>({margin, toolsTop}, SettingRow::rowSize.width);
}

void SettingWindow::addLogo() {
    auto& logo = addAt<Image>({contentSize().width / 2, logoMiddle}, EmbedResource::getTexture("Logo"));
    // The position above is meant for the logo's middle, which holds only once the pivot is there
    // too.
    logo.centerPivot();
    logo.setScale(logoScale);
}

void SettingWindow::addIdentity() {
    const auto& application = config::ApplicationManager::instance();
    double top = identityTop;
    // Each line is as high as the pitch, so the three tops are 826, 872 and 918, and the last line
    // ends at 964.
    for (const std::string& line : {"ID:" + m_deviceUdid, "Version:" + application.appVersionName,
                                    "App ID:" + application.appBundleID}) {
        addText(*this, line, {0, top, contentSize().width, identityPitch},
                {.size = 30, .align = HAlign::Center, .color = ColorUtil::LABEL_NORMAL});
        top += identityPitch;
    }
}

void SettingWindow::setLabel() {
    // Used twice: as the caption of the title bar and as the last text of the language row.
    const std::string options = LocaleManager::getString("setting.setting.@text");
    setTitle(LocaleManager::getString("setting.gameSetting.@text"));
    m_titleBar->setText(options);

    const auto& sound = SoundModelLocator::instance();
    m_music->showSwitch(LocaleManager::getString("setting.music.@text"), sound.musicOn());
    m_sound->showSwitch(LocaleManager::getString("setting.sound.@text"), sound.soundOn());
    if (m_language)
        m_language->show(
            LocaleManager::getString("setting.language.@text"),
            LanguageManager::getCurrentName().value_or(config::GameConfig::instance().newLanguage), options);
}

void SettingWindow::musicHandler() {
    auto& sound = SoundModelLocator::instance();
    // The new state is the opposite of what the model holds, not of what the row shows, and
    // `setLabel` then reads it back.
    sound.setMusicOn(!sound.musicOn());
    setLabel();
}

void SettingWindow::soundHandler() {
    auto& sound = SoundModelLocator::instance();
    sound.setSoundOn(!sound.soundOn());
    setLabel();
}

} // namespace ruvid::windows
