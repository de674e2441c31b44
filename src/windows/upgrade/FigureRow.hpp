#pragma once

#include "widgets/parts/DialogParts.hpp"
#include "windows/upgrade/StationFigures.hpp"

namespace ruvid::windows {

/// Shows one figure of a station, and under it what the chosen step adds. Its origin is the middle of its
/// left edge.
class FigureRow : public Sprite {
public:
    FigureRow(std::string_view background, double width);

    void show(const StationFigure& figure, const BigDecimal& nextValue);

    /// Only the background grows.
    void setHeight(double height) override;

private:
    SlicedImage* m_background;
    Image* m_icon;
    GLabel* m_label;
    AmountTag* m_value;
    GLabel* m_gain;
};

} // namespace ruvid::windows
