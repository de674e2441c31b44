#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "platform/services/Billing.hpp"
#include "sdk/billing/ConsumptionJournal.hpp"

namespace ruvid::sdk {

/// Joins the device's store with the game server's payment messages. A purchase passes five hands: the server
/// creates an order, the store takes the payment, the server verifies the receipt, the store consumes the
/// purchase, and the game credits the goods and tells the server so.
///
/// Nothing is credited before the store confirms the consumption. Whatever the store still holds is sent for
/// verification on every inventory load, which is how an interrupted purchase is completed later. One that
/// was interrupted after its consumption is completed from the `ConsumptionJournal`.
class AndroidIABManager : public Singleton<AndroidIABManager> {
public:
    [[nodiscard]] bool isServiceReady() const { return m_serviceReady; }

    /// Starts the store's service, or loads the inventory when that runs already.
    void startBillingService() const;

    /// Launches the payment of an order. Before the service is ready it tells the player to try later.
    void purchaseItem(const std::string& itemId, const std::string& payload) const;

    /// Asks the store to consume a verified purchase of the product, as the last listing names it. One whose
    /// goods are unknown stays held.
    void consumeSpell(const std::string& itemId);

    /// Does nothing until the service is ready.
    void loadPlayerInventory() const;
    void reloadInventory() const;

    /// Sends the receipt of every held purchase to the game server.
    void updateInventoryMessage() const;

private:
    using Purchases = platform::Billing::Purchases;

    void onCreate() override;
    void onServiceReady();
    void onServiceNotSupported() const;
    void onPurchaseSuccess(const std::string& itemId, const Purchases& purchases) const;
    void onPurchaseFailed(const std::string& itemId, const std::string& errorText) const;
    void onInventoryLoaded(const Purchases& purchases);
    void onInventoryFailed(int errorId, const std::string& errorText) const;
    void onConsumeSuccess(const std::string& itemId, const Purchases& purchases);
    void onConsumeFailed(int errorId, const std::string& errorText);
    [[nodiscard]] platform::Purchase purchaseToConsume(const std::string& itemId);
    void deliver(const platform::Purchase& purchase, const PurchaseName& name);
    void reportSavedOrders();

    /// Null on a device without a store.
    platform::Billing* m_store = nullptr;
    bool m_serviceReady = false;
    Purchases m_purchases;
    /// Of `m_purchases`: those that the store has been asked to consume since they were listed.
    std::vector<PurchaseName> m_askedSinceListing;
    ConsumptionJournal m_journal;

    /// The store's numbers of the orders that are credited, but not yet on the disk.
    std::vector<std::string> m_unsavedOrders;
};

} // namespace ruvid::sdk
