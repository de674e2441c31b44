#include "platform/services/Browser.hpp"

#include "platform/core/SingletonFactory.hpp"
#include "platform/network/Address.hpp"

#include <SDL_misc.h>

namespace ruvid::platform {

namespace {

/// What may stand unescaped in an address, besides letters and digits.
constexpr std::string_view addressPunctuation = ":/?#[]@!$&'()*+,;=%";

class SystemBrowser final : public Browser {
    // SDL hands the address to the system's opener as one argument, so no shell reads it.
    bool show(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }
};

} // namespace

Browser& Browser::instance() {
    return SingletonFactory::get<Browser, SystemBrowser>();
}

bool Browser::open(const std::string& address) {
    return isWebAddress(address) && show(percentEncode(address, addressPunctuation));
}

} // namespace ruvid::platform
