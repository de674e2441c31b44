/*
 * Carries out the first steps of a start. `launch` settles the directories, then reads the
 * settings, takes the instance lock and installs the signal handlers, each relying on the
 * directories where it needs them. `openAhead` later hands slow work to a background thread.
 */
#include "platform/device/Launch.hpp"

#include "platform/audio/MixerLibrary.hpp"
#include "platform/device/ExitSignals.hpp"
#include "platform/device/Memory.hpp"
#include "platform/device/Settings.hpp"
#include "platform/files/Directories.hpp"
#include "platform/files/InstanceLock.hpp"
#include "platform/network/Curl.hpp"

#include <array>
#include <thread>

namespace ruvid::platform {

namespace {

void readSettings(const Directories& directories, const CommandLine& commandLine) {
    auto& settings = Settings::instance();
    // The shipped file has to be there, as `read` throws without it. The player's may be absent.
    settings.read(directories.application / "media/settings.json");

    const auto playersFile = directories.configuration / "settings.json";
    if (std::error_code ignored; std::filesystem::exists(playersFile, ignored))
        settings.read(playersFile);

    // Set last, so that the command line overrides both files.
    for (const auto& [name, value] : commandLine.settings)
        settings.set(name, value);
}

constexpr std::array<void (*)(), 2> lookUps{[] { static_cast<void>(curl()); },
                                            [] { static_cast<void>(mixer()); }};

/// The thread that does beside the loop what the start would otherwise wait for. Made after the heap's
/// reserve, it is destroyed before it, and its thread joined.
class WorkAhead : public Singleton<WorkAhead> {
public:
    void start(const LaunchHeap& heap) {
        m_opening = std::jthread([&heap] {
            // Each call has its own try: a failure of the first does not skip the second, and an
            // exception that left the thread would terminate the program.
            for (const auto& look : lookUps) {
                try {
                    look();
                } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): told where it is first used
                }
            }
            heap.faultIn();
        });
    }

private:
    // Joins its thread when destroyed, so the heap that the thread refers to must live until then.
    std::jthread m_opening;
};

} // namespace

void launch(const CommandLine& commandLine) {
    auto& directories = Directories::instance();
    // Made absolute, so that a later change of the working directory does not move it. The
    // player's settings file stays where it was, as `configuration` is not touched.
    if (commandLine.dataDirectory)
        directories.storage = std::filesystem::absolute(*commandLine.dataDirectory);
    if (commandLine.mediaDirectory)
        directories.application = std::filesystem::absolute(*commandLine.mediaDirectory);

    readSettings(directories, commandLine);
    SingletonFactory::install(std::make_unique<InstanceLock>(directories.storage));
    ExitSignals::instance();
}

void openAhead(const LaunchHeap& heap) {
    WorkAhead::instance().start(heap);
}

} // namespace ruvid::platform
