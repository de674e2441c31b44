/*
 * Holds the wallet and the account, and moves them to and from the save as text. Tables of keys
 * and members drive both `load` and `save`, while passwords take their own way through the
 * credential store. Each change of a balance ends in `setBalance`, which asks for the save and
 * then updates the property. The current mine is shared with the game model: loading hands it
 * over, and saving reads it back.
 */
#include "model/account/LoginModelLocator.hpp"

#include "framework/number/NumberText.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/save/MineRules.hpp"
#include "model/save/ProgressSaver.hpp"
#include "net/servers/ServiceModelLocator.hpp"
#include "platform/storage/CredentialStore.hpp"
#include "platform/storage/SaveFile.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace ruvid::model {

using platform::CredentialStore;
using platform::StoreData;

namespace {

using Login = LoginModelLocator;

// Ties a save key to a member, so that one loop per type serves both directions. A field added to
// a table is loaded and saved without further code; changing a key leaves the value under the old
// one unread.
template <typename T>
struct Entry {
    std::string_view key;
    T Login::*field;
};

constexpr Entry<std::string> texts[]{
    {"userName", &Login::userName},       {"quickUserName", &Login::quickUserName},
    {"userServer", &Login::userServer},   {"userServerId", &Login::userServerId},
    {"platformUid", &Login::platformUid},
};

// For these, absent differs from empty: without a value, `save` removes the key.
constexpr Entry<std::optional<std::string>> optionalTexts[]{
    {"consumes", &Login::consumes},
    {"localUserID", &Login::localUserID},
};

constexpr Entry<bool> flags[]{
    {"isQuickUser", &Login::isQuickUser},   {"isThirdLogin", &Login::isThirdLogin},
    {"isFirstBuy", &Login::isFirstBuy},     {"isFirstAD", &Login::isFirstAD},
    {"isFirstWorld", &Login::isFirstWorld},
};

constexpr Entry<Property<BigDecimal>> amounts[]{
    {"goldValue", &Login::goldValue},
    {"moneyValue", &Login::moneyValue},
};

Property<BigDecimal> Login::*purseOf(Currency currency) {
    return currency == Currency::Gold ? &Login::goldValue : &Login::moneyValue;
}

/// The text of the nearest double; beyond their range, the amount's own.
std::string amountText(const BigDecimal& amount) {
    // An amount of 1e400 is beyond a double, whose limit is about 1.8e308, and becomes infinite
    // here, so its own digits are written instead.
    const double number = amount.toNumber();
    return std::isfinite(number) ? numberToString(number) : amount.toString();
}

BigDecimal readAmount(const StoreData& data, std::string_view key) {
    const auto text = data.text(key);
    if (!data.contains(key) || text == "")
        return 0;
    const auto amount = BigDecimal::tryParse(text.value_or(""));
    // Playing on with an empty wallet would soon write it over what may still be rescued.
    if (!amount || !isPossibleAmount(*amount))
        platform::SaveFile::instance().giveUp(fmt::format("{} cannot be read: {}", key, text.value_or("")));
    // Takes the same way through `amountText` as a save does, so the wallet starts with the amount
    // that would be written for it.
    return BigDecimal(amountText(*amount));
}

std::vector<std::string> readServers(const std::string& text) {
    std::vector<std::string> servers;
    // With exceptions turned off, broken JSON gives a value that is no array, and the list stays
    // empty. Entries that are not strings are skipped.
    if (const auto list = nlohmann::json::parse(text, nullptr, false); list.is_array())
        for (const auto& entry : list)
            if (entry.is_string())
                servers.push_back(entry);
    return servers;
}

std::string serversText(const std::vector<std::string>& servers) {
    // The replace handler matters: by default a name with invalid UTF-8 would make `dump` throw in
    // the middle of a save.
    return nlohmann::json(servers).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string credentialName(std::string_view store, std::string_view key) {
    return fmt::format("{}.{}", store, key);
}

} // namespace

void LoginModelLocator::onCreate() {
    ModelStoreable::onCreate();
    ProgressSaver::instance();

    const auto rememberServer = [this](const std::string& url, const std::string& id) {
        userServer = url;
        userServerId = id;
    };
    net::ServiceModelLocator::instance().serverChosen.connect({this, rememberServer});
}

const BigDecimal& LoginModelLocator::balance(Currency currency) const {
    return this->*purseOf(currency);
}

void LoginModelLocator::credit(Currency currency, const BigDecimal& amount, Saved saved) {
    // The context rounds the sum, not the amount added. With four digits, cash of 5,000,000 plus 1
    // stays 5,000,000.
    const auto context = currency == Currency::Gold ? BigDecimal::defMathContext : BigDecimal::exact;
    setBalance(currency, balance(currency).add(amount, context), saved);
}

bool LoginModelLocator::charge(Currency currency, const BigDecimal& price, Saved saved) {
    if (!canAfford(currency, price))
        return false;
    // Paying is a credit of the negative price, so both share one path. A price equal to the
    // balance passes the check and leaves 0.
    credit(currency, -price, saved);
    return true;
}

void LoginModelLocator::setBalance(Currency currency, BigDecimal amount, Saved saved) {
    // Asking first is enough, as the save is made only when this turn of the loop ends and then
    // finds the new amount. The request also stands if a view throws below.
    if (saved == Saved::Soon)
        ProgressSaver::saveSoon();

    // An error in a view must not reach a buyer who has paid, and has yet to take the goods.
    platform::EventLoop::instance().guarded([&] { setProperty(purseOf(currency), std::move(amount)); });
}

void LoginModelLocator::addServer() {
    const std::string& current = userServerId.empty() ? userServer : userServerId;
    // Both forms are removed, since the server may have been listed by its address before its id
    // was known. With id "7", a list of "b" and the address becomes "7", "b".
    std::erase(serverArr, userServer);
    std::erase(serverArr, current);
    serverArr.insert(serverArr.begin(), current);
}

void LoginModelLocator::load(const StoreData& data) {
    for (const auto& [key, field] : texts)
        this->*field = data.text(key).value_or("");
    for (const auto& [key, field] : optionalTexts)
        this->*field = data.text(key);
    for (const auto& [key, field] : flags)
        this->*field = data.text(key) == "1";
    for (const auto& [key, field] : amounts)
        quietly(this->*field) = readAmount(data, key);
    for (Secret& secret : m_secrets)
        loadSecret(secret, data);

    servers = data.text("servers").value_or("[]");
    serverArr = readServers(servers);
    lastFieldID = data.text("lastFieldID").value_or("1");
    currMineID = parseInt(data.text("currMineID").value_or(""));
    // A number of 0 or less leaves the game model's mine as it is, which begins as `firstMineId`.
    if (currMineID > 0)
        GameWorldModelLocator::instance().curMinefiedld = currMineID;
}

void LoginModelLocator::save(StoreData& data) {
    for (const auto& [key, field] : texts)
        data.setText(key, this->*field);
    for (const auto& [key, field] : optionalTexts) {
        if (const auto& text = this->*field)
            data.setText(key, *text);
        else
            data.remove(key);
    }
    for (const auto& [key, field] : flags)
        data.setText(key, this->*field ? "1" : "0");
    for (const auto& [key, field] : amounts)
        data.setText(key, amountText(this->*field));
    // A password leaves the save only once the credential store has it. If that write fails, the
    // key keeps what it held.
    for (Secret& secret : m_secrets)
        if (storeSecret(secret))
            data.remove(secret.key);

    data.setText("servers", serversText(serverArr));
    data.setText("lastFieldID", lastFieldID);
    // The game model decides which mine is current; this field only follows it.
    currMineID = GameWorldModelLocator::instance().curMinefiedld;
    data.setText("currMineID", std::to_string(currMineID));
}

// On a first load the field and `stored` are both empty, hence equal, and the reading goes ahead.
// A later load stops here if a changed password still cannot be written, and keeps the one in
// memory.
void LoginModelLocator::loadSecret(Secret& secret, const StoreData& data) {
    // A password that could not be stored yet is newer than the store's.
    if (!storeSecret(secret))
        return;
    secret.stored = CredentialStore::read(credentialName(path(), secret.key)).value_or("");
    // Older saves hold the password in the clear. It moves over now, and the next save drops it.
    this->*secret.field = data.text(secret.key).value_or(secret.stored);
    // The result can be ignored: after a failure the two still differ, so the next save tries
    // again.
    storeSecret(secret);
}

bool LoginModelLocator::storeSecret(Secret& secret) {
    const std::string& password = this->*secret.field;
    // `stored` changes only after a successful write, so it mirrors the credential store. An
    // unchanged password costs no write.
    if (password != secret.stored && CredentialStore::write(credentialName(path(), secret.key), password))
        secret.stored = password;
    return password == secret.stored;
}

} // namespace ruvid::model
