#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "protocol/tables/ManagerRows.hpp"
#include "protocol/tables/MineRows.hpp"
#include "protocol/tables/ShopRows.hpp"

#include <span>

namespace ruvid::config {

/// Answers the game's questions about its tables. A lookup gives null when no row matches, as it does before
/// the library is installed; of two rows with one key, the later counts.
class RuvidMetadataManager : public Singleton<RuvidMetadataManager> {
public:
    RuvidMetadataManager();
    ~RuvidMetadataManager() override;

    [[nodiscard]] const protocol::PsCfgContinent* getContinent(int id) const;
    [[nodiscard]] const protocol::PsCfgMine* getMineItem(int id) const;
    [[nodiscard]] const protocol::PsCfgMineShaft* getMineShaft(int continentId, int floor) const;
    [[nodiscard]] const protocol::PsCfgMinePrestige* getMinePrestige(int mineId, int level) const;

    /// The band that holds a station's level.
    [[nodiscard]] const protocol::PsCfgWorkplaceBoost* getWorkerData(WorkerType type, int level) const;

    /// The level at which the next band begins; in the last band, where that one began; 0 outside all bands.
    [[nodiscard]] int getMaxLevel(WorkerType type, int level) const;

    [[nodiscard]] const protocol::PsCfgDirector* getDirector(int id) const;
    [[nodiscard]] const protocol::PsCfgDirectorName* getDirectorName(int id) const;

    /// Every manager template for one kind of station, in the order of the table.
    [[nodiscard]] std::span<const protocol::PsCfgDirector* const> getManagerList(WorkerType type) const;

    [[nodiscard]] const protocol::PsCfgProp* getItemById(int id) const;
    [[nodiscard]] const protocol::PsCfgPropPack* getShopGiftById(int id) const;
    [[nodiscard]] const protocol::PsCfgShopGoods* getShopItemById(int id) const;
    [[nodiscard]] const protocol::PsCfgShopGoods* getShopItemBypricePropId(int pricePropId) const;
    [[nodiscard]] const protocol::PsCfgPaymentProduct* getPaymentProductById(int id) const;
    [[nodiscard]] const protocol::PsCfgSocialPaymentProduct* getSocialPaymentById(int productId) const;

    /// The first payment product that the store knows by this name, or 0.
    [[nodiscard]] int getSocialPaymentGiftId(std::string_view providerProductId) const;

private:
    struct Indexes;

    [[nodiscard]] const Indexes& indexes() const;

    mutable std::unique_ptr<Indexes> m_indexes;
    mutable bool m_complete = false;
};

} // namespace ruvid::config
