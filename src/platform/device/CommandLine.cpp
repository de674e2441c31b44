/*
 * Turns the program's arguments into a `CommandLine` by letting CLI11 fill local variables, which
 * are copied over once parsing has succeeded. Help, the version and errors all leave the parser as
 * exceptions, and become a result that holds just an exit code.
 */
#include "platform/device/CommandLine.hpp"

#include <CLI/CLI.hpp>

namespace ruvid::platform {

namespace {

constexpr int usageErrorCode = 2;

// CLI11 takes an empty answer as valid and any other as the complaint. "=5" and "volume" are
// refused, while "volume=" passes and gives an empty value.
std::string checkAssignment(const std::string& text) {
    const auto sign = text.find('=');
    return sign == 0 || sign == std::string::npos ? "expected NAME=VALUE, but got \"" + text + '"' : "";
}

} // namespace

CommandLine CommandLine::parse(std::span<const char* const> arguments, std::ostream& out,
                               std::ostream& error) {
    std::string dataDirectory;
    std::string mediaDirectory;
    std::vector<std::string> assignments;

    CLI::App parser("Ruvid, an idle mining game.", "ruvid");
    parser.set_version_flag("--version", "Ruvid " RUVID_VERSION);
    parser.add_option("--data-dir", dataDirectory, "Keep the save here, and not in $XDG_DATA_HOME/ruvid")
        ->option_text("DIR");
    parser.add_option("--media-dir", mediaDirectory, "The folder that holds media/")->option_text("DIR");
    // Without `allow_extra_args(false)`, one --set would also swallow the plain arguments after
    // it.
    parser.add_option("--set", assignments, "Override a setting; may be given several times")
        ->option_text("NAME=VALUE")
        ->allow_extra_args(false)
        ->check(checkAssignment);

    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::ParseError& answer) {
        return {.exitCode = parser.exit(answer, out, error) == 0 ? 0 : usageErrorCode};
    }

    CommandLine result;
    if (!dataDirectory.empty())
        result.dataDirectory = dataDirectory;
    if (!mediaDirectory.empty())
        result.mediaDirectory = mediaDirectory;
    for (const std::string& assignment : assignments) {
        // The check has made sure of a sign. The first one splits, so "a=b=c" sets "a" to "b=c".
        const auto sign = assignment.find('=');
        result.settings.emplace_back(assignment.substr(0, sign), assignment.substr(sign + 1));
    }
    return result;
}

} // namespace ruvid::platform
