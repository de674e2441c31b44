/*
 * Carries a purchase from payment to credited goods through a chain of store callbacks. A
 * successful payment only reloads the inventory; each loaded listing replaces the held purchases
 * and sends their receipts to the server, and consumeSpell then notes the chosen purchase in the
 * journal and asks the store to consume it. Both the report of a consumption and the debts of
 * earlier runs end in deliver, the one place that credits goods. Orders credited there wait in
 * memory until the save file reports a commit, and only then is the server told.
 */
#include "sdk/billing/AndroidIABManager.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "framework/log/Mask.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "net/senders/PaymentSender.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/device/Settings.hpp"
#include "platform/storage/SaveFile.hpp"
#include "sdk/SDKManager.hpp"
#include "sdk/billing/StoreGoods.hpp"
#include "ui/tips/TipManager.hpp"

#include <algorithm>

namespace ruvid::sdk {

namespace PaymentSender = net::PaymentSender;
using framework::maskedSecret;
using platform::Billing;
using platform::Purchase;
using platform::SaveFile;

namespace {

constexpr auto provider = protocol::PeSocialProvider::GOOGLE_IAB;

// Describes only the first purchase, with its receipt and signature masked. An empty list for
// "gems" gives "Successful purchase of 'gems'=null".
std::string successLine(const std::string& itemId, const Billing::Purchases& purchases) {
    const std::string line = fmt::format("Successful purchase of '{}'=", itemId);
    if (purchases.empty())
        return line + "null";
    const Purchase& purchase = purchases.front();
    return line + fmt::format("Purchase(itemId={};orderId={};developerPayload={};json={};signature={};)",
                              purchase.itemId, purchase.orderId, purchase.developerPayload, maskedSecret,
                              maskedSecret);
}

} // namespace

void AndroidIABManager::onCreate() {
    Billing& store = Billing::instance();
    if (!store.isSupported())
        return Log::fatal(this, "Android Billing is not supported on this platform.");

    Log::fatal(this, "initializing Android billing..");
    // Set only on a supported device, and the handlers are connected only then. So m_serviceReady,
    // which onServiceReady alone sets, implies a store, and methods that check the flag need no
    // null check.
    m_store = &store;
    Log::fatal(this, "AndroidIAB Initialized.", Log::Target(m_store).className());
    store.serviceReady.connect({this, &AndroidIABManager::onServiceReady});
    store.serviceNotSupported.connect({this, &AndroidIABManager::onServiceNotSupported});
    store.purchaseSucceeded.connect({this, &AndroidIABManager::onPurchaseSuccess});
    store.purchaseFailed.connect({this, &AndroidIABManager::onPurchaseFailed});
    store.inventoryLoaded.connect({this, &AndroidIABManager::onInventoryLoaded});
    store.inventoryFailed.connect({this, &AndroidIABManager::onInventoryFailed});
    store.consumeSucceeded.connect({this, &AndroidIABManager::onConsumeSuccess});
    store.consumeFailed.connect({this, &AndroidIABManager::onConsumeFailed});
    // Listens to every commit of the save file, not just those made here, so a credited order is
    // reported by whichever commit comes next.
    SaveFile::instance().committed.connect({this, &AndroidIABManager::reportSavedOrders});
}

void AndroidIABManager::startBillingService() const {
    if (!m_store)
        return;
    const bool running = m_store->isServiceRunning();
    Log::fatal(this, "Waiting for biling response...isRunning:", running);
    // A running service that has not yet reported ready loads nothing here, as loadPlayerInventory
    // checks the flag; onServiceReady loads the inventory then.
    if (running)
        loadPlayerInventory();
    else
        m_store->startService(platform::Settings::instance().text("billingPublicKey"));
}

void AndroidIABManager::purchaseItem(const std::string& itemId, const std::string& payload) const {
    if (!m_serviceReady) {
        startBillingService();
        ui::TipManager::bubble("Google Play Service not ready,Please try later", nullptr,
                               {.size = 25, .bold = true});
        return;
    }
    Log::fatal(nullptr, "Google -> AndroidIABManager -> purchaseItem -> itemId:", itemId, ",payload->",
               payload);
    m_store->purchase(itemId, payload);
    SDKManager::orderCreat(itemId, payload);
}

void AndroidIABManager::consumeSpell(const std::string& itemId) {
    if (!m_store)
        return;
    // Checked before the store is asked: a consumed purchase is gone from the store, and deliver
    // could not credit a product without known goods.
    if (!StoreGoods::find(itemId))
        return StoreGoods::logLookup(itemId);
    const Purchase purchase = purchaseToConsume(itemId);
    // The note has to be on its way to the disk before the consumption. Were the order reversed, a
    // crash in between could leave a purchase that neither the store nor the save remembers.
    m_journal.asked(purchase);
    Log::fatal(this, "Consuming spell...");
    m_store->consume(purchase);
    Log::fatal(this, "Waiting for consume response...");
}

// Picks which held purchase a verification stands for, since the caller knows only the product.
// With unpaid purchases A and B of one product listed, the first call takes A, the second B, and a
// third falls back to A. The result is a copy, so it outlives later changes to m_purchases.
Purchase AndroidIABManager::purchaseToConsume(const std::string& itemId) {
    std::vector<const Purchase*> unpaid;
    for (const Purchase& listed : m_purchases)
        if (listed.itemId == itemId && !m_journal.isPaidOut(PurchaseName::of(listed)))
            unpaid.push_back(&listed);
    if (unpaid.empty()) {
        // The store can only refuse it, as it refuses to consume anything twice.
        const auto listed = std::ranges::find(m_purchases, itemId, &Purchase::itemId);
        return listed != m_purchases.end() ? *listed : Purchase{.itemId = itemId};
    }
    // Each verification that the listing led to stands for one of them.
    const auto fresh = std::ranges::find_if(unpaid, [&](const Purchase* purchase) {
        return std::ranges::none_of(m_askedSinceListing, [&](const PurchaseName& asked) {
            return asked.isOfSamePurchase(PurchaseName::of(*purchase));
        });
    });
    const Purchase& chosen = fresh != unpaid.end() ? **fresh : *unpaid.front();
    m_askedSinceListing.push_back(PurchaseName::of(chosen));
    return chosen;
}

void AndroidIABManager::loadPlayerInventory() const {
    if (m_serviceReady)
        m_store->loadInventory();
}

// Unlike loadPlayerInventory, this asks for the listing without waiting for the ready flag; it
// needs only a store.
void AndroidIABManager::reloadInventory() const {
    if (!m_store)
        return;
    Log::fatal(this, "Loading inventory...");
    m_store->loadInventory();
    Log::fatal(this, "Waiting for inventory...");
}

void AndroidIABManager::updateInventoryMessage() const {
    for (const Purchase& purchase : m_purchases)
        PaymentSender::send_CsPaymentVerifyReceipt(provider, purchase.developerPayload,
                                                   {purchase.json, purchase.signature});
}

void AndroidIABManager::onServiceReady() {
    Log::fatal(this, "Service ready. Loading inventory...");
    // Set before the dispatch, so that a listener can start a purchase at once, and before the
    // load, which would otherwise do nothing.
    m_serviceReady = true;
    NResponder::dispatch(ApplicationCMD::ON_ANDROID_IAB_READY);
    loadPlayerInventory();
}

void AndroidIABManager::onServiceNotSupported() const {
    Log::fatal(this, "billing service not supported.");
}

// Credits nothing. The new purchase reaches the server through the reloaded listing, by the same
// path as one left over from an earlier run.
void AndroidIABManager::onPurchaseSuccess(const std::string& itemId, const Purchases& purchases) const {
    const std::string line = successLine(itemId, purchases);
    Log::fatal(this, line);
    Log::fatal(nullptr, line);
    Log::fatal(nullptr, "Google -> AndroidIABManager -> onPurchaseSuccess -> purchases:", maskedSecret);
    reloadInventory();
}

void AndroidIABManager::onPurchaseFailed(const std::string& itemId, const std::string& errorText) const {
    Log::fatal(this, "Failure purchasing '", itemId, "', reason:", errorText);
}

void AndroidIABManager::onInventoryLoaded(const Purchases& purchases) {
    Log::fatal(this, "Inventory updated.");
    m_purchases = purchases;
    // Cleared before the receipts go out, because the verifications they lead to are counted anew
    // against this listing.
    m_askedSinceListing.clear();
    updateInventoryMessage();
    // The journal hands over its own copy of the debts, so deliver may strike notes during the
    // loop. These purchases carry no receipt, only the product and the order number.
    for (const auto& [name, itemId] : m_journal.owedAfter(purchases))
        deliver({.itemId = itemId, .orderId = name.orderId}, name);
}

// The last listing and the record of what was asked since stay as they were.
void AndroidIABManager::onInventoryFailed(int errorId, const std::string& errorText) const {
    Log::fatal(this, "Failed loading inventory: ", errorId, "/", errorText);
}

void AndroidIABManager::onConsumeSuccess(const std::string& itemId, const Purchases& purchases) {
    Log::fatal(this, "Did consume item:", itemId);
    m_store->loadInventory();
    Log::fatal(nullptr, successLine(itemId, purchases));
    // Without a receipt the report cannot be matched to a purchase. If the journal has noted it, a
    // later run finds it owed once the store no longer lists it.
    if (purchases.empty() || purchases.front().json.empty())
        return;
    // The name may hold more than the report shows, since the journal completes it from its own
    // entries and from the held listing.
    if (const auto name = m_journal.nameReported(purchases.front(), m_purchases))
        deliver(purchases.front(), *name);
}

// The journal keeps its note, and the purchase still counts as asked, so the next verification of
// the product prefers another unpaid one until a new listing arrives.
void AndroidIABManager::onConsumeFailed(int errorId, const std::string& errorText) {
    const std::string text = fmt::format("Consume spell failed:{}/{}", errorId, errorText);
    Log::fatal(this, text);
    ui::TipManager::bubble(text);
}

void AndroidIABManager::deliver(const Purchase& purchase, const PurchaseName& name) {
    // A listing that no longer names a noted purchase may overtake the report of its consumption; and a copy
    // that named it otherwise may have been noted since.
    if (m_journal.isPaidOut(name))
        return m_journal.paidOut(name, purchase.itemId);
    // Otherwise updateInventoryMessage would send the receipt again, and purchaseToConsume would
    // still find the purchase, until the next listing.
    std::erase_if(m_purchases,
                  [&](const Purchase& held) { return name.isOfSamePurchase(PurchaseName::of(held)); });
    platform::EventLoop::instance().guarded(
        [&] { SDKManager::orderSucce(purchase.itemId, purchase.orderId); });
    StoreGoods::logLookup(purchase.itemId);
    const auto goods = StoreGoods::find(purchase.itemId);
    // Nothing is settled for unknown goods: a note stays in the journal, and one from an earlier
    // run comes back as owed with the next listing.
    if (!goods)
        return;
    // First, since a listener to the credit may set off a commit.
    m_journal.paidOut(name, purchase.itemId);
    goods->credit();

    // The store has forgotten the purchase, so from now on only the save remembers it.
    m_unsavedOrders.push_back(name.orderId.empty() ? purchase.orderId : name.orderId);
    // Puts the model into the save before the commit, so that the credit and the paid-out entry
    // reach the disk together. The order joined the unsaved list before this, as the commit is
    // what triggers its report.
    SystemManager::saveModel(model::LoginModelLocator::instance());
    SaveFile::instance().commit();
    goods->present();
}

void AndroidIABManager::reportSavedOrders() {
    // The list is emptied before the first message is sent, so a commit during the loop finds
    // nothing to report twice. Most commits find it empty and send nothing.
    for (const std::string& orderId : std::exchange(m_unsavedOrders, {}))
        PaymentSender::send_CsPaymentOrderSent(provider, orderId);
}

} // namespace ruvid::sdk
