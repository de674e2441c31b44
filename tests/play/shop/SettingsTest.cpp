/*
 * Drives the settings window as a player and as a developer: sound switches, languages, wallet
 * buttons, and the upload and download of a save. Tests of the language row and the developer's
 * buttons begin with startAsDeveloper, because a plain start shows neither. Restarts separate what
 * is stored from what lasts for one run. The language tests also look below the window, at the
 * glyphs that the bitmap and outline fonts hand out after a switch.
 */
#include "config/GameConfig.hpp"
#include "engine/text/BitmapFonts.hpp"
#include "platform/text/FontLibrary.hpp"
#include "play/shop/ShoppingTest.hpp"
#include "shell/accounts/LoginManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/sound/SoundModelLocator.hpp"
#include "ui/style/FontManager.hpp"
#include "windows/settings/LanguageItem.hpp"
#include "windows/settings/SettingRow.hpp"

namespace ruvid::test {
namespace {

class SettingsTest : public ShoppingTest {
protected:
    // The setting is written before the game starts, and the settings window is already open on
    // return.
    void startAsDeveloper(const PreparedSave& save = {}) {
        setSetting("ShowLog", "1");
        start(save);
        openSettings();
    }

    // Rows are counted from the top: 0 is music, 1 is sound and 2, for developers, is the
    // language. A missing row throws from at() instead of tapping something else.
    static void tapRow(int index) { tap(get<Button>({}, findAll<windows::SettingRow>().at(index))); }

    static void openLanguages() {
        tapRow(2);
        waitForWindow(DIALOG_SETTING_LANG);
    }

    // Returns an empty string when no row is selected, which matches no language and so fails a
    // comparison.
    static std::string selectedLanguage() {
        for (auto* row : findAll<windows::LanguageItem>())
            if (row->isSelected())
                return row->data().flag;
        return {};
    }
};

TEST_F(SettingsTest, MusicAndSoundAreSwitchedApartAndRemembered) {
    start({});
    openSettings();
    EXPECT_TRUE(shows("ID:" + shell::LoginManager::identity().deviceUdid));
    EXPECT_FALSE(mentions("Language"));
    EXPECT_FALSE(shows("gm"));
    tapRow(0);
    EXPECT_THAT(labels(), testing::IsSupersetOf({"Music (off)", "Turn on", "Sound (on)", "Turn off"}));

    restart();
    EXPECT_FALSE(SoundModelLocator::instance().musicOn());
    EXPECT_TRUE(SoundModelLocator::instance().soundOn());
    openSettings();
    // Both rows are tapped, which turns music back on and sound off. The two restarts thus see
    // opposite states, and a setting stored under the other's name would show.
    tapRow(0);
    tapRow(1);

    restart();
    EXPECT_TRUE(SoundModelLocator::instance().musicOn());
    EXPECT_FALSE(SoundModelLocator::instance().soundOn());
}

TEST_F(SettingsTest, AChosenLanguageHoldsForTheRun) {
    setLanguage("zh_CN");
    startAsDeveloper();
    openLanguages();
    EXPECT_EQ(selectedLanguage(), "zh_CN");
    // Choosing the language already in use must leave the list open. A real change returns to the
    // settings window, as the loop below expects.
    tapText("简体中文");
    advance(0.5s);
    EXPECT_EQ(WindowManager::currentWindow(), DIALOG_SETTING_LANG);

    // Each name is tapped in the list, and the row must then be written in the language just
    // chosen. English comes twice, so the way back from Chinese is covered as well.
    for (const auto& [name, row] : {std::pair{"English", "Language (English)"},
                                    {"繁體中文", "語言 (繁體中文)"},
                                    {"English", "Language (English)"}}) {
        tapText(name);
        waitForWindow(DIALOG_SETTING);
        EXPECT_TRUE(shows(row));
        openLanguages();
    }

    // The last choice was English, yet the restarted game shows Simplified Chinese again, the
    // language set before the first start.
    restart();
    openSettings();
    EXPECT_TRUE(shows("语言 (简体中文)"));
}

TEST_F(SettingsTest, EachChineseLanguageGetsItsOwnFormsOfTheCharacters) {
    // Traditional Chinese puts its full stop in the middle of the square, Simplified Chinese puts it low.
    const auto fullStopTop = [] {
        // A smaller offset.y means a higher glyph, so the Traditional full stop has to give a
        // lower number than the Simplified one.
        return engine::BitmapFonts::instance()
            .find(FontManager::FONT_NAME_BLACK30_GLOW)
            ->find(U'。')
            ->offset.y;
    };
    // The two fonts draw the speech radical of 說 differently.
    const auto outlineGlyph = [] {
        // The same family name is asked for under both languages, so a different glyph index shows
        // that another face has answered.
        const platform::FontFace* face = platform::FontLibrary::instance().faceFor("SimHei", false, U'說');
        return face->shape(U"說", false).at(0).index;
    };
    setLanguage("zh_CN");
    startAsDeveloper();
    // Both reference values are taken while the game still runs in zh_CN. Measured after a switch,
    // they would turn the comparisons below around.
    const double simplifiedTop = fullStopTop();
    const std::uint32_t simplifiedGlyph = outlineGlyph();

    // Each language is visited twice, so glyphs kept from the previous language would show up on
    // the second round.
    for (const auto& [name, isTraditional] :
         {std::pair{"繁體中文", true}, {"简体中文", false}, {"繁體中文", true}, {"简体中文", false}}) {
        openLanguages();
        tapText(name);
        waitForWindow(DIALOG_SETTING);
        EXPECT_EQ(fullStopTop() < simplifiedTop, isTraditional) << name;
        EXPECT_EQ(outlineGlyph() != simplifiedGlyph, isTraditional) << name;
    }
}

TEST_F(SettingsTest, ALanguageThatFailsToLoadLeavesTheOldOne) {
    allowMissing("zh_CN/config/lang.xml");
    // The file is removed before the game starts, so choosing this language later has nothing to
    // load.
    std::filesystem::remove(ownMedia() / "zh_CN/config/lang.xml");
    startAsDeveloper();
    openLanguages();
    tapText("简体中文");
    advance(1s);
    EXPECT_EQ(config::GameConfig::instance().newLanguage, "en_US");
    EXPECT_EQ(selectedLanguage(), "en_US");

    // Another language can still be chosen, so the failed load must not leave the list stuck.
    tapText("繁體中文");
    waitForWindow(DIALOG_SETTING);
}

TEST_F(SettingsTest, TheDevelopersButtonsChangeTheWallet) {
    startAsDeveloper({.cash = 5000});
    tapText("add money");
    EXPECT_EQ(cash(), BigDecimal("1E+100"));
    EXPECT_EQ(superCash(), BigDecimal("1E+40"));
    tapText("clear money");
    tapText("gm");
    waitForWindow(DIALOG_SETTING_GM);

    // Every row builds on the wallet that the one before left, so the order matters. The cleared
    // wallet goes to 1000 at the first step, and the third takes 1000 to 1,000,000. Each button
    // must leave the other currency alone.
    const std::tuple<const char*, int, int> steps[]{
        {"现金 *= 1k", 1000, 0}, {"超级现金 + 1K", 1000, 1000}, {"现金 *= 1k", 1'000'000, 1000},
        {"现金 = 0", 0, 1000},   {"超级现金 = 0", 0, 0},
    };
    for (const auto& [button, cashAfter, superCashAfter] : steps) {
        tapText(button);
        EXPECT_EQ(cash(), cashAfter) << button;
        EXPECT_EQ(superCash(), superCashAfter) << button;
    }
}

TEST_F(SettingsTest, ADownloadBringsBackTheMinesThatWereUploaded) {
    standIn();
    startAsDeveloper({.level = 7});
    tapText("uploading");
    advance(0.5s);
    // The level is changed after the upload, so the 7 at the end can only come from the download.
    world().elevatorLevel = 9;
    tapText("download");
    advance(0.5s);
    EXPECT_EQ(world().elevatorLevel, 7);
}

} // namespace
} // namespace ruvid::test
