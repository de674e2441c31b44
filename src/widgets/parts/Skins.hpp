#pragma once

#include "config/constants/ApplicationCMD.hpp"
#include "platform/graphics/Geometry.hpp"

#include <string_view>

/// The icons that many screens show, and the parts that stretch in the skins that they share.
namespace ruvid::widgets {

inline constexpr std::string_view cashIcon = "capital_03";
inline constexpr std::string_view superCashIcon = "capital_01";
inline constexpr std::string_view idleIncomeIcon = "capital_04";

/// Of ore, which counts in cash but is not in the wallet yet.
inline constexpr std::string_view oreIcon = "capital_20001";

constexpr std::string_view iconOf(config::Currency currency) {
    return currency == config::Currency::Gold ? cashIcon : superCashIcon;
}

/// Of every progress bar's track and fill.
inline constexpr Rect barGrid{18, 16, 204, 4};

/// Of the rounded boxes behind lists and tables.
inline constexpr Rect boxGrid{40, 40, 40, 40};

/// Of the strips behind single rows.
inline constexpr Rect rowGrid{24, 24, 492, 52};

} // namespace ruvid::widgets

namespace ruvid {
using widgets::barGrid;
using widgets::boxGrid;
using widgets::cashIcon;
using widgets::iconOf;
using widgets::idleIncomeIcon;
using widgets::oreIcon;
using widgets::rowGrid;
using widgets::superCashIcon;
} // namespace ruvid
