#pragma once

#include <optional>
#include <string>
#include <variant>

namespace ruvid::protocol {
struct PsCfgPropPack;
}

namespace ruvid::sdk {

/// What a product of the store delivers: super cash or a gift pack.
class StoreGoods {
public:
    /// A product whose id ends in a point and digits is that much super cash. Any other is a gift pack, and
    /// gives none when the tables lack it.
    [[nodiscard]] static std::optional<StoreGoods> find(std::string_view productId);

    /// Writes what the tables give for a gift pack's product, once for each purchase.
    static void logLookup(std::string_view productId);

    /// Puts the goods into the wallet and the bag, and announces them. A pack is noted as bought.
    void credit() const;

    /// Shows the player a pack that has been credited.
    void present() const;

private:
    struct SuperCash {
        std::string digits;
        bool isOnOffer;
    };

    struct GiftPack {
        int goodsId;
        const protocol::PsCfgPropPack* contents;
    };

    using Content = std::variant<SuperCash, GiftPack>;

    explicit StoreGoods(Content content) : m_content(std::move(content)) {}

    static void credit(const SuperCash& superCash);
    static void credit(const GiftPack& pack);

    Content m_content;
};

} // namespace ruvid::sdk
