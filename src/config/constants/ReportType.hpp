/*
 * Fixes the texts that name the phases and steps of a loading report. They are strings, not
 * numbers, and as views of literals they stay valid for the whole run.
 */
#pragma once

#include <string_view>

/// The codes of a loading report: a phase, and a step within it.
namespace ruvid::config::ReportType {

inline constexpr std::string_view LP_PRELOADER = "1000";
inline constexpr std::string_view LP_QUICK_LOGIN = "1001";
inline constexpr std::string_view LP_CREATE_ACCOUNT = "1002";
inline constexpr std::string_view LP_COOKIE = "1003";
inline constexpr std::string_view LP_CONN_SERVER = "1004";
inline constexpr std::string_view LP_CREATE_ROLE = "1005";
inline constexpr std::string_view LP_TEXTURE_LOADING = "1006";

// A step says nothing of its phase, so a report needs a code from each group. The steps go from
// "5" to "7"; "6" names none here.
inline constexpr std::string_view STEP_START = "1";
inline constexpr std::string_view STEP_END = "2";
inline constexpr std::string_view STEP_SWF_LOADING = "3";
inline constexpr std::string_view STEP_SUCCESS = "4";
inline constexpr std::string_view STEP_FAILED = "5";
inline constexpr std::string_view STEP_SELECT_COUNTRU = "7";
inline constexpr std::string_view STEP_SELECT_ROLE = "8";

} // namespace ruvid::config::ReportType

namespace ruvid {
namespace ReportType = config::ReportType;
}
