#include "framework/system/SystemManager.hpp"
#include "platform/files/Directories.hpp"
#include "speed/Bench.hpp"

#include <fmt/format.h>

#include <cstdio>

namespace ruvid::bench {
namespace {

/// What a program of bench/subjects has told, by name. "ready" is the milliseconds until it said so.
using Figures = std::map<std::string, double>;

constexpr int launches = 7;

/// The start looks whether the screen stands upright only after this, by rule, however quick the machine. The
/// launch's budget is set on what it spends beyond the wait, which follows the machine as the bare window
/// does.
constexpr double launchWait = Milliseconds(SystemManager::portraitCheckPeriod).count();
constexpr double launchWorkPerBareWindow = 3.0;

Figures runSubject(std::string_view name, std::string_view arguments = {}) {
    const auto program = platform::Directories::instance().application / name;
    const std::string command = fmt::format("exec '{}' {}", program.string(), arguments);

    const Meter meter;
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
    Figures figures;
    std::array<char, 32> label{};
    for (double value = 0; output && std::fscanf(output.get(), "%31s %lf", label.data(), &value) == 2;)
        figures[label.data()] = label.data() == std::string_view("ready") ? meter.elapsed().count() : value;
    if (!figures.contains("ready"))
        throw std::runtime_error(command + " has failed");
    return figures;
}

/// The game as a process of its own, on the real clock, beside a bare window.
class Process : public Bench {
protected:
    Process() {
        clock().shiftWall(std::chrono::floor<Milliseconds>(std::chrono::system_clock::now()) -
                          clock().wall());
        saveWith(fullShafts).write();
        restartProcess();
        setenv("XDG_CONFIG_HOME", scratch().c_str(), true);
    }

    Figures runGame(std::string_view visit) const {
        return runSubject("watched_game",
                          fmt::format("--data-dir '{}' --set visit={}", storage().string(), visit));
    }
};

TEST_F(Process, Launch) {
    double bare = std::numeric_limits<double>::max();
    double game = bare;
    for (int launch = 0; launch < launches; ++launch) {
        bare = std::min(bare, runSubject("bare_window").at("ready"));
        game = std::min(game, runGame("short").at("ready"));
    }
    report("launch to a playable full mine", {game, launchWait + launchWorkPerBareWindow * bare, "ms"},
           fmt::format("the start's wait of {:.0f} ms + {} times the bare window's {:.0f} ms", launchWait,
                       launchWorkPerBareWindow, bare));
}

TEST_F(Process, MemoryAndRest) {
    const double bare = runSubject("bare_window").at("peak");
    const Figures game = runGame("long");
    report("peak memory, full mine from top to bottom", {game.at("peak"), bare + 180, "MiB"},
           fmt::format("the bare window's {:.0f} MiB + 180", bare));
    report("processor use while minimised", {game.at("minimised"), 2, "%", 1}, "of one core");
}

} // namespace
} // namespace ruvid::bench
