/*
 * Fetches the language file and hands its texts to LocaleManager. A failure of the first load
 * throws StartError, as there are no texts to show; a later one is only logged, and the texts
 * already loaded stay in use.
 */
#include "net/servers/LanguageLoader.hpp"

#include "framework/log/Log.hpp"
#include "net/XmlReply.hpp"
#include "platform/core/StartError.hpp"
#include "platform/network/Loader.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::net {

void LanguageLoader::load(Callback<> onComplete) {
    const std::string address = ResourcePath::getLangPath();
    Log::log(this, "load lang file : ", address);

    // Holds copies, as the reply may come after load has returned. onComplete also runs after a
    // failed reload, but not when onLoaded throws.
    const auto onDone = [this, address, onComplete](const platform::Response& response) {
        onLoaded(address, response);
        onComplete();
    };
    platform::Loader::instance().load({.url = address}, {this, onDone});
}

void LanguageLoader::onLoaded(const std::string& address, const platform::Response& response) {
    const XmlReply texts(response);
    if (texts) {
        Log::log(this, "load lang file complete");
        LocaleManager::setLang(texts.root());
        m_hasTexts = true;
    } else if (m_hasTexts) {
        Log::fatal(this, address, ": ", texts.problem());
    } else {
        throw platform::StartError(address, texts.problem());
    }
}

} // namespace ruvid::net
