#include "platform/services/Browser.hpp"

#include "platform/core/SingletonFactory.hpp"
#include "platform/files/Files.hpp"
#include "platform/network/Address.hpp"

#include <SDL_misc.h>

#include <cstdlib>

namespace ruvid::platform {

namespace {

/// What may stand unescaped in an address, besides letters and digits.
constexpr std::string_view addressPunctuation = ":/?#[]@!$&'()*+,;=%";

/// The program to which SDL hands addresses on a desktop. SDL reports success once it has started it, found
/// or not.
constexpr std::string_view desktopOpener = "xdg-open";

class SystemBrowser final : public Browser {
public:
    [[nodiscard]] bool canShow() const override {
        const char* searchPath = std::getenv("PATH");
        return findProgram(desktopOpener, searchPath ? searchPath : "").has_value();
    }

private:
    // SDL hands the address to the system's opener as one argument, so no shell reads it.
    bool show(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }
};

} // namespace

Browser& Browser::instance() {
    return SingletonFactory::get<Browser, SystemBrowser>();
}

bool Browser::open(const std::string& address) {
    return isWebAddress(address) && canShow() && show(percentEncode(address, addressPunctuation));
}

} // namespace ruvid::platform
