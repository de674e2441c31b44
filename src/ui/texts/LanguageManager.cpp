/*
 * Fetches the language file and passes its root to `LocaleManager`, then reports whether the texts
 * were replaced. `setLanguage` adds the news of a switch to this: the views connected through
 * `addCallback` are told only after a load that succeeded.
 */
#include "ui/texts/LanguageManager.hpp"

#include "config/GameConfig.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/EventLoop.hpp"
#include "ui/files/LoaderUtil.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LocaleManager.hpp"

#include <pugixml.hpp>

#include <algorithm>

namespace ruvid::ui {

using config::GameConfig;

void LanguageManager::loadLangFile(LoadCallback onComplete) {
    const std::string path = ResourcePath::getLangPath();
    Log::log(nullptr, "load lang file : ", path);

    // The language is captured as it was at the request. If "ja_JP" is chosen while "en_US" is
    // still loading, the English file is dropped and its caller gets false.
    const auto onLoaded = [onComplete, language = GameConfig::instance().newLanguage](const XmlPtr& xml) {
        // A slow file must not overwrite that of a language chosen after it.
        const bool loaded = xml && language == GameConfig::instance().newLanguage;
        if (loaded) {
            Log::log(nullptr, "load lang file complete");
            LocaleManager::setLang(xml->document_element());
        }
        onComplete(loaded);
    };
    LoaderUtil::loadXml(path, largestFile, onLoaded);
}

void LanguageManager::addCallback(const Callback<>& func) {
    instance().m_switched.connect(func);
}

void LanguageManager::setLanguage(std::string lang, LoadCallback onComplete) {
    // The choice must be stored before the load starts, since the load compares against it on
    // arrival.
    GameConfig::instance().newLanguage = std::move(lang);
    loadLangFile([onComplete](bool loaded) {
        // The views hear of the switch before `onComplete` runs, and by then the new texts are in
        // place.
        if (loaded)
            platform::EventLoop::instance().emitGuarded(instance().m_switched);
        onComplete(loaded);
    });
}

std::optional<std::string> LanguageManager::getCurrentName() {
    const GameConfig& config = GameConfig::instance();
    const auto found =
        std::ranges::find(config.supportLanguages, config.newLanguage, &config::LanguageVO::flag);
    return found == config.supportLanguages.end() ? std::nullopt : std::optional(found->name);
}

} // namespace ruvid::ui
