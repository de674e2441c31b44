#pragma once

#include "config/constants/ApplicationCMD.hpp"
#include "framework/models/ModelStoreable.hpp"
#include "framework/number/BigDecimal.hpp"

namespace ruvid::model {

using config::Currency;

/// When a change of the wallet reaches the disk. It always goes together with the state of the mines.
enum class Saved {
    /// When this turn of the loop ends: for purchases and rewards.
    Soon,
    /// With whatever save comes next: for a carrier's delivery, and for an upgrade, which saves after a
    /// pause.
    Later,
};

/// The player's wallet, their account and servers, and the tutorial's first-time flags.
///
/// Views bind to `goldValue` and `moneyValue`; money moves only through `credit`, `charge` and `setBalance`,
/// so that no purchase is left unsaved. Cash keeps four digits, like any amount, while super cash is exact.
class LoginModelLocator : public ModelStoreable<LoginModelLocator> {
public:
    LoginModelLocator() : ModelStoreable("loginInfo") {}

    [[nodiscard]] const BigDecimal& balance(Currency currency) const;
    [[nodiscard]] bool canAfford(Currency currency, const BigDecimal& price) const {
        return balance(currency) >= price;
    }

    void credit(Currency currency, const BigDecimal& amount, Saved saved = Saved::Soon);

    /// Takes nothing, and gives false, when the balance does not cover the price.
    [[nodiscard]] bool charge(Currency currency, const BigDecimal& price, Saved saved = Saved::Soon);

    void setBalance(Currency currency, BigDecimal amount, Saved saved = Saved::Soon);

    /// Puts the current server at the front of `serverArr`.
    void addServer();

    void load(const platform::StoreData& data) override;
    void save(platform::StoreData& data) override;

    /// Cash and super cash.
    Property<BigDecimal> goldValue;
    Property<BigDecimal> moneyValue;

    /// From the account platform; not stored.
    std::string userID;
    std::string userName;
    std::string userPassword;
    std::string userServer;
    std::string userServerId;

    /// The guest account that the account platform issued.
    std::string quickUserName;
    std::string quickUserPassword;
    bool isQuickUser = false;

    /// The account of an outside sign-in.
    std::string platformUid;
    bool isThirdLogin = false;

    /// The servers signed in to, most recent first: each by its id, or else its address.
    std::vector<std::string> serverArr;

    /// That list as it was last loaded, in JSON.
    std::string servers = "[]";

    /// The identifier made for a device that has none of its own.
    std::optional<std::string> localUserID;
    std::optional<std::string> consumes;

    /// The number of the mine scene's layout.
    std::string lastFieldID = "1";
    /// The game model's current mine, as last loaded or saved.
    int currMineID = 0;

    /// Whether the player has made the free first purchase, asked for an ad, and opened the world map.
    bool isFirstBuy = false;
    bool isFirstAD = false;
    bool isFirstWorld = false;

protected:
    void onCreate() override;

private:
    /// A password, which lies in the credential store and is written only when it changes.
    struct Secret {
        std::string_view key;
        std::string LoginModelLocator::*field;
        std::string stored;
    };

    using Model::setProperty;

    void loadSecret(Secret& secret, const platform::StoreData& data);
    bool storeSecret(Secret& secret);

    std::array<Secret, 2> m_secrets{{{"userPassword", &LoginModelLocator::userPassword},
                                     {"quickUserPassword", &LoginModelLocator::quickUserPassword}}};
};

} // namespace ruvid::model

namespace ruvid {
using config::Currency;
using model::LoginModelLocator;
using model::Saved;
} // namespace ruvid
