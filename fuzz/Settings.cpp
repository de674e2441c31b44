// The settings from outside the game: the player's settings file and the command line's "--set NAME=VALUE".
// The input is the file, then the command line's arguments, each after a zero byte.

#include "platform/device/Settings.hpp"

#include "ScratchFolder.hpp"
#include "TimeBudget.hpp"
#include "platform/core/Bytes.hpp"
#include "platform/core/StartError.hpp"
#include "platform/device/CommandLine.hpp"

#include <sstream>

namespace {

/// The shipped settings and the corpus's take at most 1.8 ms in the fuzz build and 1.9 ms in the tests'.
constexpr std::chrono::milliseconds budget{10};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = ruvid::asText({data, size});
    const std::string_view file = input.substr(0, input.find('\0'));

    std::vector<std::string> arguments{"ruvid"};
    for (std::size_t start = file.size(); start < input.size();) {
        const std::size_t end = std::min(input.find('\0', start + 1), input.size());
        arguments.emplace_back(input.substr(start + 1, end - start - 1));
        start = end;
    }
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments)
        pointers.push_back(argument.c_str());

    // The settings are read from a file.
    static const ruvid::fuzz::ScratchFolder scratch("settings");
    scratch.hold("settings.json", data, file.size());
    const ruvid::fuzz::TimeBudget held(budget);
    auto& settings = ruvid::platform::Settings::instance();
    try {
        settings.read(scratch.path() / "settings.json");
    } catch (const ruvid::platform::StartError&) {
    }

    std::ostringstream out;
    std::ostringstream error;
    const auto commandLine = ruvid::platform::CommandLine::parse(pointers, out, error);
    for (const auto& [name, value] : commandLine.settings)
        settings.set(name, value);
    ruvid::SingletonFactory::clear();
    return 0;
}
