/*
 * Checks how the wallet counts its two currencies and how its account data survives restarts,
 * crashes and older records. Tests change the live wallet, end the process in some way, then
 * compare the new wallet with the raw record in the key-value store. Passwords take a separate
 * path and must not show up in that record.
 */
#include "model/fixtures/ModelTest.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/storage/KeyValueStores.hpp"

namespace ruvid::model {
namespace {

using namespace testing;
using platform::KeyValueStores;

class WalletTest : public test::ModelTest {
protected:
    static platform::StoreData stored() { return KeyValueStores::instance().read("loginInfo"); }
};

TEST_F(WalletTest, SuperCashIsExactWhileCashKeepsFourDigits) {
    for (const Currency currency : {Currency::Gold, Currency::Money}) {
        wallet().setBalance(currency, 100'000);
        wallet().credit(currency, 260);
        EXPECT_TRUE(wallet().charge(currency, 1));
        EXPECT_FALSE(wallet().charge(currency, 200'000));
    }
    // Gold is cut to four digits after each step: 100,260 becomes 100,200, and 100,199 becomes
    // 100,100. Money stays exact at 100,259. The charge of 200,000 is refused and takes nothing.
    EXPECT_EQ(*wallet().goldValue, 100'100);
    EXPECT_EQ(*wallet().moneyValue, 100'259);
}

TEST_F(WalletTest, AmountsAreStoredAsDoublesUntilTheyOutgrowThem) {
    // The last amount is beyond the range of a double, about 1.8E+308, so its decimal text is
    // stored instead.
    for (const auto& [amount, text] : {std::pair("1234.5", "1234.5"),
                                       {"1.000E+5", "100000"},
                                       {"1E+21", "1e+21"},
                                       {"1.234E+400", "1.234E+400"}}) {
        wallet().setBalance(Currency::Gold, BigDecimal(amount));
        crashAfterThisTurn();
        EXPECT_EQ(stored().text("goldValue"), text);
        EXPECT_EQ(*wallet().goldValue, BigDecimal(amount));
    }
}

TEST_F(WalletTest, TheServerListHasTheLatestFirstAndNothingTwice) {
    wallet().serverArr = {"12", "7", "A"};
    wallet().userServer = "A";
    wallet().userServerId = "7";
    wallet().addServer();
    wallet().userServerId = "";
    wallet().addServer();
    wallet().isFirstAD = true;
    quitAndReturn();
    // The first call moves "7" to the front. The second finds no id and uses the server's name
    // "A". Neither leaves its old entry behind.
    EXPECT_THAT(wallet().serverArr, ElementsAre("A", "7", "12"));
    EXPECT_TRUE(wallet().isFirstAD);
    EXPECT_FALSE(wallet().localUserID);
}

TEST_F(WalletTest, AnOlderRecordLoadsAndItsPasswordLeavesTheSave) {
    platform::StoreData older;
    older.setText("userPassword", "hunter2");
    older.setText("isFirstBuy", "true");
    older.setText("servers", "[broken");
    // Creates the wallet before the older record is written, so that loadModel reads the record
    // into an existing wallet.
    wallet();
    KeyValueStores::instance().write("loginInfo", older);
    SystemManager::loadModel(wallet());
    wallet().quickUserPassword = "guest";
    quitAndReturn();

    EXPECT_EQ(wallet().userPassword, "hunter2");
    EXPECT_EQ(wallet().quickUserPassword, "guest");
    // Both passwords came back after the restart although the record no longer holds them, so they
    // are kept elsewhere.
    EXPECT_FALSE(stored().contains("userPassword") || stored().contains("quickUserPassword"));
    // The text "true" does not load as a true value, and the broken list of servers loads as an
    // empty one.
    EXPECT_FALSE(wallet().isFirstBuy);
    EXPECT_THAT(wallet().serverArr, IsEmpty());
}

TEST_F(WalletTest, APasswordThatCannotBeStoredOutlastsTheBackground) {
    play();
    // A file in the place of the folder makes storing the password fail.
    writeScratch(storage() / "credentials", "a file where the folder belongs");
    std::vector<std::string> problems;
    auto& reported = platform::Diagnostics::instance().problemReported;
    // Removes the listeners already connected, so that the expected problem reaches just the one
    // below.
    reported.clear();
    reported.connect([&](std::string_view text) { problems.emplace_back(text); });

    wallet().quickUserPassword = "guest";
    platform::Device::instance().deactivate();
    platform::Device::instance().activate();
    // The listener refers to the local list of problems and must not stay connected once that list
    // is gone.
    reported.clear();
    EXPECT_EQ(wallet().quickUserPassword, "guest");
    EXPECT_THAT(problems, Contains(HasSubstr("Cannot store a credential")));
}

} // namespace
} // namespace ruvid::model
