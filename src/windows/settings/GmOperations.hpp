#pragma once

#include "framework/number/BigDecimal.hpp"

/// What a developer can do to the wallet.
namespace ruvid::windows::GmOperations {

void setSuperCash(const BigDecimal& amount);
void addSuperCash(const BigDecimal& amount);
void setCash(const BigDecimal& amount);

/// An empty wallet gets 1000, so that there is something to multiply next time.
void multiplyCash(int factor);

/// More of both currencies than the game has a use for.
void fillWallet();
void clearWallet();

} // namespace ruvid::windows::GmOperations
