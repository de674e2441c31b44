#pragma once

#include "records.pb.h"

#include <filesystem>
#include <functional>
#include <string>

namespace standin {

/// Answers the game's messages. No request says who sends it, so there is one player.
class GameServer {
public:
    /// Without a `playerFile`, nothing is remembered beyond this run. A sign-in counts when its password is
    /// the credential that the game makes with `signInSalt`; one that does not is told to `log`, and has no
    /// answer. Throws when a file is damaged.
    GameServer(const std::filesystem::path& libraryFile, std::filesystem::path playerFile,
               std::string signInSalt, std::function<void(const std::string&)> log);

    /// The frames that answer the body of a request. What makes no sense gets none.
    [[nodiscard]] std::string answer(std::string_view body);

    void passDays(int days) { m_daysPassed += days; }

private:
    std::string signUp(const CsUserSignUp& request);
    std::string signIn(const CsUserSignIn& request);
    std::string connectSocial(const CsUserSocialConnect& request);
    std::string createOrder(const CsPaymentCreateOrder& request);
    std::string verifyReceipt(const CsPaymentVerifyReceipt& request);
    std::string saveArchive(const CsBizSaveArchived& request);
    std::string loadArchive(const CsBizLoadArchived& request);
    std::string showDailyBonus(const CsDailyBonusInfo& request);
    std::string collectDailyBonus(const CsDailyBonusCollect& request);

    template <typename Request>
    std::string handle(std::string (GameServer::*handler)(const Request&), std::string_view message);

    [[nodiscard]] int today() const;
    [[nodiscard]] bool canCollect() const;
    [[nodiscard]] int dayOfCycle() const;
    void remember() const;

    Tables m_tables;
    Player m_player;
    std::filesystem::path m_playerFile;
    std::string m_signInSalt;
    std::function<void(const std::string&)> m_log;
    int m_daysPassed = 0;
};

} // namespace standin
