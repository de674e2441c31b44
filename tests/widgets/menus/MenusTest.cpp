/*
 * Drives the top menu, the bottom menu and the selector on a bare canvas and reads back their
 * labels, pictures and callbacks. The tests change the shared model or dispatch a command, let
 * time pass where a display needs it, and then look at what the player would see. The fixture
 * loads the player's data before a test adds its menu, so a menu starts on a filled model.
 */
#include "config/tables/MetadataManager.hpp"
#include "framework/events/NResponder.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/shop/ItemModelLocator.hpp"
#include "protocol/tables/PsCfgMetadataLibrary.hpp"
#include "ui/controls/GButton.hpp"
#include "ui/fixtures/UiTest.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/windows/Window.hpp"
#include "widgets/FlyMoneyEffect.hpp"
#include "widgets/WindowInputs.hpp"
#include "widgets/menus/BoostedPanel.hpp"
#include "widgets/menus/BottomMenuUI.hpp"
#include "widgets/menus/SelectItem.hpp"
#include "widgets/menus/TopMenuUI.hpp"

namespace ruvid::widgets {

using config::TutorialHint;
using model::BoostScope;
using testing::ElementsAre;

namespace {

// Takes the place of the income window, so that a test can read the data a tap passed to it.
struct Breakdown : Window, Receives<IncomeIncreaseData> {};

class MenusTest : public test::UiTest {
protected:
    MenusTest() {
        world.loadPlayerData();
        world.initData();
        WindowManager::registWindow<Breakdown>(WindowType::WINDOW_INCOME_INCREASE, {.hasModal = false});
    }

    // Picks the first boost of the given scope in the item table, adds one to the bag and uses it
    // up at once. The second that follows gives the panels time to redraw.
    static void useBoost(BoostScope scope) {
        const auto& items = config::MetadataManager::instance().metadata().propList;
        const auto& boost = *std::ranges::find_if(items, [&](const auto& item) {
            return item.funcType() == protocol::PePropType::PT_BOOST &&
                   ItemModelLocator::scopeOf(item) == scope;
        });
        ItemModelLocator::instance().addItem(boost, 1);
        ItemModelLocator::instance().useItem(boost);
        advance(1s);
    }

    // The two panels are told apart only by their order in the top menu: income first, cash
    // second. Both need a TopMenuUI on the stage.
    static BoostedPanel& incomePanel() { return *findAll<BoostedPanel>().at(0); }
    static BoostedPanel& cashPanel() { return *findAll<BoostedPanel>().at(1); }

    GameWorldModelLocator& world = GameWorldModelLocator::instance();
    Sprite& canvas = addCanvas();
};

TEST_F(MenusTest, TheTopMenuFollowsTheWalletAndKeepsTheStoredIncomeCurrent) {
    auto& menu = canvas.add<TopMenuUI>();
    EXPECT_THAT(labels(&menu), ElementsAre("0/S", "0", "0"));

    world.ruvidManagerId = {1};
    world.elevatorManagerId = 2;
    world.haulerManagerId = 3;
    LoginModelLocator::instance().credit(Currency::Gold, 12345);
    LoginModelLocator::instance().credit(Currency::Money, 260);
    EXPECT_THAT(labels(&menu), ElementsAre(testing::Ne("0/S"), "12.3K", "260"));
    // The stored income must have followed the three managers, without the test setting it itself.
    EXPECT_EQ(world.idleCashIps, world.getDPI());
}

TEST_F(MenusTest, BoostsShowTheirMultiplierAndTheFirstOfThemToEnd) {
    canvas.add<TopMenuUI>();
    tap(cashPanel());
    EXPECT_FALSE(WindowManager::currentWindow());

    useBoost(BoostScope::Online);
    // An online boost shows on the cash panel and has no end, while the income panel keeps its
    // single label.
    EXPECT_THAT(labels(&cashPanel()), ElementsAre("0", testing::StartsWith("x"), "∞"));
    EXPECT_THAT(labels(&incomePanel()), ElementsAre("0/S"));

    useBoost(BoostScope::Timed);
    // Two boosts now run on the income panel, and the label is to show the one that ends first.
    // The ad boost has 90 s, less the second that passes: 89 s, or 1m 29s.
    world.setAdBoost(world.curMinefiedld, StringUtils::getUtcTimes(), 90);
    advance(1s);
    EXPECT_THAT(labels(&incomePanel()).at(2), testing::MatchesRegex("1m (29|30)s *"));
    screenshot("top-menu");

    tap(incomePanel());
    EXPECT_FALSE(get<Breakdown>().vars().isOnline);
}

TEST_F(MenusTest, CoinsFlyIntoTheirCounterAndLeaveItsIconAsItWas) {
    canvas.add<TopMenuUI>();
    // Taken as a copy before any coin flies, because the icon's own bounds change while it swells.
    const Rect icon = cashPanel().icon().bounds();
    const auto coinsInFlight = [] { return findAll<Image>(&get<FlyMoneyEffect>()).size(); };

    NResponder::dispatch(ApplicationCMD::GET_MONEY_EFFECT, Currency::Gold);
    EXPECT_EQ(coinsInFlight(), 20);
    advance(1.5s);
    EXPECT_GT(cashPanel().icon().width(), icon.width);
    // The second effect starts while the icon is still enlarged by the first. Taking that size for
    // the normal one would leave the icon too big at the end.
    NResponder::dispatch(ApplicationCMD::GET_MONEY_EFFECT, Currency::Money);
    advance(0.6s);
    EXPECT_EQ(coinsInFlight(), 0);
    EXPECT_EQ(cashPanel().icon().bounds(), icon);
}

TEST_F(MenusTest, AHintShowsOnceHoweverOftenItIsAskedForAndGoesWithATap) {
    WindowManager::registWindow<Window>(WindowType::DIALOG_AD_SPEEDUP, {.hasModal = false});
    auto& menu = canvas.addAt<BottomMenuUI>({0, 1920 - BottomMenuUI::barHeight});
    const auto pictures = [&] { return findAll<Image>(&menu).size(); };
    // The menu's own pictures are counted once it has settled, so that the later difference comes
    // from the hint alone.
    frames();
    const auto plain = pictures();

    // The first round shows that a repeated request adds no second hint, the second that a
    // dismissed hint can come back.
    for (int round = 0; round < 2; ++round) {
        NResponder::dispatch(ApplicationCMD::TUTORIALNEXT, TutorialHint::Ad);
        NResponder::dispatch(ApplicationCMD::TUTORIALNEXT, TutorialHint::Ad);
        EXPECT_EQ(pictures(), plain + 2) << "An arrow and a frame";
        tap("promoteBtn");
        EXPECT_EQ(pictures(), plain);
    }
    EXPECT_TRUE(WindowManager::isOpen(WindowType::DIALOG_AD_SPEEDUP));
}

TEST_F(MenusTest, TheBoostButtonCountsTheAdBoostDown) {
    canvas.add<BottomMenuUI>();
    const auto& button = get<GButton>("promoteBtn");
    world.setAdBoost(world.curMinefiedld, StringUtils::getUtcTimes(), 150);
    advance(2s);
    // After 2 of the 150 seconds 148 are left, or 2m 28s.
    EXPECT_THAT(button.label(), testing::StartsWith("2m"));
    advance(2min);
    EXPECT_EQ(button.label(), LocaleManager::getString("system.promoteBtn.@text"));
}

TEST_F(MenusTest, TheSelectorKeepsItsChoiceThroughAPlainInit) {
    auto& selector = canvas.add<SelectItem>();
    std::vector<int> reported;
    // Set before the first init, since init itself reports a choice.
    selector.callBack = [&](int index) { reported.push_back(index); };

    selector.init();
    tap(selector.localToGlobal({340, 30}));
    selector.init();
    selector.init(1);
    tap(selector.localToGlobal({180, 30}));
    // In order: a plain init reports 0, the tap 3, the next plain init 3 again, init(1) reports 1
    // and the last tap 2. A report thus comes even when the choice has not changed.
    EXPECT_THAT(reported, ElementsAre(0, 3, 3, 1, 2));
}

} // namespace

} // namespace ruvid::widgets
