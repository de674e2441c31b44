#include "config/tables/MetadataManager.hpp"
#include "framework/fixtures/LogRecorder.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "platform/data/Crypto.hpp"
#include "platform/files/Directories.hpp"
#include "platform/fixtures/DeviceTest.hpp"
#include "platform/storage/KeyValueStores.hpp"
#include "sdk/billing/AndroidIABManager.hpp"
#include "sdk/fixtures/Phone.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>

namespace ruvid::test {
namespace {

using sdk::AndroidIABManager;
using Answer = ScriptedStore::Answer;
using Listing = ScriptedStore::Listing;

/// What the player, the store or the device can do next. The store answers the consumptions that have reached
/// it in any order, and reports in the order of its answers.
enum class Event {
    /// The player pays for the next purchase of the shape.
    Buy,
    /// The store lists what it holds, the player having opened its window or the game having asked.
    ListFresh,
    /// Also names every purchase that it has consumed, before or after those that it holds.
    ListStaleFirst,
    ListStaleLast,
    Consume,
    /// A purchase that the store still held it takes back, as with a refund.
    RefuseAsNotOwned,
    /// The store still holds the purchase.
    RefuseForNow,
    Report,
    LoseReport,
    ReportWithoutPurchase,
    /// The report names a purchase that the store still holds, in place of the one that it consumed.
    ReportNamingAnother,
    /// Ends the game's process, and starts it again on its save.
    Crash,
};

constexpr std::array eventNames{
    "buy",
    "fresh listing",
    "listing with the consumed first",
    "listing with the consumed last",
    "consumption",
    "not owned",
    "refusal for now",
    "report",
    "lost report",
    "report without its purchase",
    "report naming another purchase",
    "crash",
};

struct Step {
    Event event;
    /// Of an answer: the place of the consumption among those that the store has not answered yet.
    std::size_t which = 0;
};

using Sequence = std::vector<Step>;

/// Every sequence of events up to this length is played.
constexpr std::size_t longest = 5;

/// Failing sequences beyond these are not looked for.
constexpr std::size_t failuresShown = 3;

/// What the player buys, in this order, when the sequence says so, and how the store shows it.
struct Shape {
    const char* name;
    std::vector<std::string> products;
    std::vector<std::string> orderNumbers{"GPA.{}"};
    StoreAccount::Copies copies{};
    /// Whether the game's first process is the version before last, which kept each purchase under one name:
    /// its order number where the copy showed one, else the digest of its token. The version before keeps
    /// what this one keeps, but for purchases that share an order number.
    bool firstRunIsTheVersionBeforeLast = false;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

int amountOf(const std::string& product) {
    return std::stoi(product.substr(product.rfind('.') + 1));
}

/// The sweep writes thousands of saves, and waits for none of them to reach a disk where the system keeps a
/// file system in memory.
std::filesystem::path makeSavesDirectory(const std::filesystem::path& otherwise) {
    std::string name = "/dev/shm/ruvid-saves-XXXXXX";
    return std::filesystem::is_directory("/dev/shm") && mkdtemp(name.data()) ? std::filesystem::path(name)
                                                                             : otherwise;
}

/// The receipt's token, which the store knows a purchase by. None when the receipt has none of its own.
std::optional<std::string> tokenOf(const platform::Purchase& purchase) {
    const nlohmann::json receipt = nlohmann::json::parse(purchase.json, nullptr, false);
    if (!receipt.is_object() || !receipt.contains("purchaseToken") || !receipt["purchaseToken"].is_string())
        return std::nullopt;
    return receipt["purchaseToken"].get<std::string>();
}

/// The save as the version before last would have left it: each purchase under one name, and no link
/// between the order number and the token.
void rewriteAsTheVersionBeforeLast() {
    auto& stores = platform::KeyValueStores::instance();
    const platform::StoreData tokens = stores.read("purchaseTokens");
    const platform::StoreData orders = stores.read("purchaseOrders");
    for (const auto& [byOrder, byToken] :
         {std::pair{"consuming", "consumingByToken"}, {"consumed", "consumedByToken"}}) {
        platform::StoreData numbered = stores.read(byOrder);
        const auto isNumbered = [&](const std::string& digest) {
            return std::ranges::any_of(numbered.entries(),
                                       [&](const auto& entry) { return tokens.text(entry.first) == digest; });
        };
        platform::StoreData unnumbered;
        const platform::StoreData byDigest = stores.read(byToken);
        for (const auto& [digest, value] : byDigest.entries()) {
            const std::string& itemId = std::get<std::string>(value);
            if (const auto orderId = orders.text(digest))
                numbered.setText(*orderId, itemId);
            else if (!isNumbered(digest))
                unnumbered.setText(digest, itemId);
        }
        stores.write(byOrder, std::move(numbered));
        stores.write(byToken, std::move(unnumbered));
    }
    stores.write("purchaseTokens", {});
    stores.write("purchaseOrders", {});
}

std::string describe(const Sequence& sequence) {
    std::vector<std::string> names;
    for (const auto [event, which] : sequence)
        names.push_back(fmt::format("{}{}", eventNames.at(static_cast<std::size_t>(event)),
                                    which > 0 ? fmt::format(" of consumption {} in line", which + 1) : ""));
    return fmt::format("[{}]", fmt::join(names, ", "));
}

/// Plays every sequence of what can happen to a few purchases, each on a new phone and a new save, with a
/// crash after any step; then starts once more, with a store that behaves and fresh listings, and once again.
/// By then every purchase that the store still has the money for has been credited exactly once, and one that
/// it has taken back at most once. The save keeps each purchase that the game has credited as paid out, which
/// tells them apart where the log names them by their product alone, and the wallet holds their worth and no
/// more. The game server verifies every receipt at once.
class PurchaseSweepTest : public DeviceTest, public testing::WithParamInterface<Shape> {
protected:
    ~PurchaseSweepTest() override {
        SingletonFactory::clear();
        std::error_code ignored;
        std::filesystem::remove_all(saves, ignored);
    }

    void restartProcess(Milliseconds away = 0ms) override {
        DeviceTest::restartProcess(away);
        platform::Directories::instance().storage = saves;
    }

    /// Gives the steps that can follow the sequence.
    std::vector<Step> play(const Sequence& sequence) {
        beginWorld();
        for (const Step step : sequence)
            apply(step);
        std::vector<Step> next = possibleAfter(sequence);
        if (const std::string fault = finish(); !fault.empty())
            failures.push_back(describe(sequence) + ": " + fault);
        return next;
    }

    std::vector<std::string> failures;

private:
    void beginWorld() {
        restartProcess();
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        phone.account = {};
        phone.account.orderNumbers = GetParam().orderNumbers;
        phone.account.copies = GetParam().copies;
        bought = 0;
        upgraded = !GetParam().firstRunIsTheVersionBeforeLast;
        log.emplace();
        startGame();
    }

    void startGame() {
        // Super cash needs no table, but the save is written only once there are tables to judge it by.
        config::MetadataManager::instance().install({});
        phone.install();
        Phone::store().stepped = true;
        log->listen();
        AndroidIABManager::instance().startBillingService();
        // The game server, which verifies every receipt.
        Phone::store().inventoryLoaded.connect([](const platform::Billing::Purchases& listed) {
            for (const platform::Purchase& purchase : listed)
                AndroidIABManager::instance().consumeSpell(purchase.itemId);
        });
        settle();
    }

    void crash() {
        restartProcess();
        if (!std::exchange(upgraded, true))
            rewriteAsTheVersionBeforeLast();
        startGame();
    }

    static void settle() {
        do
            loop().turn();
        while (Phone::store().isBusy());
        loop().turn();
    }

    void apply(Step step) {
        ScriptedStore& store = Phone::store();
        switch (step.event) {
        case Event::Buy:
            AndroidIABManager::instance().purchaseItem(GetParam().products.at(bought),
                                                       fmt::format("order-{}", bought + 1));
            ++bought;
            break;
        case Event::ListFresh:
            store.list(Listing::Fresh);
            break;
        case Event::ListStaleFirst:
            store.list(Listing::StaleFirst);
            break;
        case Event::ListStaleLast:
            store.list(Listing::StaleLast);
            break;
        case Event::Consume:
            store.answerConsumption(Answer::Consumed, step.which);
            break;
        case Event::RefuseAsNotOwned:
            store.answerConsumption(Answer::NotOwned, step.which);
            break;
        case Event::RefuseForNow:
            store.answerConsumption(Answer::StillHeld, step.which);
            break;
        case Event::Report:
            store.deliverReport(ScriptedStore::Report::Arrives);
            break;
        case Event::LoseReport:
            store.deliverReport(ScriptedStore::Report::Lost);
            break;
        case Event::ReportWithoutPurchase:
            store.deliverReport(ScriptedStore::Report::WithoutPurchase);
            break;
        case Event::ReportNamingAnother:
            store.deliverReport(ScriptedStore::Report::NamingAnother);
            break;
        case Event::Crash:
            return crash();
        }
        settle();
    }

    [[nodiscard]] std::vector<Step> possibleAfter(const Sequence& sequence) const {
        const ScriptedStore& store = Phone::store();
        const StoreAccount& account = phone.account;
        std::vector<Step> steps;
        const auto& products = GetParam().products;
        if (bought < products.size() &&
            std::ranges::count(account.held, products[bought], &platform::Purchase::itemId) == 0)
            steps.push_back({Event::Buy});
        steps.push_back({Event::ListFresh});
        if (!account.stale.empty())
            steps.push_back({Event::ListStaleFirst});
        if (!account.stale.empty() && !account.held.empty())
            steps.push_back({Event::ListStaleLast});
        for (std::size_t which = 0; which < account.consuming.size(); ++which) {
            const Consumption& consumption = account.consuming[which];
            // Answering a consumption like an earlier one would only play that answer again.
            if (std::any_of(account.consuming.begin(), account.consuming.begin() + static_cast<long>(which),
                            [&](const Consumption& earlier) { return isLike(earlier, consumption); }))
                continue;
            if (store.heldFor(consumption))
                steps.push_back({Event::Consume, which});
            steps.push_back({Event::RefuseAsNotOwned, which});
            steps.push_back({Event::RefuseForNow, which});
        }
        if (store.hasReportWaiting()) {
            steps.push_back({Event::Report});
            steps.push_back({Event::LoseReport});
            steps.push_back({Event::ReportWithoutPurchase});
            if (!account.held.empty())
                steps.push_back({Event::ReportNamingAnother});
        }
        if (!sequence.empty() && sequence.back().event != Event::Crash)
            steps.push_back({Event::Crash});
        return steps;
    }

    static bool isLike(const Consumption& one, const Consumption& other) {
        return ScriptedStore::isSame(one.purchase, other.purchase) && one.run == other.run;
    }

    /// The last start: what has reached the store is done, and the game sees fresh listings until nothing is
    /// left to do. Gives the fault that it finds.
    [[nodiscard]] std::string finish() {
        crash();
        if (const int credited = creditedSoFar(); superCash() != credited)
            return fmt::format("{} super cash credited, and {} saved", credited, superCash());
        ScriptedStore& store = Phone::store();
        for (int round = 0; round < 3; ++round) {
            while (!phone.account.consuming.empty()) {
                store.answerConsumption(store.heldFor(phone.account.consuming.front()) ? Answer::Consumed
                                                                                       : Answer::NotOwned);
                settle();
            }
            while (store.hasReportWaiting()) {
                store.deliverReport(ScriptedStore::Report::Arrives);
                settle();
            }
            store.list(Listing::Fresh);
            settle();
        }
        // A report that named no purchase that the game could name leaves it to the next start.
        crash();
        Phone::store().list(Listing::Fresh);
        settle();
        return findFault();
    }

    /// Empty when every purchase has been credited as it should.
    [[nodiscard]] std::string findFault() const {
        const StoreAccount& account = phone.account;
        if (!account.held.empty() || !account.consuming.empty())
            return "the store still holds a purchase";
        std::vector<std::string> credited;
        std::vector<std::string> faults;
        int worth = 0;
        for (const auto& [purchases, paid] : {std::pair{&account.stale, true}, {&account.refunded, false}})
            for (const platform::Purchase& purchase : *purchases) {
                const std::string name =
                    fmt::format("{} of {}", purchase.developerPayload, amountOf(purchase.itemId));
                const std::optional<std::string> token = tokenOf(purchase);
                // Nothing keeps one that cannot be named: the report of its consumption alone credits it.
                if (!token) {
                    if (std::ranges::any_of(account.reported, [&](const platform::Purchase& reported) {
                            return ScriptedStore::isSame(reported, purchase);
                        })) {
                        credited.push_back(name + ", reported");
                        worth += amountOf(purchase.itemId);
                    }
                } else if (isKeptAsPaidOut(purchase, *token)) {
                    credited.push_back(name);
                    worth += amountOf(purchase.itemId);
                } else if (paid) {
                    faults.push_back(name + " paid for and not credited");
                }
            }
        if (const int inWallet = superCash(); inWallet != worth)
            faults.push_back(fmt::format("{} credited for [{}]", inWallet, fmt::join(credited, ", ")));
        return fmt::format("{}", fmt::join(faults, "; "));
    }

    /// By the digest of its token, or by its order number unless that is another token's.
    static bool isKeptAsPaidOut(const platform::Purchase& purchase, const std::string& token) {
        const auto& stores = platform::KeyValueStores::instance();
        const std::string digest = platform::sha256Hex(asBytes(token));
        const std::string& orderId = purchase.orderId;
        return stores.read("consumedByToken").contains(digest) ||
               (!orderId.empty() && stores.read("consumed").text(orderId).value_or("") != "" &&
                stores.read("purchaseTokens").text(orderId).value_or(digest) == digest);
    }

    static int superCash() { return static_cast<int>(LoginModelLocator::instance().moneyValue->toNumber()); }

    /// Each credit goes with an analytics step that names the product.
    [[nodiscard]] int creditedSoFar() const {
        int credited = 0;
        for (const std::string& line : log->lines())
            if (const auto product = line.find("orderID:");
                line.find("orderSucce") != line.npos && product != line.npos)
                credited += amountOf(line.substr(product, line.find(',', product) - product));
        return credited;
    }

    const std::filesystem::path saves = makeSavesDirectory(storage());
    Phone phone;
    std::size_t bought = 0;
    /// Whether this version has started on the save.
    bool upgraded = true;
    std::optional<LogRecorder> log;
};

TEST_P(PurchaseSweepTest, CreditsEveryPurchaseOnceWhateverTheStoreDoes) {
    std::deque<Sequence> waiting{{}};
    long played = 0;
    for (; !waiting.empty() && failures.size() < failuresShown; waiting.pop_front(), ++played) {
        const Sequence& sequence = waiting.front();
        for (const Step step : play(sequence)) {
            // The last start begins with a crash, so a crash at the end would only play the sequence again.
            if (sequence.size() == longest || (sequence.size() + 1 == longest && step.event == Event::Crash))
                continue;
            waiting.push_back(sequence);
            waiting.back().push_back(step);
        }
    }
    RecordProperty("sequences", static_cast<int>(played));
    EXPECT_THAT(failures, testing::IsEmpty()) << "after " << played << " sequences";
}

constexpr auto pack = "com.plovix.ruvid.2500";
constexpr auto otherPack = "com.plovix.ruvid.1300";

INSTANTIATE_TEST_SUITE_P(
    , PurchaseSweepTest,
    testing::Values(
        Shape{.name = "OnePurchase", .products = {pack}},
        Shape{.name = "TwoOfOneProduct", .products = {pack, pack}},
        Shape{.name = "TwoOfTwoProducts", .products = {pack, otherPack}},
        Shape{.name = "OnePurchaseWithoutAnOrderNumber", .products = {pack}, .orderNumbers = {""}},
        Shape{.name = "TwoOfOneProductWithoutOrderNumbers", .products = {pack, pack}, .orderNumbers = {""}},
        Shape{.name = "TwoOfTwoProductsWithoutOrderNumbers",
              .products = {pack, otherPack},
              .orderNumbers = {""}},
        Shape{
            .name = "TwoOfOneProductWithBlankOrderNumbers", .products = {pack, pack}, .orderNumbers = {" "}},
        Shape{.name = "ANumberedAndAnUnnumberedOfOneProduct",
              .products = {pack, pack},
              .orderNumbers = {"GPA.{}", ""}},
        Shape{.name = "ThreePurchases", .products = {pack, pack, otherPack}, .orderNumbers = {"", "GPA.{}"}},
        Shape{.name = "ListedWithANumberThatTheReportsLack",
              .products = {pack},
              .copies = {.reportedWithNumber = false, .consumedWithNumber = false}},
        Shape{.name = "ListedWithoutTheNumberThatTheReportsCarry",
              .products = {pack},
              .copies = {.listedWithNumberAtFirst = false, .listedWithNumberLater = false}},
        Shape{.name = "NumberedOnlyInTheReportOfItsConsumption",
              .products = {pack},
              .copies = {.listedWithNumberAtFirst = false,
                         .listedWithNumberLater = false,
                         .reportedWithNumber = false}},
        Shape{.name = "ListedWithItsNumberOnlyAfterTheFirstStart",
              .products = {pack},
              .copies = {.listedWithNumberAtFirst = false}},
        Shape{.name = "ListedWithoutItsNumberAfterTheFirstStart",
              .products = {pack},
              .copies = {.listedWithNumberLater = false}},
        Shape{.name = "ConsumptionReportedWithoutAToken",
              .products = {pack},
              .orderNumbers = {""},
              .copies = {.consumedWithToken = false}},
        Shape{.name = "TwoOfOneProductWhoseConsumptionsAreReportedWithoutTokens",
              .products = {pack, pack},
              .copies = {.consumedWithToken = false}},
        Shape{.name = "TwoOfOneProductUnderOneOrderNumber",
              .products = {pack, pack},
              .orderNumbers = {"GPA.1"}},
        Shape{.name = "TwoOfTwoProductsUnderOneOrderNumber",
              .products = {pack, otherPack},
              .orderNumbers = {"GPA.1"}},
        Shape{.name = "OnePurchaseThatCannotBeNamed",
              .products = {pack},
              .orderNumbers = {""},
              .copies = {.receiptWithToken = false}},
        Shape{.name = "TwoOfOneProductThatCannotBeNamed",
              .products = {pack, pack},
              .orderNumbers = {""},
              .copies = {.receiptWithToken = false}},
        Shape{.name = "OnePurchaseOnTheSaveOfTheVersionBeforeLast",
              .products = {pack},
              .firstRunIsTheVersionBeforeLast = true},
        Shape{.name = "TwoOfTwoProductsOnTheSaveOfTheVersionBeforeLast",
              .products = {pack, otherPack},
              .orderNumbers = {"GPA.{}", ""},
              .firstRunIsTheVersionBeforeLast = true},
        Shape{.name = "TwoOfOneProductListedWithoutTheirNumbersOnTheSaveOfTheVersionBeforeLast",
              .products = {pack, pack},
              .copies = {.listedWithNumberLater = false},
              .firstRunIsTheVersionBeforeLast = true},
        Shape{.name = "ListedWithoutItsNumberOnTheSaveOfTheVersionBeforeLast",
              .products = {pack},
              .copies = {.listedWithNumberLater = false},
              .firstRunIsTheVersionBeforeLast = true},
        Shape{.name = "ListedAndReportedWithoutItsNumberOnTheSaveOfTheVersionBeforeLast",
              .products = {pack},
              .copies = {.listedWithNumberLater = false, .consumedWithNumber = false},
              .firstRunIsTheVersionBeforeLast = true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ruvid::test
