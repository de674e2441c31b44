#pragma once

#include <string_view>

namespace ruvid::framework {

/// Stands in the log for a password, a token or a receipt, since log lines travel in error reports.
inline constexpr std::string_view maskedSecret = "***";

} // namespace ruvid::framework
