#include "config/GameConfig.hpp"
#include "framework/events/NResponder.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/shop/ItemModelLocator.hpp"
#include "net/senders/PaymentSender.hpp"
#include "platform/storage/KeyValueStores.hpp"
#include "platform/storage/SaveFile.hpp"
#include "sdk/SDKManager.hpp"
#include "sdk/billing/AndroidIABManager.hpp"
#include "sdk/fixtures/OnlineTest.hpp"
#include "sdk/fixtures/Phone.hpp"
#include "shell/accounts/LoginManager.hpp"
#include "shell/handlers/ReplyHandlers.hpp"

#include <thread>

namespace ruvid::test {
namespace {

using sdk::AndroidIABManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Product numbers for the order, not amounts: ordering 8103 buys "com.plovix.ruvid.2500" and
// credits 2500.
constexpr int superCash260 = 8101;
constexpr int superCash1300 = 8102;
constexpr int superCash2500 = 8103;
constexpr int starterKit = 9201;

// Counts matches that do not overlap, as the search goes on behind the last one: "aa" is found
// twice in "aaaa". The part must not be empty, or the search would not advance.
long countOf(const std::string& text, std::string_view part) {
    long count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

/// Real money, from the order to the credit: the game's own handlers, a scripted store and the stand-in
/// server.
class PurchaseTest : public OnlineTest {
protected:
    // Checked as the fixture goes, so it covers whatever the test body logged; the log belongs to
    // a base class and still exists here.
    ~PurchaseTest() override { EXPECT_THAT(log.text(), Not(HasSubstr(ScriptedStore::secret))); }

    void startOnPhone() {
        // The phone has to be in place first, because `start` already talks to its store. Tests
        // that prepare the store between the two steps call them separately.
        phone.install();
        start();
    }

    /// Up to the open store window, whose part is played here.
    void start() {
        // Handlers and listeners are connected before the login and the billing service, so
        // nothing that the start-up sets off is missed. The final `settle` lets a purchase left
        // from an earlier run be dealt with before the test goes on.
        SystemManager::initialize();
        openChannel(&shell::registerReplyHandlers);
        NResponder::add(ApplicationCMD::SC_PAYMENT_CREATE_ORDER,
                        [](const auto& product, const auto& payload) {
                            // Stands in for the player who opens the store window: the server's
                            // answer to the order leads straight to the purchase, with the payload
                            // that it brought.
                            AndroidIABManager::instance().purchaseItem(product, payload);
                        });
        note(ApplicationCMD::PAYMENT_MONEY_OK, "money");
        note(ApplicationCMD::PAYMENT_PACK_OK, "pack");
        note(ApplicationCMD::GET_MONEY_EFFECT, "effect");
        NResponder::add(ApplicationCMD::ITEM_USE, [this](config::ItemSource source) {
            announced.emplace_back(source == config::ItemSource::PackReceived ? "whole pack" : "item");
        });
        sdk::SDKManager::startUp();
        shell::LoginManager::login();
        AndroidIABManager::instance().startBillingService();
        settle();
    }

    // The words go into one list, so a test can check the order of events of different kinds.
    void note(const auto& event, const char* word) {
        NResponder::add(event, [this, word] { announced.emplace_back(word); });
    }

    static void order(int product) {
        // Merely sends the order and returns; tests that interrupt a purchase use this, while
        // `buy` plays it to the end.
        net::PaymentSender::send_CsPaymentCreateOrder(protocol::PeSocialProvider::GOOGLE_IAB, product);
    }

    static void buy(int product) {
        order(product);
        settle();
    }

    /// How often the game server has been told that the store's order is delivered.
    [[nodiscard]] auto deliveriesOf(const std::string& storeOrder) const {
        // The order number closes the message, so a body ending in "GPA.10" does not count for
        // "GPA.1".
        return std::ranges::count_if(visitsTo(standin::paths::messages),
                                     [&](const auto& visit) { return visit.body.ends_with(storeOrder); });
    }

    static double superCash() { return LoginModelLocator::instance().moneyValue->toNumber(); }

    /// Buys a pack of 260 whose consumption the store never reports, and while it is under way has the store
    /// list what was paid before again: a refusal then can be either consumption's.
    void buyWhileTheStoreListsWhatWasPaid() {
        // Without listeners the store still consumes the pack, but the game does not hear of it,
        // so that consumption stays open while the listing is emitted. `paid` must be filled
        // beforehand, or the listing names nothing.
        Phone::store().consumeSucceeded.clear();
        buy(superCash260);
        Phone::store().inventoryLoaded.emit(paid);
        settle();
    }

    /// Plays a turn at a time, and ends the process as soon as `reached` holds: what is under way is lost.
    /// The log that it is given begins with this call.
    void crashOnceReached(const std::function<bool(const std::string& log)>& reached) {
        // Remembers how many lines exist already, so a message from the start-up cannot meet the
        // condition.
        const auto logged = std::ssize(log.lines());
        for (int turn = 0;; ++turn) {
            // The limit keeps a step that is not reached from hanging the test. A failed ASSERT
            // leaves this method alone, before the restart, and the caller goes on.
            ASSERT_LT(turn, 10000) << "The purchase stopped short of the step";
            // Copied before the condition is tested and kept once the store has consumed the
            // purchase, so tests can list it again when `held` is empty.
            if (!phone.account.held.empty())
                paid = phone.account.held;
            // Tested before the turn, so the process ends at the step itself and not one turn
            // later.
            if (reached(StringUtil::join(std::vector(log.lines().begin() + logged, log.lines().end()), "\n")))
                break;
            loop().turn();
            // The stand-in answers from a thread of its own.
            std::this_thread::sleep_for(100us);
        }
        restartProcess();
    }

    /// Buys a pack of 2500 that the store then holds, since the game server fails to verify its receipt.
    void buyWhileTheServerFailsToVerify() {
        // Answers are used in turn: the first lets the order through, the second meets the
        // verification. Without a good verification nothing is consumed, and the store keeps
        // holding the pack.
        standIn().script(standin::paths::messages, {});
        standIn().script(standin::paths::messages, {.status = 503, .body = ""});
        buy(superCash2500);
    }

    /// As an earlier version noted packs of 2500, by their order numbers alone.
    static void noteByNumbersAlone(std::initializer_list<const char*> storeOrders) {
        platform::StoreData noted;
        for (const char* storeOrder : storeOrders)
            noted.setText(storeOrder, "com.plovix.ruvid.2500");
        platform::KeyValueStores::instance().write("consuming", std::move(noted));
        // The tokens are emptied too, so the order number is all that can tie a note to a
        // purchase.
        platform::KeyValueStores::instance().write("purchaseTokens", {});
        // Written to the save at once, because the tests restart the process next and would lose
        // it otherwise.
        platform::SaveFile::instance().commit();
    }

    /// Orders a pack of 2500 and ends the process once the store has been asked to consume it. Then starts
    /// again, where the listing that follows the consumption overtakes its report, and `meanwhile` comes
    /// between the two.
    void startAgainOnAListingThatOvertakesTheReport(const std::function<void()>& meanwhile) {
        startOnPhone();
        order(superCash2500);
        // The process ends when the consumption has been asked for but not yet carried out, hence
        // the one purchase still held below.
        crashOnceReached(
            [](const auto& logged) { return countOf(logged, "Waiting for consume response...") > 0; });
        ASSERT_THAT(phone.account.held, SizeIs(1));

        phone.install();
        // Connected after the install and before the start, so this listener comes ahead of the
        // game's own: the game sees the empty listing first and the report second.
        Phone::store().consumeSucceeded.connect([meanwhile] {
            Phone::store().inventoryLoaded.emit({});
            meanwhile();
        });
        start();
    }

    /// Starts again on a listing that still names what was paid, which the store refuses to consume again.
    [[nodiscard]] bool startOnAStaleListing() {
        // The refusal in the log proves that the game did try the stale entry; callers assert it,
        // as the test would otherwise show nothing.
        restartProcess();
        phone.account.stale = paid;
        startOnPhone();
        return mentions("Consume spell failed:8/Item not owned");
    }

    /// Then once more, on a listing that names only what the store holds.
    void startOnAFreshListing() {
        // With the stale entry gone, a purchase that is noted but no longer listed can be told to
        // be consumed, and the game has to settle it now.
        phone.account.stale.clear();
        restartProcess();
        startOnPhone();
    }

    /// As the version before wrote the orders that it had settled: without their product, and also those
    /// whose consumption the store had refused for the moment.
    static void settleAsBefore(const std::string& storeOrder) {
        platform::StoreData settled;
        settled.setText(storeOrder, "");
        platform::KeyValueStores::instance().write("consumed", std::move(settled));
        platform::SaveFile::instance().commit();
    }

    // Belongs to the test and not to the simulated process, so what the account holds outlives a
    // restart; `install` puts the phone in place for the new run.
    Phone phone;
    // What the store reported or held last, kept to be listed again after its consumption.
    platform::Billing::Purchases paid;
    std::vector<std::string> announced;
};

TEST_F(PurchaseTest, SuperCashIsCreditedReportedAndSaved) {
    startOnPhone();
    buy(superCash2500);

    EXPECT_EQ(superCash(), 2500);
    EXPECT_THAT(announced, ElementsAre("money", "effect"));
    EXPECT_THAT(phone.account.held, IsEmpty());
    EXPECT_EQ(deliveriesOf("GPA.1"), 1);
    EXPECT_THAT(Phone::analytics().events,
                ElementsAre(HasSubstr("login usid="),
                            HasSubstr(" orderID=com.plovix.ruvid.2500 token=order-1"),
                            "paymentSuccess orderID=com.plovix.ruvid.2500"));

    // No start follows, so the balance can only come from the save.
    restartProcess();
    EXPECT_EQ(superCash(), 2500);
}

TEST_F(PurchaseTest, AGiftPackFillsTheWalletAndTheBag) {
    startOnPhone();
    buy(starterKit);
    // The pack is announced as whole after its last item, when the bag already holds the contents.
    EXPECT_THAT(announced,
                ElementsAre("pack", "effect", "item", "item", "item", "item", "item", "item", "whole pack"));
    EXPECT_EQ(deliveriesOf("GPA.1"), 1);
    EXPECT_EQ(countOf(log.text(), "gift id"), 1);

    restartProcess();
    EXPECT_EQ(superCash(), 600);
    for (const auto& [item, count] : {std::pair{1102, 1}, {1103, 2}, {2102, 2}})
        EXPECT_EQ(ItemModelLocator::instance().countOf(item), count) << item;
}

TEST_F(PurchaseTest, ACancelledPurchaseGrantsNothing) {
    startOnPhone();
    Phone::store().playerCancels = true;
    buy(superCash2500);

    EXPECT_EQ(superCash(), 0);
    EXPECT_THAT(log.text(), HasSubstr("Failure purchasing 'com.plovix.ruvid.2500', reason:User canceled"));
}

TEST_F(PurchaseTest, ARefusedReceiptStaysHeld) {
    // Held before the start, so the first listing brings it up. Its receipt text is the secret,
    // which the check in the destructor then looks for in the log of a refused purchase.
    phone.account.held = {
        {"com.plovix.ruvid.25500", "GPA.9", "forged", std::string(ScriptedStore::secret), "sig"}};
    startOnPhone();

    EXPECT_THAT(log.text(), HasSubstr("Verify Receipt Error:1"));
    EXPECT_EQ(superCash(), 0);
    EXPECT_THAT(phone.account.held, SizeIs(1));
}

TEST_F(PurchaseTest, ARestartBetweenPaymentAndConsumptionCreditsExactlyOnce) {
    startOnPhone();
    standIn().script(standin::paths::messages, {});
    standIn().script(standin::paths::messages, {.status = 503, .body = ""});
    buy(superCash2500);
    ASSERT_THAT(phone.account.held, SizeIs(1));
    EXPECT_EQ(superCash(), 0);

    // The first run verifies again and credits; the second finds nothing left to do, and the
    // balance stays at 2500.
    for (int run = 0; run < 2; ++run) {
        restartProcess();
        startOnPhone();
        EXPECT_EQ(superCash(), 2500);
    }
    EXPECT_EQ(deliveriesOf("GPA.1"), 1);
}

TEST_F(PurchaseTest, ACrashWhileTheStoreConsumesCreditsExactlyOnce) {
    // Both rounds share one save and one account, so the balance goes from 2500 to 5000 and the
    // order numbers from GPA.1 to GPA.2.
    for (int bought = 1; const bool storeGotThrough : {true, false}) {
        restartProcess();
        startOnPhone();
        Phone::store().consumeSucceeded.clear();
        Phone::store().purchaseSucceeded.connect([&](auto&, const auto& purchases) { paid = purchases; });
        buy(superCash2500);
        ASSERT_THAT(phone.account.held, IsEmpty());
        // Putting the purchase back plays a consumption that did not get through; the next run
        // then has to consume it before it pays.
        if (!storeGotThrough)
            phone.account.held = paid;

        for (int run = 0; run < 2; ++run) {
            restartProcess();
            startOnPhone();
            EXPECT_EQ(superCash(), bought * 2500);
        }
        EXPECT_EQ(deliveriesOf(fmt::format("GPA.{}", bought++)), 1);
    }
}

TEST_F(PurchaseTest, AConsumptionWhoseReportDiedIsCreditedThoughTheListingStillNamesIt) {
    startOnPhone();
    Phone::store().consumeSucceeded.clear();
    Phone::store().purchaseSucceeded.connect([&](auto&, const auto& purchases) { paid = purchases; });
    buy(superCash2500);
    ASSERT_THAT(phone.account.held, IsEmpty());

    // A refusal cannot tell whether the consumption was this game's own, so the balance is checked
    // after the fresh listing has followed.
    ASSERT_TRUE(startOnAStaleListing());
    startOnAFreshListing();
    EXPECT_EQ(superCash(), 2500);
}

TEST_F(PurchaseTest, AnOrderSettledByTheVersionBeforeIsPaidOnlyByItsConsumption) {
    startOnPhone();
    Phone::store().purchaseSucceeded.connect([&](auto&, const auto& purchases) { paid = purchases; });
    standIn().script(standin::paths::messages, {});
    standIn().script(standin::paths::messages, {.status = 503, .body = ""});
    buy(superCash2500);
    ASSERT_THAT(phone.account.held, SizeIs(1));
    // The order is entered as settled while the store still holds it, so the coming consumption
    // has to pay it all the same: the balance goes from 0 to 2500.
    settleAsBefore("GPA.1");

    restartProcess();
    startOnPhone();
    EXPECT_EQ(superCash(), 2500);

    // This time the pack is paid and gone from the store, so neither the refusal nor the fresh
    // listing may add another 2500.
    settleAsBefore("GPA.1");
    ASSERT_TRUE(startOnAStaleListing());
    startOnAFreshListing();
    EXPECT_EQ(superCash(), 2500);
    EXPECT_EQ(deliveriesOf("GPA.1"), 1);
}

TEST_F(PurchaseTest, PurchasesWithoutOrderNumbersAreEachCreditedOnce) {
    // A round buys 2500 + 2500 + 1300 = 6300, and the save carries over, so the rounds end at
    // 6300, 12600 and 18900. Two equal packs show that the product alone must not decide whether a
    // purchase was paid.
    for (int bought = 1; const std::string none : {"", " ", "\t"}) {
        phone.account.orderNumbers = {none};
        restartProcess();
        startOnPhone();
        for (const int product : {superCash2500, superCash2500, superCash1300})
            buy(product);
        EXPECT_EQ(superCash(), bought * 6300) << "'" << none << "'";

        restartProcess();
        startOnPhone();
        EXPECT_EQ(superCash(), bought++ * 6300);
    }
}

TEST_F(PurchaseTest, AConsumptionReportedWithoutATokenIsCreditedOnce) {
    // With the token left out of the report, the order number is what remains to match it to a
    // note.
    phone.account.copies.consumedWithToken = false;
    for (int bought = 1; const std::string orderNumber : {"GPA.{}", ""}) {
        phone.account.orderNumbers = {orderNumber};
        restartProcess();
        startOnPhone();
        buy(superCash2500);
        // Without an order number, the report names no purchase that the game knows, and the next start
        // finds the noted one consumed.
        EXPECT_EQ(superCash(), orderNumber.empty() ? (bought - 1) * 2500 : bought * 2500);

        // In the round without an order number the balance is still 2500 after the purchase and
        // becomes 5000 in the first of these runs; the second adds nothing.
        for (int run = 0; run < 2; ++run) {
            restartProcess();
            startOnPhone();
            EXPECT_EQ(superCash(), bought * 2500) << "'" << orderNumber << "'";
        }
        ++bought;
    }
}

TEST_F(PurchaseTest,
       AReportThatNamesNothingLeavesANotedPurchaseToItsNoteThoughOneThatCannotBeNamedWasAskedFor) {
    phone.account.orderNumbers = {""};
    phone.account.copies = {.consumedWithToken = false, .receiptWithToken = false};
    phone.install();
    ScriptedStore& store = Phone::store();
    // A stepped store lists, answers and reports when the test tells it to, which fixes what is
    // still open when the report arrives.
    store.stepped = true;
    start();
    // The store takes back the purchase that cannot be named, and consumes a noted one of the same product.
    buy(superCash2500);
    store.list(ScriptedStore::Listing::Fresh);
    settle();
    store.answerConsumption(ScriptedStore::Answer::NotOwned);
    settle();
    // From here on receipts carry a token, so the second purchase can be noted where the first
    // could not.
    phone.account.copies.receiptWithToken = true;
    buy(superCash2500);
    store.list(ScriptedStore::Listing::Fresh);
    settle();
    store.answerConsumption(ScriptedStore::Answer::Consumed);
    settle();
    store.deliverReport(ScriptedStore::Report::Arrives);
    settle();
    // The report might belong to either purchase, so nothing is paid on its word.
    EXPECT_EQ(superCash(), 0);

    phone.account.stale.clear();
    // The noted purchase is found gone and paid at the next start. The balance is 2500 and not
    // 5000, as the other one was refused and not consumed.
    for (int run = 0; run < 2; ++run) {
        restartProcess();
        startOnPhone();
        EXPECT_EQ(superCash(), 2500);
    }
}

TEST_F(PurchaseTest, TheServerHearsOfTheDeliveryByTheOrderNumberThatTheListingShowedWhereTheReportLacksIt) {
    // The reports of the payment and of the consumption both lack the number, so the game has to
    // carry it over from the listing to its message to the server.
    phone.account.copies = {.reportedWithNumber = false, .consumedWithNumber = false};
    startOnPhone();
    buy(superCash2500);

    EXPECT_EQ(superCash(), 2500);
    EXPECT_EQ(deliveriesOf("GPA.1"), 1);
}

TEST_F(PurchaseTest, AnEarlierVersionsNoteByTheOrderNumberMatchesACopyThatLacksItOnceAnotherHasShownIt) {
    phone.account.copies = {.reportedWithNumber = false, .consumedWithNumber = false};
    startOnPhone();
    buyWhileTheServerFailsToVerify();
    ASSERT_THAT(phone.account.held, SizeIs(1));
    // As an earlier version noted it, about to ask the store to consume it.
    noteByNumbersAlone({"GPA.1"});

    // The note knows just "GPA.1". A listing shows that number together with the held copy, and
    // from then on note and copy count as one purchase.
    for (int run = 0; run < 2; ++run) {
        restartProcess();
        startOnPhone();
        EXPECT_EQ(superCash(), 2500);
    }
}

TEST_F(PurchaseTest, AReportOfAPurchasePaidOutAlreadyStrikesTheNoteThatAnotherCopyOfItMade) {
    startOnPhone();
    Phone::store().consumeSucceeded.clear();
    buy(superCash2500);
    ASSERT_THAT(phone.account.held, IsEmpty());
    buyWhileTheServerFailsToVerify();
    ASSERT_THAT(phone.account.held, SizeIs(1));
    // As the version before last noted both: the first one's consumption was never reported, and the second
    // one is still held.
    noteByNumbersAlone({"GPA.1", "GPA.2"});

    // Listings that leave the numbers out tell neither note from the copy that is still held, so both notes
    // are paid out, and the copy is noted by its token. The report names it by both, and the game ends at
    // once.
    phone.account.copies.listedWithNumberLater = false;
    restartProcess();
    phone.install();
    ScriptedStore& store = Phone::store();
    store.stepped = true;
    start();
    store.list(ScriptedStore::Listing::Fresh);
    settle();
    store.answerConsumption(ScriptedStore::Answer::Consumed);
    store.deliverReport(ScriptedStore::Report::Arrives);
    // The message comes with the credit, so the process ends right after it, before later steps
    // can tidy up the notes.
    crashOnceReached([](const std::string& logged) { return countOf(logged, "Did consume item:") > 0; });
    phone.account.stale.clear();
    // The crash has restarted the process already, so the loop begins with a start. Two packs make
    // 5000; a note left standing would add a third payment and give 7500.
    for (int run = 0; run < 2; ++run) {
        startOnPhone();
        EXPECT_EQ(superCash(), 5000);
        restartProcess();
    }
}

TEST_F(PurchaseTest, AnOrderThatTheVersionBeforePaidOutByItsNumberAloneKeepsTheTokenOfItsNote) {
    startOnPhone();
    Phone::store().purchaseSucceeded.connect([&](auto&, const auto& purchases) { paid = purchases; });
    buy(superCash2500);
    ASSERT_EQ(superCash(), 2500);
    // That version pays out a note of this one by its order number alone.
    platform::KeyValueStores::instance().write("consumedByToken", {});
    platform::SaveFile::instance().commit();

    phone.account.copies.listedWithNumberLater = false;
    // The list of paid tokens was emptied and the listing lacks the number, so the game can
    // recognise the pack only by the token kept with its note.
    ASSERT_TRUE(startOnAStaleListing());
    startOnAFreshListing();
    EXPECT_EQ(superCash(), 2500);
}

TEST_F(PurchaseTest, APurchaseWithoutAnOrderNumberIsCreditedAfterACrashBeforeItsReport) {
    phone.account.orderNumbers = {""};
    startOnPhone();
    Phone::store().consumeSucceeded.clear();
    buy(superCash2500);
    // Gone from the store and not reported, the purchase lives on in the game's note alone, which
    // the next start has to pay.
    ASSERT_THAT(phone.account.held, IsEmpty());

    for (int run = 0; run < 2; ++run) {
        restartProcess();
        startOnPhone();
        EXPECT_EQ(superCash(), 2500);
    }
}

TEST_F(PurchaseTest, AnEmptyOrderNumberThatTheVersionBeforeKeptAsPaidOutSettlesNoPurchase) {
    phone.account.orderNumbers = {""};
    startOnPhone();
    // As it left the save once it had credited a purchase without an order number.
    platform::StoreData paidOut;
    paidOut.setText("", "com.plovix.ruvid.2500");
    platform::KeyValueStores::instance().write("consumed", std::move(paidOut));
    platform::SaveFile::instance().commit();

    // The kept entry names no order, so it must not pass for the purchase that follows; otherwise
    // the player would pay and get nothing.
    restartProcess();
    startOnPhone();
    buy(superCash2500);
    EXPECT_EQ(superCash(), 2500);
}

TEST_F(PurchaseTest, AConsumptionReportedWithoutItsPurchaseIsCreditedAtTheNextStart) {
    startOnPhone();
    // The store consumes the pack but leaves the purchase out of its report, so the game cannot
    // tell what to credit and waits for the next listing.
    Phone::store().reportsPurchase = false;
    buy(superCash2500);
    ASSERT_THAT(phone.account.held, IsEmpty());
    EXPECT_EQ(superCash(), 0);

    for (int run = 0; run < 2; ++run) {
        restartProcess();
        startOnPhone();
        EXPECT_EQ(superCash(), 2500);
    }
    EXPECT_EQ(deliveriesOf("GPA.1"), 1);
}

TEST_F(PurchaseTest, AnEarlierRunsPurchaseListedAsGoneWhileItIsConsumedIsCreditedOnce) {
    // Both the empty listing and the late report show the pack as consumed, and just one of them
    // may pay.
    startAgainOnAListingThatOvertakesTheReport([] {});
    EXPECT_EQ(superCash(), 2500);
}

TEST_F(PurchaseTest, AVerificationAnsweredOnceItsPurchaseIsListedAsGoneAddsNothingToAReportThatNamesNothing) {
    phone.account.orderNumbers = {""};
    phone.account.copies.consumedWithToken = false;
    // The game server answers a verification of the listing before, which finds no purchase of the
    // product listed.
    startAgainOnAListingThatOvertakesTheReport(
        [] { AndroidIABManager::instance().consumeSpell("com.plovix.ruvid.2500"); });
    EXPECT_EQ(superCash(), 2500);
}

/// Where a crash ends a purchase, given by what the test can see of it.
struct CrashPoint {
    const char* step;
    // Gets the account, the messages to the server and the log since the order, and is asked again
    // before each turn. As a plain function pointer it takes lambdas without captures.
    bool (*reached)(const StoreAccount&, const std::vector<standin::Visit>& messages, const std::string& log);
};

class CrashingPurchaseTest : public PurchaseTest, public testing::WithParamInterface<CrashPoint> {};

TEST_P(CrashingPurchaseTest, IsCreditedOnceThoughTheNextListingIsStale) {
    startOnPhone();
    order(superCash2500);
    crashOnceReached([&](const std::string& logged) {
        return GetParam().reached(phone.account, visitsTo(standin::paths::messages), logged);
    });
    ASSERT_THAT(paid, SizeIs(1));

    // If the store has consumed the pack, the next listing is made to name it still; if not, the
    // store lists it anyway.
    if (phone.account.held.empty())
        phone.account.stale = paid;
    startOnPhone();
    // Either 0 or 2500 is right here, because after some crashes only a fresh listing can settle
    // the purchase. What must not happen is a second payment.
    EXPECT_LE(superCash(), 2500);

    startOnAFreshListing();
    EXPECT_EQ(superCash(), 2500);
    // At most one message, since a crash may fall between the credit and the word to the server.
    EXPECT_LE(deliveriesOf("GPA.1"), 1);
}

// The steps become the names of the tests, so they must be unique and made of letters, digits or
// underscores. `held` is empty before the payment as well as after the consumption, which is why
// "StoreHasConsumed" also asks for an order made.
INSTANTIATE_TEST_SUITE_P(
    , CrashingPurchaseTest,
    testing::Values(
        CrashPoint{"StoreIsPaid", [](auto& account, auto&, auto&) { return !account.held.empty(); }},
        CrashPoint{"GameHearsOfThePayment",
                   [](auto&, auto&, auto& log) { return countOf(log, "Waiting for inventory...") > 0; }},
        CrashPoint{"ReceiptIsSentForVerification",
                   [](auto&, auto&, auto& log) { return countOf(log, "Inventory updated.") > 0; }},
        CrashPoint{
            "ConsumptionIsNotedAndAsked",
            [](auto&, auto&, auto& log) { return countOf(log, "Waiting for consume response...") > 0; }},
        CrashPoint{"StoreHasConsumed", [](auto& account, auto&,
                                          auto&) { return account.ordersMade > 0 && account.held.empty(); }},
        CrashPoint{"GoodsAreCredited",
                   [](auto&, auto&, auto& log) { return countOf(log, "Did consume item:") > 0; }},
        CrashPoint{"ServerHearsOfTheDelivery",
                   [](auto&, auto& messages, auto&) {
                       return std::ranges::any_of(
                           messages, [](const auto& visit) { return visit.body.ends_with("GPA.1"); });
                   }}),
    [](const auto& info) { return std::string(info.param.step); });

TEST_F(PurchaseTest, ARefusedConsumptionLeavesTheOthersOwed) {
    startOnPhone();
    Phone::store().consumeSucceeded.clear();
    buy(superCash2500);
    buy(superCash2500);
    ASSERT_THAT(phone.account.held, IsEmpty());
    // A pack of 260 was not bought, so the store refuses it. That refusal must not strike the
    // notes of the two packs of 2500, which the restart then pays as 5000.
    AndroidIABManager::instance().consumeSpell("com.plovix.ruvid.260");
    settle();
    ASSERT_TRUE(mentions("Consume spell failed:8/Item not owned"));

    restartProcess();
    startOnPhone();
    EXPECT_EQ(superCash(), 5000);
}

TEST_F(PurchaseTest, AStaleInventoryIsNotCreditedAgainAfterARestart) {
    startOnPhone();
    Phone::store().purchaseSucceeded.connect([&](auto&, const auto& purchases) { paid = purchases; });
    buy(superCash2500);
    // The pack is consumed and credited by now; listing it again leads to a second attempt, which
    // the store refuses.
    Phone::store().inventoryLoaded.emit(paid);
    settle();
    ASSERT_TRUE(mentions("Consume spell failed"));

    restartProcess();
    startOnPhone();
    EXPECT_EQ(superCash(), 2500);
}

TEST_F(PurchaseTest, AStaleListingWhileAnotherConsumptionIsUnderWayIsNotCreditedAgain) {
    startOnPhone();
    Phone::store().purchaseSucceeded.connect([&](auto&, const auto& purchases) {
        // Keeps the first purchase, the pack of 2500; the pack of 260 bought next would overwrite
        // it.
        if (paid.empty())
            paid = purchases;
    });
    buy(superCash2500);
    buyWhileTheStoreListsWhatWasPaid();
    ASSERT_TRUE(mentions("Consume spell failed"));

    restartProcess();
    startOnPhone();
    // 2500 + 260: the open consumption is paid after the restart, and the refused one is not paid
    // again.
    EXPECT_EQ(superCash(), 2760);
}

TEST_F(PurchaseTest, AStaleListingInALaterRunIsNotCreditedAgain) {
    startOnPhone();
    Phone::store().purchaseSucceeded.connect([&](auto&, const auto& purchases) { paid = purchases; });
    buy(superCash2500);
    ASSERT_EQ(superCash(), 2500);

    restartProcess();
    startOnPhone();
    buyWhileTheStoreListsWhatWasPaid();
    ASSERT_TRUE(mentions("Consume spell failed"));

    for (int run = 0; run < 2; ++run) {
        restartProcess();
        startOnPhone();
        EXPECT_EQ(superCash(), 2760);
    }
}

TEST_F(PurchaseTest, AListenersErrorCostsNoPartOfAPack) {
    startOnPhone();
    // The error is thrown on purpose, so the listeners that would take it for a failure are
    // removed first.
    loop().uncaughtError.clear();
    NResponder::add(ApplicationCMD::SHOP_GOODS_REFRESH, [] { throw std::runtime_error("a faulty view"); });
    buy(starterKit);

    // More than one item shows that the error did not end the handing out after the first.
    EXPECT_THAT(announced, testing::Contains("item").Times(testing::Gt(1)));
    EXPECT_EQ(announced.back(), "whole pack");
    EXPECT_EQ(deliveriesOf("GPA.1"), 1);
}

TEST_F(PurchaseTest, APurchaseThatIsVerifiedTwiceIsCreditedOnce) {
    startOnPhone();
    // Starting the service again in the midst of the purchase brings a second listing and thus a
    // second verification; its consumption is refused, as the first one already took the pack.
    Phone::store().purchaseSucceeded.connect([] { AndroidIABManager::instance().startBillingService(); });
    buy(superCash2500);

    EXPECT_EQ(superCash(), 2500);
    EXPECT_TRUE(mentions("Consume spell failed:8/Item not owned"));
}

TEST_F(PurchaseTest, ACreditInTheBackgroundSurvivesTheReturnAndACrash) {
    startOnPhone();
    order(superCash2500);
    // Sent to the background right after the order, without a `settle`, so the rest of the
    // purchase happens while the game is away.
    platform::Device::instance().deactivate();
    waitUntil([&] { return deliveriesOf("GPA.1") == 1; });
    platform::Device::instance().activate();
    EXPECT_EQ(superCash(), 2500);

    order(superCash2500);
    platform::Device::instance().deactivate();
    waitUntil([&] { return deliveriesOf("GPA.2") == 1; });
    // The game does not return to the foreground first, so the second 2500 must have been saved in
    // the background.
    restartProcess();
    EXPECT_EQ(superCash(), 5000);
}

TEST_F(PurchaseTest, TheServerHearsOfTheDeliveryOnlyOnceItIsSaved) {
    startOnPhone();
    auto& save = platform::SaveFile::instance();
    // Kept in a variable because disconnecting needs the same callback again.
    const Callback<void(platform::Database&)> diskFull = [] { throw std::runtime_error("disk full"); };
    save.writing.connect(diskFull);
    buy(superCash2500);
    EXPECT_EQ(superCash(), 2500);

    save.writing.disconnect(diskFull);
    // The first commit that succeeds lets the message go out; the second must not send it again,
    // hence the count of 1.
    save.commit();
    save.commit();
    settle();
    EXPECT_EQ(deliveriesOf("GPA.1"), 1);
}

TEST_F(PurchaseTest, OnlyAProductWithKnownGoodsIsConsumed) {
    allowMissing("_packCfg is null");
    startOnPhone();
    const std::vector<std::string> products{"com.plovix.ruvid.nosuchpack", "com.plovix.ruvid.1e9",
                                            "com.plovix.ruvid.-5", "com.plovix.ruvid.",
                                            "com.plovix.ruvid.777"};
    for (int order = 10; const std::string& product : products)
        phone.account.held.push_back({product, fmt::format("GPA.{}", order++), "unknown", "{}", "sig"});
    // What the store consumes is a purchase that it has listed.
    AndroidIABManager::instance().reloadInventory();
    settle();
    for (const std::string& product : products)
        AndroidIABManager::instance().consumeSpell(product);
    settle();

    // Of the five products only the one ending in 777 names a plain amount. It is consumed and
    // credited as 777, and the other four stay with the store.
    EXPECT_THAT(phone.account.held, SizeIs(4));
    EXPECT_EQ(superCash(), 777);
    EXPECT_THAT(announced, ElementsAre("money", "effect", "effect"));
}

TEST_F(PurchaseTest, WithoutAStoreBuyingGrantsNothingAndSaysSo) {
    // First there is no phone at all, then a phone whose store service is missing; the player gets
    // the same message in both cases.
    for (const bool onPhone : {false, true}) {
        restartProcess();
        if (onPhone) {
            phone.install();
            Phone::store().serviceMissing = true;
        }
        start();
        buy(superCash2500);
        EXPECT_TRUE(mentions("Google Play Service not ready,Please try later"));
        EXPECT_EQ(superCash(), 0);
    }
    EXPECT_THAT(phone.account.held, IsEmpty());
}

TEST_F(PurchaseTest, APublishersOrderNeedsAProductInItsToken) {
    config::GameConfig::instance().loginSdk = "googleTw";
    startOnPhone();
    EXPECT_TRUE(sdk::SDKManager::initSDK());
    // The token is split at the bars, and its third part names the product. "a|b" has two parts
    // and buys nothing, while the second order buys the pack of 260 and passes its own number on
    // as the payload.
    NResponder::dispatch(ApplicationCMD::GC_ORDER_ID, "short", "a|b");
    NResponder::dispatch(ApplicationCMD::GC_ORDER_ID, "whole", "a|b|com.plovix.ruvid.260|d");

    ASSERT_THAT(phone.account.held, SizeIs(1));
    EXPECT_EQ(phone.account.held[0].itemId, "com.plovix.ruvid.260");
    EXPECT_EQ(phone.account.held[0].developerPayload, "whole");
}

} // namespace
} // namespace ruvid::test
