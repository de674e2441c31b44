#pragma once

#include "framework/models/ModelStoreable.hpp"
#include "model/records/MineState.hpp"

namespace ruvid::model {

/// The ad boost of the mine on screen, which doubles its income, and the count-down that shows what is left.
class AdModelLocator : public ModelStoreable<AdModelLocator> {
public:
    static constexpr double boostFactor = 2;

    /// In seconds.
    static constexpr int boostPerVideo = 4 * 60 * 60;
    static constexpr int longestBoost = 24 * 60 * 60;

    using TextCallback = Callback<void(const std::string&)>;

    AdModelLocator() : ModelStoreable("advertisement") {}

    /// The boost's factor while it runs, else 1.
    [[nodiscard]] double getValue() const;

    /// The seconds left of any mine's boost; 0 when none runs.
    [[nodiscard]] static std::int64_t getSpeedupLeftTime(const MineState& mine);

    /// Adds one video's time to the boost of an owned mine, or starts one.
    static void extendBoost(int minefieldId);

    /// Clears the shown mine's boost if it has ended.
    static void forgetSpentBoost();

    /// Takes the shown mine's boost, and starts or stops the count-down.
    void setTimes(PersistentTime start, int seconds);

    /// Each second, with the time left; and with the boost button's own label when there is none.
    TextCallback gameWorldCallback;
    /// Each second, with the time left.
    TextCallback windowCallback;

private:
    void tick();
    void stopCountDown();

    PersistentTime m_end = 0;
};

} // namespace ruvid::model

namespace ruvid {
using model::AdModelLocator;
}
