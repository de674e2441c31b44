#pragma once

#include "ui/dialogs/DialogFlat.hpp"
#include "ui/navigation/WindowData.hpp"
#include "world/rules/Prestige.hpp"

namespace ruvid::widgets {
class AmountTag;
}

namespace ruvid::world {

/// Offers a mine's prestige: the income factor now and afterwards, the bonus and the price.
class ReliveWindow : public DialogFlat, public Receives<Prestige> {
public:
    ReliveWindow();

protected:
    void initialize() override;
    void onData() override;

private:
    void addIllustration();
    void addComparison();
    widgets::AmountTag& addFactor(const Rect& plate);
    void addBonus();
    void addTerms();
    void addPrice();
    void addLastLevelNote();
    void addConfirmButton();

    void showOffer(const Prestige& prestige);
    void adHandler();

    /// All that is shown only while there is a next level.
    Sprite* m_offer = nullptr;
    widgets::AmountTag* m_presentFactor = nullptr;
    widgets::AmountTag* m_nextFactor = nullptr;
    ui::GLabel* m_plus = nullptr;
    widgets::AmountTag* m_bonus = nullptr;
    widgets::AmountTag* m_price = nullptr;
    ui::GLabel* m_lastLevelNote = nullptr;
    ui::GButton* m_confirmButton = nullptr;
};

} // namespace ruvid::world
