#pragma once

#include "model/account/LoginModelLocator.hpp"
#include "sdk/fixtures/OnlineTest.hpp"

namespace ruvid::test {

/// The account windows, registered, and the stand-in's server list, not yet loaded.
class AccountTest : public OnlineTest {
protected:
    AccountTest();

    static LoginModelLocator& store() { return LoginModelLocator::instance(); }

    /// The next call of an operation gets this text instead of the platform's answer.
    void answerNext(const std::string& operation, std::string text) const;

    /// The next call of an operation is cut off.
    void breakNext(const std::string& operation) const;

    [[nodiscard]] std::vector<standin::Visit> callsOf(const std::string& operation) const;
    static void waitForHandshake();

    /// Looks through the log and through every file of the game.
    void expectKeptSecret(const std::string& secret) const;
};

} // namespace ruvid::test
