#include "framework/text/StringUtils.hpp"
#include "platform/files/Directories.hpp"
#include "ui/fixtures/ResourceTest.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LanguageManager.hpp"
#include "ui/texts/LocaleManager.hpp"

#include <pugixml.hpp>

namespace ruvid::test {
namespace {

using namespace testing;
using TextsTest = ResourceTest;

TEST_F(TextsTest, AFileIsFlattenedTwoLevelsDeepAndReplacesTheOldTexts) {
    const auto xml =
        ui::parseXml(asBytes(R"(<lang><Ore a="group"><GOLD text="old"><deep text="no"/></GOLD></Ore>
        <Ore><GOLD text="&lt;u&gt;Gold"/><TIN text=""/></Ore></lang>)"));
    LocaleManager::setLang(xml->document_element());

    EXPECT_EQ(LocaleManager::getString("Ore.@a"), "group");
    EXPECT_EQ(LocaleManager::getString("Ore.TIN.@text", true), "");
    EXPECT_EQ(LocaleManager::getString("Ore.GOLD.deep.@text"), "");
    EXPECT_EQ(LocaleManager::getString("Chat.you.@text"), "");

    const ui::Enumeration<int> ores{"Ore", {{"TIN", 1}, {"GOLD", 1}, {"LEAD", 2}}};
    EXPECT_EQ(LocaleManager::getEmumString(ores, 1), "<u>Gold");
    EXPECT_THAT([&] { LocaleManager::getEmumString(ores, 2); },
                ThrowsMessage<std::out_of_range>("unknow locale definition for key:: Ore.LEAD.@text"));
}

TEST_F(TextsTest, ASwitchTellsTheViewsOnlyOnceTheNewTextsAreIn) {
    std::vector<std::string> shown;
    LanguageManager::addCallback([&] { shown.push_back(LocaleManager::getString("Chat.system.@text")); });

    LanguageManager::setLanguage("zh_TW");
    LanguageManager::setLanguage("zh_CN");
    EXPECT_EQ(LocaleManager::getString("Chat.system.@text"), "System");
    waitForTransfers();
    EXPECT_THAT(shown, ElementsAre("系统"));
    EXPECT_EQ(LanguageManager::getCurrentName(), "简体中文");
    EXPECT_THAT(StringUtils::secondToString(120), HasSubstr("分"));

    std::optional<bool> loaded;
    LanguageManager::setLanguage("xx_XX", [&](bool answer) { loaded = answer; });
    waitForTransfers();
    EXPECT_EQ(loaded, false);
    EXPECT_EQ(shown.size(), 1U);
    EXPECT_EQ(LocaleManager::getString("Chat.system.@text"), "系统");
    EXPECT_EQ(LanguageManager::getCurrentName(), std::nullopt);
}

TEST_F(TextsTest, AFileUpToTheLargestLengthIsReadAndALongerOneIsRefusedAsADamagedOneIs) {
    const std::string packaged = "media/en_US/config/lang.xml";
    const std::string shipped = contentOf(platform::Directories::instance().application / packaged);
    std::string changed = shipped;
    changed.replace(changed.find(R"(text="OK")"), 9, R"(text="Fine")");
    for (const std::size_t length : {LanguageManager::largestFile, LanguageManager::largestFile + 1}) {
        SCOPED_TRACE(length);
        std::string content = changed;
        content.insert(content.rfind("</lang>"), length - content.size(), ' ');
        ResourcePath::setSubstituteMap({{packaged, writeScratch("lang.xml", content)}});
        std::optional<bool> loaded;
        LanguageManager::loadLangFile([&](bool answer) { loaded = answer; });
        waitForTransfers();

        const bool taken = length <= LanguageManager::largestFile;
        EXPECT_EQ(loaded, taken);
        EXPECT_EQ(LocaleManager::getString("common.confirm.@text"), taken ? "Fine" : "OK");
        LocaleManager::setLang(ui::parseXml(asBytes(shipped))->document_element());
    }
}

} // namespace
} // namespace ruvid::test
