#pragma once

#include "platform/core/Signal.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace ruvid::ui {

/// Loads the language file, switches the language while the game runs, and tells the views that asked.
class LanguageManager : public Singleton<LanguageManager> {
public:
    using LoadCallback = Callback<void(bool loaded)>;

    /// The most bytes that a language file may hold; a longer one is refused as a damaged one is. The shipped
    /// files, the longest of 9,646 bytes, read in 0.09 ms in the release build, and one of this length in at
    /// most 2.7 ms, whatever its texts.
    static constexpr std::size_t largestFile = 128 << 10;

    /// Loads the file of `GameConfig::newLanguage` into `LocaleManager`. When that fails the old texts stay.
    static void loadLangFile(LoadCallback onComplete = {});

    /// `func` is called after every switch, for as long as its owner lives.
    static void addCallback(const Callback<>& func);

    /// The fonts of the new language are for the caller to load.
    static void setLanguage(std::string lang = "zh_CN", LoadCallback onComplete = {});

    /// The current language's own name; none when it is not among the supported ones.
    [[nodiscard]] static std::optional<std::string> getCurrentName();

private:
    Signal<> m_switched;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::LanguageManager;
}
