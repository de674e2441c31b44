#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "platform/network/Request.hpp"

namespace ruvid::net {

/// Loads the language file, at the start and whenever the player chooses another language.
class LanguageLoader : public Singleton<LanguageLoader> {
public:
    void load(Callback<> onComplete);

private:
    void onLoaded(const std::string& address, const platform::Response& response);

    bool m_hasTexts = false;
};

} // namespace ruvid::net
