#pragma once

#include "ui/dialogs/DialogFlat.hpp"
#include "widgets/WindowInputs.hpp"

namespace ruvid::windows {

struct IncomeBreakdown;

/// Explains the multiplier of the income while playing, or of the idle income: the boosts that add up, the ad
/// boost that doubles them, and how long each will last.
class IncomeIncreaseWindow : public DialogFlat, public Receives<IncomeIncreaseData> {
public:
    IncomeIncreaseWindow();

protected:
    void onOpen() override;
    void onClose() override;

private:
    struct Wording;

    void rebuild();
    Sprite& addHeadings();
    Sprite& addBreakdown(const IncomeBreakdown& income);
    Sprite& addResult(const IncomeBreakdown& income);
    void addEmblem(double multiplier, double height);

    [[nodiscard]] const Wording& wording() const;
};

} // namespace ruvid::windows
