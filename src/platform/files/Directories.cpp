/*
 * Works out the default folders from the environment, the account and the executable's own
 * location. They are plain members, which others may override afterwards.
 */
#include "platform/files/Directories.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace ruvid::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view folderName = "ruvid";

/// The XDG rules count a relative path as not set.
fs::path fromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : fallback;
}

fs::path home() {
    // HOME comes first, then the account's entry in the user database, then the working directory.
    if (fs::path path = fromEnvironment("HOME", {}); !path.empty())
        return path;
    const passwd* account = getpwuid(getuid());
    return account ? account->pw_dir : fs::current_path();
}

fs::path applicationDirectory() {
    std::error_code ignored;
    const fs::path built = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = (built / RUVID_INSTALLED_DATA / folderName).lexically_normal();
    // Media beside the executable win over an installed folder. With neither there, the
    // executable's folder is the answer.
    return !fs::exists(built / "media", ignored) && fs::exists(installed, ignored) ? installed : built;
}

} // namespace

Directories::Directories() : application(applicationDirectory()), user(home()) {
    // `user` is already set by the initializer list, as both fallbacks need it.
    storage = fromEnvironment("XDG_DATA_HOME", user / ".local/share") / folderName;
    configuration = fromEnvironment("XDG_CONFIG_HOME", user / ".config") / folderName;
}

} // namespace ruvid::platform
