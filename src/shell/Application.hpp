#pragma once

#include "platform/device/CommandLine.hpp"

namespace ruvid::shell {

/// One run of the game. All process-wide state dies with it.
class Application {
public:
    explicit Application(platform::CommandLine commandLine) : m_commandLine(std::move(commandLine)) {}
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Plays the game in a window until the player quits, and gives the exit code. A start that cannot go on
    /// says why on `error` and in a message box.
    [[nodiscard]] int run(std::ostream& error);

    /// Sets the start going, without a window, for a caller that turns the loop itself. This and any turn may
    /// throw `platform::StartError`.
    static void start(const platform::CommandLine& commandLine);

private:
    platform::CommandLine m_commandLine;
};

} // namespace ruvid::shell
