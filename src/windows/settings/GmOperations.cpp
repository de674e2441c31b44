/*
 * Changes the balances of the shared wallet for developers. Mind the names: cash here is
 * `Currency::Gold`, and super cash is `Currency::Money`.
 */
#include "windows/settings/GmOperations.hpp"

#include "framework/events/NResponder.hpp"
#include "model/account/LoginModelLocator.hpp"

namespace ruvid::windows::GmOperations {

namespace {

constexpr int seedCash = 1000;

LoginModelLocator& wallet() {
    return LoginModelLocator::instance();
}

} // namespace

void setSuperCash(const BigDecimal& amount) {
    wallet().setBalance(Currency::Money, amount);
}

void addSuperCash(const BigDecimal& amount) {
    wallet().credit(Currency::Money, amount);
}

void setCash(const BigDecimal& amount) {
    wallet().setBalance(Currency::Gold, amount);
}

void multiplyCash(int factor) {
    const BigDecimal product = wallet().balance(Currency::Gold) * factor;
    // With a factor of 1000, a balance of 0 becomes 1000, and the next call makes it 1,000,000.
    // Any product below 1 is replaced in the same way.
    setCash(product < 1 ? BigDecimal(seedCash) : product);
}

void fillWallet() {
    // Credits add to what is there; they do not set the balance.
    wallet().credit(Currency::Gold, BigDecimal("1E+100"));
    addSuperCash(BigDecimal("1E+40"));
    NResponder::dispatch(ApplicationCMD::GET_MONEY_EFFECT, Currency::Money);
}

void clearWallet() {
    setCash(0);
    setSuperCash(0);
}

} // namespace ruvid::windows::GmOperations
