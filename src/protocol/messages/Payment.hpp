#pragma once

#include "protocol/codec/Field.hpp"
#include "protocol/tables/Kinds.hpp"

namespace ruvid::protocol {

enum class PePaymentCreateOrderResult { COR_SUCCESS = 0 };
enum class PePaymentVerifyReceiptResult { VRR_SUCCESS = 0, VRR_ERROR = 1 };

/// An order, as the game server keeps it.
struct PsPaymentOrderInfo {
    static constexpr TypeName typeName{"payment", "PsPaymentOrderInfo"};

    Field<1, "id", std::string> id;
    Field<2, "statusCode", int> statusCode;
    Field<3, "productId", int> productId;
    Field<4, "providerId", PeSocialProvider> providerId;
    Field<5, "providerProductId", std::string> providerProductId; ///< What the store calls the product.
    Field<6, "providerCredential", std::string> providerCredential;
    Field<7, "developerPayload", std::string> developerPayload; ///< Ties the purchase to this order.
    Field<8, "productPropId", int> productPropId;
    Field<9, "productPropNumber", int> productPropNumber;
};

/// The first step of a purchase.
struct CsPaymentCreateOrder {
    static constexpr TypeName typeName{"payment", "CsPaymentCreateOrder"};

    Field<1, "providerId", PeSocialProvider> providerId;
    Field<2, "productId", int> productId;
};

struct ScPaymentCreateOrder {
    static constexpr TypeName typeName{"payment", "ScPaymentCreateOrder"};

    Field<1, "resultCode", PePaymentCreateOrderResult> resultCode;
    Field<2, "orderInfo", PsPaymentOrderInfo> orderInfo;
};

/// The second step. The receipt is the store's purchase data, then its signature.
struct CsPaymentVerifyReceipt {
    static constexpr TypeName typeName{"payment", "CsPaymentVerifyReceipt"};

    Field<1, "providerId", PeSocialProvider> providerId;
    Field<2, "orderId", std::string> orderId; ///< The developer payload.
    Repeated<3, "receiptInfo", std::string, Secrecy::Secret> receiptInfo;
};

struct ScPaymentVerifyReceipt {
    static constexpr TypeName typeName{"payment", "ScPaymentVerifyReceipt"};

    Field<1, "resultCode", PePaymentVerifyReceiptResult> resultCode;
    Field<2, "orderInfo", PsPaymentOrderInfo> orderInfo;
};

/// The last step: the purchase has been credited.
struct CsPaymentOrderSent {
    static constexpr TypeName typeName{"payment", "CsPaymentOrderSent"};

    Field<1, "providerId", PeSocialProvider> providerId;
    Field<2, "orderId", std::string> orderId; ///< The store's own id of the order.
};

} // namespace ruvid::protocol
