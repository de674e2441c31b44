/*
 * Answers look-ups in the game tables through indexes built on first use. The indexes hold
 * pointers to the rows of `MetadataManager` and copy none, so they count on the tables staying in
 * place once installed. Nearly every getter goes through `indexes()`, which builds them anew until
 * the library is loaded and then keeps them. A look-up that finds nothing gives a null pointer, an
 * empty list or 0.
 */
#include "config/tables/RuvidMetadataManager.hpp"

#include "config/tables/MetadataManager.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>

namespace ruvid::config {

using namespace protocol;

namespace {

/// The rows of a table by the values of one or more of their fields.
template <typename Row, auto... Fields>
class Index {
public:
    // Of two rows with the same key, the later one in the table replaces the earlier.
    explicit Index(const std::vector<Row>& table) {
        for (const Row& row : table)
            m_rows[{(row.*Fields)()...}] = &row;
    }

    // Takes one value for each field, in the order of the template arguments. A value left out
    // would still compile and be searched for as 0.
    const Row* find(std::same_as<int> auto... values) const {
        const auto entry = m_rows.find({values...});
        return entry == m_rows.end() ? nullptr : entry->second;
    }

private:
    std::map<std::array<int, sizeof...(Fields)>, const Row*> m_rows;
};

/// The levels that one row of the band table covers.
struct Band {
    const PsCfgWorkplaceBoost* row;
    // The first level of the next band of the same type, itself not covered. Empty for the last
    // band, which has no upper limit.
    std::optional<int> end;

    [[nodiscard]] bool holds(WorkerType type, int level) const {
        const int begin = row->beginLevel();
        // The begin level is tested by itself, so a band whose end isn't above its begin still
        // holds that one level.
        return row->type() == type &&
               (!end ? level >= begin : level == begin || (level > begin && level < *end));
    }
};

// Begin levels 1, 10 and 25 of one type give the bands 1 to 9, 10 to 24, and 25 upwards. The rows
// of a type must stand together and ascend, because a band is closed only by the row right after
// it.
std::vector<Band> listBands(const std::vector<PsCfgWorkplaceBoost>& table) {
    std::vector<Band> bands;
    for (const PsCfgWorkplaceBoost& row : table) {
        if (!bands.empty() && bands.back().row->type() == row.type())
            bands.back().end = row.beginLevel();
        bands.push_back({&row});
    }
    return bands;
}

// Searches from the back, so where two bands hold the same level the later row wins. A level below
// the first band of its type gives null.
const Band* findBand(const std::vector<Band>& bands, WorkerType type, int level) {
    for (const Band& band : bands | std::views::reverse)
        if (band.holds(type, level))
            return &band;
    return nullptr;
}

using ManagersByKind = std::map<WorkerType, std::vector<const PsCfgDirector*>>;

// Keeps the managers of each kind in the order of the table.
ManagersByKind groupManagers(const std::vector<PsCfgDirector>& table) {
    ManagersByKind groups;
    for (const PsCfgDirector& row : table)
        groups[row.directorType()].push_back(&row);
    return groups;
}

template <typename Row>
using ById = Index<Row, &Row::id>;

} // namespace

struct RuvidMetadataManager::Indexes {
    // Must stay the first member: the others are initialised from it, in the order of declaration.
    const PsCfgMetadataLibrary& tables = MetadataManager::instance().metadata();

    ById<PsCfgContinent> continents{tables.continentList};
    ById<PsCfgMine> mines{tables.mineList};
    Index<PsCfgMineShaft, &PsCfgMineShaft::continentId, &PsCfgMineShaft::floor> shafts{tables.mineShaftList};
    Index<PsCfgMinePrestige, &PsCfgMinePrestige::mineId, &PsCfgMinePrestige::level> prestige{
        tables.minePrestigeList};
    std::vector<Band> bands = listBands(tables.workplaceBoostList);

    ById<PsCfgDirector> managers{tables.directorList};
    ById<PsCfgDirectorName> managerNames{tables.directorNameList};
    ManagersByKind managersByKind = groupManagers(tables.directorList);

    ById<PsCfgProp> items{tables.propList};
    ById<PsCfgPropPack> giftPacks{tables.propPackList};
    ById<PsCfgShopGoods> goods{tables.shopGoodsList};
    // Several goods may share a price item; the last of them in the table is the one found.
    Index<PsCfgShopGoods, &PsCfgShopGoods::pricePropId> goodsByPrice{tables.shopGoodsList};
    ById<PsCfgPaymentProduct> paymentProducts{tables.paymentProductList};
    // Keyed by the payment product that a row belongs to, not by an id of the row itself.
    Index<PsCfgSocialPaymentProduct, &PsCfgSocialPaymentProduct::productId> storeProducts{
        tables.socialPaymentProductList};
};

// Defaulted here, below the full definition of `Indexes`, because a `std::unique_ptr` can only
// destroy a complete type.
RuvidMetadataManager::RuvidMetadataManager() = default;
RuvidMetadataManager::~RuvidMetadataManager() = default;

const RuvidMetadataManager::Indexes& RuvidMetadataManager::indexes() const {
    if (!m_complete) {
        m_indexes = std::make_unique<Indexes>();
        // Set only once the library is loaded. Indexes built earlier cover empty tables, and
        // keeping those would hide every row for good.
        m_complete = MetadataManager::instance().isLoaded();
    }
    return *m_indexes;
}

const PsCfgContinent* RuvidMetadataManager::getContinent(int id) const {
    return indexes().continents.find(id);
}

const PsCfgMine* RuvidMetadataManager::getMineItem(int id) const {
    return indexes().mines.find(id);
}

const PsCfgMineShaft* RuvidMetadataManager::getMineShaft(int continentId, int floor) const {
    return indexes().shafts.find(continentId, floor);
}

const PsCfgMinePrestige* RuvidMetadataManager::getMinePrestige(int mineId, int level) const {
    return indexes().prestige.find(mineId, level);
}

const PsCfgWorkplaceBoost* RuvidMetadataManager::getWorkerData(WorkerType type, int level) const {
    const Band* band = findBand(indexes().bands, type, level);
    return band ? band->row : nullptr;
}

// Gives the level at which the next band starts: with bands from 1, 10 and 25, level 12 gives 25.
// In the last band it is that band's own begin, so level 30 gives 25 too, and a level in no band
// gives 0.
int RuvidMetadataManager::getMaxLevel(WorkerType type, int level) const {
    const Band* band = findBand(indexes().bands, type, level);
    return band ? band->end.value_or(band->row->beginLevel()) : 0;
}

const PsCfgDirector* RuvidMetadataManager::getDirector(int id) const {
    return indexes().managers.find(id);
}

const PsCfgDirectorName* RuvidMetadataManager::getDirectorName(int id) const {
    return indexes().managerNames.find(id);
}

// The list is a view into the index, not a copy. A kind without managers gives an empty one.
std::span<const PsCfgDirector* const> RuvidMetadataManager::getManagerList(WorkerType type) const {
    const ManagersByKind& groups = indexes().managersByKind;
    if (const auto group = groups.find(type); group != groups.end())
        return group->second;
    return {};
}

const PsCfgProp* RuvidMetadataManager::getItemById(int id) const {
    return indexes().items.find(id);
}

const PsCfgPropPack* RuvidMetadataManager::getShopGiftById(int id) const {
    return indexes().giftPacks.find(id);
}

const PsCfgShopGoods* RuvidMetadataManager::getShopItemById(int id) const {
    return indexes().goods.find(id);
}

const PsCfgShopGoods* RuvidMetadataManager::getShopItemBypricePropId(int pricePropId) const {
    return indexes().goodsByPrice.find(pricePropId);
}

const PsCfgPaymentProduct* RuvidMetadataManager::getPaymentProductById(int id) const {
    return indexes().paymentProducts.find(id);
}

const PsCfgSocialPaymentProduct* RuvidMetadataManager::getSocialPaymentById(int productId) const {
    return indexes().storeProducts.find(productId);
}

// Goes through the table row by row, since the indexes have only integer keys. Here the first
// match wins, and 0 means that there is none.
int RuvidMetadataManager::getSocialPaymentGiftId(std::string_view providerProductId) const {
    for (const auto& product : MetadataManager::instance().metadata().socialPaymentProductList) {
        // Rows without a provider's id are passed over before the texts are compared.
        if (product.providerProductId.has() && product.providerProductId() == providerProductId)
            return product.productId();
    }
    return 0;
}

} // namespace ruvid::config
