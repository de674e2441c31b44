#include "driver/GameTest.hpp"
#include "engine/display/SlicedImage.hpp"
#include "net/servers/ServiceModelLocator.hpp"
#include "net/update/VersionManager.hpp"
#include "platform/files/Directories.hpp"
#include "shell/boot/LoadingProgressBar.hpp"
#include "ui/navigation/ScreenManager.hpp"

namespace ruvid::test {

namespace paths = standin::paths;

namespace {

const std::string layoutFile = "media/en_US/config/field/field1.xml";
constexpr Color updatedRock = 0x123456;

class OnlineStartTest : public GameTest {
protected:
    OnlineStartTest() { standIn(); }

    /// An update that paints the first block of rock, and brings one more file.
    void offerUpdate() {
        std::string layout = contentOf(platform::Directories::instance().application / layoutFile);
        // The text `color="0x` has 9 characters, so the offset lands on the first colour digit.
        // Six digits replace six ("123456" here), which leaves the rest of the layout in place.
        layout.replace(layout.find("color=\"0x") + 9, 6, fmt::format("{:06X}", updatedRock));
        standIn().offerUpdate({{layoutFile, layout}, {"media/notes.txt", "Dig on!"}});
    }

    static bool usesUpdate() {
        // The shipped layout does not have this colour, and the update paints a single block with
        // it, so the count is 0 before the update and 1 after it.
        return std::ranges::count(world().fieldList, updatedRock, &model::FieldRow::color) == 1;
    }

    int visitsTo(std::string_view pathEnd) {
        // Compares the end of the path, so callers can leave out the folders in front of a file
        // name.
        return std::ranges::count_if(standIn().visits(),
                                     [&](const auto& visit) { return visit.path.ends_with(pathEnd); });
    }

    /// Unlike `runUntil`, it does not wait for an answer that is being held.
    static void playUntil(const std::function<bool()>& done) {
        waitUntil([&] {
            // The simulated clock moves a millisecond a poll until it reaches one second and then
            // stands still, however long the real wait lasts.
            if (clock().monotonic() < 1s)
                LoopTest::advance(1ms);
            return done();
        });
    }

    static void waitForMessage(std::string_view key) {
        // Looks for the bar first, so the text counts only while the loading screen is up.
        runUntil([&] { return find<shell::LoadingProgressBar>() && shows(text(key)); });
    }

    static double progress() {
        // The first sliced image below the bar is the part that grows; its width over the full
        // width gives a share from 0 to 1. Another image placed before it would break this.
        return findAll<SlicedImage>(&get<shell::LoadingProgressBar>()).at(0)->width() /
               shell::LoadingProgressBar::barWidth;
    }
};

TEST_F(OnlineStartTest, FetchesTheListReportsTheStartAndSignsIn) {
    standIn().setListValue("rechargeType", "3");
    standIn().setListValue("autoLoginOfften", "0");
    start();

    const auto& list = net::ServiceModelLocator::instance();
    EXPECT_EQ(list.serverList.size(), 1);
    EXPECT_EQ(list.rechargeType, 3);
    EXPECT_TRUE(list.isQuickLogin);
    EXPECT_FALSE(list.isAutoLogin);
    EXPECT_EQ(visitsTo("client.starts.php"), 1);
    EXPECT_EQ(visitsTo(paths::messages), 1);
    EXPECT_EQ(visitsTo("1.1.2.xml"), 0) << "Resource version 0 asks for no update";
}

TEST_F(OnlineStartTest, OpensTheMineWhateverTheServersSay) {
    standIn().script(paths::serverList, {}); // The check that it can be reached.
    // Scripted answers are used in turn: the one above goes to the check, this page to the fetch
    // that follows, and a page that is no list must leave the list empty.
    standIn().script(paths::serverList, {.body = "<html><body>Welcome to our Wi-Fi</body></html>"});
    standIn().script(paths::messages, {.status = 503});
    start();
    EXPECT_TRUE(net::ServiceModelLocator::instance().serverList.empty());
    EXPECT_EQ(visitsTo("client.starts.php"), 0);

    setSetting("servicePath", "http://127.0.0.1:1/ostrel/service.xml");
    // Nothing is checked after this, as it is enough that the restart gets through.
    restart();
}

TEST_F(OnlineStartTest, DownloadsAnUpdateWithProgressAndUsesItFromThenOn) {
    offerUpdate();
    standIn().script(paths::resources + "media/notes.txt", {.held = true});
    launch();
    // The request for the second file shows that the download is under way, and the held answer
    // keeps the bar from filling up.
    playUntil([&] { return visitsTo("notes.txt") == 1 && progress() > 0.3; });
    EXPECT_LT(progress(), 1);
    EXPECT_TRUE(shows(text("system.tipUpdate")));
    EXPECT_FALSE(ScreenManager::currentScreen());
    screenshot("boot-updating");

    standIn().release();
    waitForMine();
    EXPECT_TRUE(usesUpdate());

    restart();
    EXPECT_TRUE(usesUpdate());
    // Still one visit after the restart, so the updated layout came from what was kept and was not
    // fetched anew.
    EXPECT_EQ(visitsTo("field1.xml"), 1);
}

TEST_F(OnlineStartTest, AFailedUpdateWaitsForThePlayerToTryAgain) {
    offerUpdate();
    standIn().script(paths::resources + layoutFile, {.cutAfter = 20});
    launch();
    waitForMessage("system.tipUpdateError");
    // A whole minute passes without a tap: the game must neither retry by itself nor open the mine
    // without the update.
    advance(1min);
    EXPECT_FALSE(ScreenManager::currentScreen());
    screenshot("boot-failed");

    auto& updater = net::VersionManager::instance();
    // The next attempt finds no room and has to say so with a message of its own.
    updater.freeSpace = [] { return 0; };
    tap("retryButton");
    waitForMessage("system.tipUpdateError2");

    updater.freeSpace = [] { return 1 << 30; };
    tap("retryButton");
    // The button goes with the tap, so the player cannot ask twice for the same attempt.
    EXPECT_EQ(find("retryButton"), nullptr);
    waitForMine();
    EXPECT_TRUE(usesUpdate());
}

TEST_F(OnlineStartTest, AVersionUnderReviewIsSentToTheReviewServer) {
    standIn().serve(paths::serverList, [](auto&) {
        return R"(<service><iosStates>
                    <state checkServerUrl="http://review.invalid" checkVersion="1.1.2" isCheck="1"/>
                  </iosStates></service>)";
    });
    // A server chosen before must be dropped, or its number would go along with the review
    // server's address.
    LoginModelLocator::instance().userServerId = "31";
    start();

    EXPECT_EQ(LoginModelLocator::instance().userServer, "http://review.invalid");
    EXPECT_EQ(LoginModelLocator::instance().userServerId, "");
    EXPECT_FALSE(net::ServiceModelLocator::instance().isQuickLogin);
}

TEST_F(OnlineStartTest, OffersANewerVersionOnlyWhenTheUpdateIsOptional) {
    standIn().setListValue("version", "1.2.0");
    standIn().setListValue("updateInfo", "A new seam has been found!");
    standIn().setListValue("updateUrl", "https://example.org/ruvid");
    // The list does not yet set forceUpdate to "0", so the newer version is not offered.
    start({});
    EXPECT_FALSE(shows("A new seam has been found!"));

    standIn().setListValue("forceUpdate", "0");
    restart();
    ASSERT_TRUE(shows("A new seam has been found!"));
    tapText(text("common.confirm"));
    EXPECT_THAT(browsed(), testing::ElementsAre("https://example.org/ruvid"));
    EXPECT_TRUE(hasExited());
}

TEST_F(OnlineStartTest, WithoutABrowserTheUpdatePromptSaysSoAndTheGameGoesOn) {
    standIn().setListValue("version", "1.2.0");
    standIn().setListValue("forceUpdate", "0");
    standIn().setListValue("updateInfo", "A new seam has been found!");
    standIn().setListValue("updateUrl", "https://example.org/ruvid");
    start({});
    removeBrowser();
    ASSERT_TRUE(shows("A new seam has been found!"));
    tapText(text("common.confirm"));

    ASSERT_TRUE(shows(text("system.noBrowser")));
    screenshot("update-without-browser");
    EXPECT_THAT(browsed(), testing::IsEmpty());
    EXPECT_FALSE(hasExited());
    // The same button now merely closes the notice; confirming the prompt itself would have quit
    // the game had a browser opened.
    tapText(text("common.confirm"));
    EXPECT_FALSE(shows(text("system.noBrowser")));
    EXPECT_FALSE(hasExited());
}

} // namespace

} // namespace ruvid::test
