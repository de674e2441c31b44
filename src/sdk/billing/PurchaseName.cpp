#include "sdk/billing/PurchaseName.hpp"

#include "platform/data/Crypto.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace ruvid::sdk {

namespace {

using Json = nlohmann::json;

/// Finds the token among the receipt's own fields, and keeps nothing else. The receipt is in memory already,
/// and this reads it in one pass, holding no more than its longest text and a bit for each level of nesting.
class TokenReader final : public nlohmann::json_sax<Json> {
public:
    /// Of the last field that names it, as the store's own reader takes it.
    std::string token;

    bool null() override { return value(); }
    bool boolean(bool /*value*/) override { return value(); }
    bool number_integer(number_integer_t /*value*/) override { return value(); }
    bool number_unsigned(number_unsigned_t /*value*/) override { return value(); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return value(); }
    bool binary(binary_t& /*value*/) override { return value(); }

    bool string(string_t& text) override {
        if (m_atToken)
            token = std::move(text);
        return value();
    }

    bool key(string_t& name) override {
        m_atToken = m_depth == 1 && name == "purchaseToken";
        return true;
    }

    bool start_object(std::size_t /*count*/) override { return enter(); }
    bool start_array(std::size_t /*count*/) override { return enter(); }

    bool end_object() override {
        --m_depth;
        return true;
    }

    bool end_array() override {
        --m_depth;
        return true;
    }

    bool parse_error(std::size_t /*at*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

private:
    bool value() {
        m_atToken = false;
        return true;
    }

    bool enter() {
        ++m_depth;
        return value();
    }

    std::size_t m_depth = 0;
    bool m_atToken = false;
};

/// Empty when the receipt is no JSON object with a text as its token.
std::string tokenOf(const std::string& receipt) {
    TokenReader reader;
    return Json::sax_parse(receipt, &reader) ? std::move(reader.token) : std::string();
}

} // namespace

PurchaseName PurchaseName::of(const platform::Purchase& purchase) {
    const std::string token = tokenOf(purchase.json);
    return {.orderId = isOrderNumber(purchase.orderId) ? purchase.orderId : "",
            .tokenDigest = token.empty() ? "" : platform::sha256Hex(asBytes(token))};
}

bool PurchaseName::isOrderNumber(std::string_view text) {
    return !std::ranges::all_of(text, [](unsigned char character) { return std::isspace(character) != 0; });
}

bool PurchaseName::isOfSamePurchase(const PurchaseName& other) const {
    if (!tokenDigest.empty() && !other.tokenDigest.empty())
        return tokenDigest == other.tokenDigest;
    return !orderId.empty() && orderId == other.orderId;
}

bool PurchaseName::learn(const PurchaseName& other) {
    const bool learns =
        (orderId.empty() && !other.orderId.empty()) || (tokenDigest.empty() && !other.tokenDigest.empty());
    if (orderId.empty())
        orderId = other.orderId;
    if (tokenDigest.empty())
        tokenDigest = other.tokenDigest;
    return learns;
}

} // namespace ruvid::sdk
