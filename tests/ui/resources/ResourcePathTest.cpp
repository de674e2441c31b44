#include "ui/resources/ResourcePath.hpp"

#include "config/GameConfig.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/Settings.hpp"
#include "ui/fixtures/ResourceTest.hpp"

#include <pugixml.hpp>

namespace ruvid::test {
namespace {

using namespace testing;
using platform::PlatformCode;

class ResourcePathTest : public ResourceTest {
protected:
    static config::GameConfig& config() { return config::GameConfig::instance(); }
    static void runOn(PlatformCode platform) { platform::Device::instance().setPlatform(platform); }

    static void configure() {
        const auto xml = ui::parseXml(asBytes(R"(<config><resVersion>1.0.0</resVersion>
            <soundPath url="media/{LANG}/{0}.mp3" version="0"/>
            <atfPath url="media/{lang}/{quality}/{platform}/">
              <font url="a.atf,b.atf" version="1"/><itemImage url="{0}.atf" version="1"/>
            </atfPath></config>)"));
        ResourcePath::initialize(xml->document_element());
    }
};

TEST_F(ResourcePathTest, EachPlatformHasItsFolderAndOnlyADesktopAVersion) {
    configure();
    EXPECT_EQ(ResourcePath::getItemPath(12), "media/en_US/atf-h/pc/12.atf?version=1.0.0");
    EXPECT_EQ(ResourcePath::getSoundPath("click"), "media/en_US/click.mp3");
    runOn(PlatformCode::Ios);
    EXPECT_EQ(ResourcePath::getItemPath(12), "media/en_US/atf-h/ios/12.atf");
    runOn(PlatformCode::Android);
    EXPECT_EQ(ResourcePath::getItemPath(12), "media/en_US/atf-h/andriod/12.atf");
    config().jpegXRMode = false;
    EXPECT_EQ(ResourcePath::getItemPath(12), "media/en_US/atf-h/andriod2/12.atf");

    EXPECT_EQ(ResourcePath::getConsumeConfigPath("x"), "");
    EXPECT_THROW(ResourcePath::getSkillRes(1), std::out_of_range);
}

TEST_F(ResourcePathTest, OnlyTextsAndNewSetsFollowTheChosenLanguage) {
    config().newLanguage = "th_TH";
    EXPECT_THAT(ResourcePath::getLangPath(), StartsWith("media/th_TH/config/lang.xml"));
    configure();
    EXPECT_THAT(ResourcePath::getFontDictionary(), ElementsAre(HasSubstr("en_US"), HasSubstr("b.atf")));
    config().newLanguage = "zh_CN";
    EXPECT_THAT(ResourcePath::getNewFontDictionary(), ElementsAre(StartsWith("media/zh_CN/atf-h/pc/a.atf")));
}

TEST_F(ResourcePathTest, StampsAndDownloadedCopiesChangeTheAddress) {
    const std::string root = scratch() / "";
    writeScratch("media/en_US/atf-h/pc/Md5List.xml",
                 R"(<list><path url="media/en_US/atf-h/pc/1.atf" md5="abc"/></list>)");
    platform::Settings::instance().set("resRoot", root);
    configure();
    waitForTransfers();
    ResourcePath::setSubstituteMap({{"media/en_US/atf-h/pc/2.atf", "download/2.atf"}});

    EXPECT_EQ(ResourcePath::getItemPath(1), root + "media/en_US/atf-h/pc/1.atf?version=abc");
    EXPECT_EQ(ResourcePath::getItemPath(2), root + "download/2.atf?version=1.0.0");
}

TEST_F(ResourcePathTest, StampsComeFromADigestListUpToItsLargestLengthAndNotFromALongerOne) {
    const std::string root = scratch() / "";
    platform::Settings::instance().set("resRoot", root);
    for (const std::size_t length : {ui::largestDigestList, ui::largestDigestList + 1}) {
        std::string list = R"(<list><path url="media/en_US/atf-h/pc/1.atf" md5="abc"/>)";
        list.resize(length - std::string_view("</list>").size(), ' ');
        writeScratch("media/en_US/atf-h/pc/Md5List.xml", list + "</list>");
        configure();
        waitForTransfers();
        EXPECT_EQ(ResourcePath::getItemPath(1), root + "media/en_US/atf-h/pc/1.atf?version=" +
                                                    (length == ui::largestDigestList ? "abc" : "1.0.0"))
            << length;
    }
}

} // namespace
} // namespace ruvid::test
