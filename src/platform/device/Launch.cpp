#include "platform/device/Launch.hpp"

#include "platform/device/ExitSignals.hpp"
#include "platform/device/Settings.hpp"
#include "platform/files/Directories.hpp"
#include "platform/files/InstanceLock.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ruvid::platform {

namespace {

/// Left to itself, glibc soon takes even whole texture pages from the heap. Those of the windows come and go,
/// and leave holes there that the next ones do not fit: over a hundred megabytes in a day.
void keepLargeBlocksOffTheHeap() {
#ifdef __GLIBC__
    constexpr int largeBlock = 64 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

void readSettings(const Directories& directories, const CommandLine& commandLine) {
    auto& settings = Settings::instance();
    settings.read(directories.application / "media/settings.json");

    const auto playersFile = directories.configuration / "settings.json";
    if (std::error_code ignored; std::filesystem::exists(playersFile, ignored))
        settings.read(playersFile);

    for (const auto& [name, value] : commandLine.settings)
        settings.set(name, value);
}

} // namespace

void launch(const CommandLine& commandLine) {
    keepLargeBlocksOffTheHeap();

    auto& directories = Directories::instance();
    if (commandLine.dataDirectory)
        directories.storage = std::filesystem::absolute(*commandLine.dataDirectory);
    if (commandLine.mediaDirectory)
        directories.application = std::filesystem::absolute(*commandLine.mediaDirectory);

    readSettings(directories, commandLine);
    SingletonFactory::install(std::make_unique<InstanceLock>(directories.storage));
    ExitSignals::instance();
}

} // namespace ruvid::platform
