#pragma once

#include "protocol/codec/Field.hpp"
#include "protocol/tables/Kinds.hpp"

namespace ruvid::protocol {

/// An item. The parameters of a boost are its seconds, its factor and its scope (0 timed, 1 offline and
/// endless, 2 online and endless); that of instant cash is the seconds of income it pays.
struct PsCfgProp {
    static constexpr TypeName typeName{"metadata", "PsCfgProp"};

    Field<1, "id", int> id;
    Field<2, "name", std::string> name;
    Field<3, "funcType", PePropType> funcType;
    Field<4, "funcParam1", std::string> funcParam1;
    Field<5, "funcParam2", std::string> funcParam2;
    Field<7, "funcParam3", std::string> funcParam3;
    Field<8, "funcParam4", std::string> funcParam4;
    Field<6, "iconRes", int> iconRes;
    Field<9, "icon2Res", int> icon2Res; ///< The small picture beside amounts.
    Field<10, "category2", PePropCategory2> category2;
    Field<11, "displayOrder", int> displayOrder; ///< Larger values first.
};

/// Some of one item, in a gift pack.
struct PackSlot {
    int itemId;
    int number;
};

/// The contents of a gift pack. It has the id of the item that stands for it.
struct PsCfgPropPack {
    static constexpr TypeName typeName{"metadata", "PsCfgPropPack"};

    Field<1, "id", int> id;
    Field<2, "name", std::string> name;
    Field<20, "packType", int> packType;
    Field<3, "item1Id", int> item1Id;
    Field<4, "item1Number", int> item1Number;
    Field<5, "item2Id", int> item2Id;
    Field<6, "item2Number", int> item2Number;
    Field<7, "item3Id", int> item3Id;
    Field<8, "item3Number", int> item3Number;
    Field<9, "item4Id", int> item4Id;
    Field<10, "item4Number", int> item4Number;
    Field<11, "item5Id", int> item5Id;
    Field<12, "item5Number", int> item5Number;
    Field<13, "item6Id", int> item6Id;
    Field<14, "item6Number", int> item6Number;
    Field<18, "item7Id", int> item7Id;
    Field<19, "item7Number", int> item7Number;
    Field<15, "pictureRes1", int> pictureRes1; ///< The banner.
    Field<16, "pictureRes2", int> pictureRes2;
    Field<17, "pictureRes3", int> pictureRes3;

    /// The slots that name an item, in order.
    [[nodiscard]] std::vector<PackSlot> slots() const;
};

/// An offer of the shop.
struct PsCfgShopGoods {
    static constexpr TypeName typeName{"metadata", "PsCfgShopGoods"};

    Field<1, "id", int> id;
    Field<2, "category1", PeShopCategory1> category1;
    Field<3, "category2", PePropCategory2> category2;
    Field<4, "goodsPropId", int> goodsPropId;
    Field<5, "goodsPropNumber", int> goodsPropNumber;
    Field<6, "pricePropId", int> pricePropId; ///< The currency, or the payment product of a gift pack.
    Field<7, "pricePropNumber", int> pricePropNumber; ///< Super cash.
};

/// Something sold for real money.
struct PsCfgPaymentProduct {
    static constexpr TypeName typeName{"metadata", "PsCfgPaymentProduct"};

    Field<1, "id", int> id;
    Field<2, "name", std::string> name;
    Field<4, "priceUSD", double> priceUSD;
    Field<5, "priceCNY", double> priceCNY;
};

/// What a store calls a payment product.
struct PsCfgSocialPaymentProduct {
    static constexpr TypeName typeName{"metadata", "PsCfgSocialPaymentProduct"};

    Field<1, "productId", int> productId;
    Field<2, "providerId", PeSocialProvider> providerId;
    Field<3, "providerProductId", std::string> providerProductId;
    Field<4, "priceUSD", double> priceUSD;
    Field<5, "priceCNY", double> priceCNY;
};

/// A day of the sign-in rewards. The game server hands these out.
struct PsCfgDailyReward {
    static constexpr TypeName typeName{"metadata", "PsCfgDailyReward"};

    Field<1, "id", int> id;
    Field<2, "days", int> days;
    Field<3, "bonusPropId", int> bonusPropId;
    Field<4, "bonusPropNumber", std::string> bonusPropNumber;
};

} // namespace ruvid::protocol
