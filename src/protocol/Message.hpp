#pragma once

#include "platform/core/Bytes.hpp"
#include "protocol/messages/Biz.hpp"
#include "protocol/messages/DailyBonus.hpp"
#include "protocol/messages/HelloWorld.hpp"
#include "protocol/messages/Payment.hpp"
#include "protocol/messages/User.hpp"

#include <optional>
#include <variant>

namespace ruvid::protocol {

/// Whatever can travel by itself between the game and its server.
using Message =
    std::variant<ScHelloWorld, CsUserSignUp, ScUserSignUp, CsUserSignIn, ScUserSignIn, CsUserSocialConnect,
                 ScUserSocialConnect, CsPaymentCreateOrder, ScPaymentCreateOrder, CsPaymentVerifyReceipt,
                 ScPaymentVerifyReceipt, CsPaymentOrderSent, ScBizCharacterInfo, CsBizSaveArchived,
                 ScBizSaveArchived, CsBizLoadArchived, ScBizLoadArchived, CsDailyBonusInfo, ScDailyBonusInfo,
                 CsDailyBonusCollect, ScDailyBonusCollect>;

[[nodiscard]] Bytes encodeMessage(const Message& message);

/// The text form for logs, with secrets masked.
[[nodiscard]] std::string describe(const Message& message);

/// One of the types that a `Message` can hold, for the tables that are filled while the game runs.
class MessageClass {
public:
    explicit MessageClass(const Message& message) : m_index(message.index()) {}

    template <typename T>
    [[nodiscard]] static MessageClass of() {
        return MessageClass(T{});
    }

    /// The type with a name such as "game.net.protobuf.message.biz.ScDailyBonusInfo".
    [[nodiscard]] static std::optional<MessageClass> named(std::string_view className);

    /// As "game.net.protobuf.message.biz::ScDailyBonusInfo".
    [[nodiscard]] std::string fullName() const;

    /// As "[class ScDailyBonusInfo]".
    [[nodiscard]] std::string toString() const;

    /// Throws `FormatError`.
    [[nodiscard]] Message decode(ByteView bytes) const;

    auto operator<=>(const MessageClass&) const = default;

private:
    explicit MessageClass(std::size_t index) : m_index(index) {}

    std::size_t m_index;
};

} // namespace ruvid::protocol
