#pragma once

#include "Mine.hpp"
#include "platform/core/Time.hpp"

#include <functional>
#include <map>

namespace ruvid::bench {

/// A sensible player on the game's real formulas and tables, who pays no money, watches no video, fires no
/// skill and spends no super cash. Every purchase takes a few seconds, as it does by hand.
class Player {
public:
    /// What the player noticed on the way.
    struct Diary {
        /// When each thing first happened, such as "shaft 2".
        std::map<std::string, Seconds> firsts;
        double superCash = 0;

        /// The most deliveries that the next useful purchase ever cost. From 1,000 on it may be out of reach.
        double farthestPurchase = 0;
    };

    void play(Seconds duration);
    void stayAway(Seconds duration);

    /// Whether the cash pays for something that is worth its price.
    [[nodiscard]] bool seesBargain();

    [[nodiscard]] Seconds age() const { return m_now; }
    [[nodiscard]] const Diary& diary() const { return m_diary; }
    [[nodiscard]] const std::vector<Mine>& mines() const { return m_mines; }

    /// The best mine, which is the one on screen.
    [[nodiscard]] const Mine& shownMine() const;

private:
    /// A purchase other than an upgrade.
    struct Wish {
        BigDecimal price;

        /// The cash, in prices, from which it is bought.
        double margin = 1;

        /// It is saved up for if that takes no more than this much active income.
        Seconds patience{};
        std::function<void()> buy;
    };

    /// Each gives the number of purchases made.
    int shop();
    int buyMilestone();
    int buyUpgrades();

    [[nodiscard]] std::vector<Wish> wishes();
    [[nodiscard]] std::optional<Wish> managerWish(Mine& mine);
    [[nodiscard]] std::optional<Wish> shaftWish(Mine& mine);
    [[nodiscard]] std::optional<Wish> prestigeWish(Mine& mine);
    [[nodiscard]] std::optional<Wish> mineWish();

    /// The mine in which a small step pays back soonest, and that step.
    [[nodiscard]] std::optional<std::pair<Mine*, Plan>> bestStep();

    void upgrade(Mine& mine, Upgrade upgrade);
    void work(Seconds duration);
    void note(const std::string& event) { m_diary.firsts.try_emplace(event, m_now); }

    std::vector<Mine> m_mines{{.id = 101}};
    BigDecimal m_cash;
    double m_undelivered = 0;
    double m_incomeBeforePrestige = 0;
    Seconds m_now{};
    Diary m_diary;
};

} // namespace ruvid::bench
