/*
 * Passes analytics calls to the native extension as a function name and texts in a fixed order.
 * Unlike a wrapper that stays silent without its extension, this one refuses to be constructed, so
 * callers of `instance` must be ready for an exception.
 */
#pragma once

#include "sdk/extensions/ExtensionWrapper.hpp"

#include <stdexcept>

namespace ruvid::sdk {

/// Our extension for the TalkingData analytics service. In a build without it, `instance` throws every time.
class AndTalkingDataExtension : public ExtensionWrapper<AndTalkingDataExtension> {
public:
    static constexpr std::string_view EXTENSION_ID = "cn.zandel.AndTalkingData.ane";

    using Text = const std::string&;

    AndTalkingDataExtension() {
        // The base constructor has already tried to open the extension, so the context is settled
        // by now.
        if (!hasContext())
            throw std::runtime_error("This build has no extension " + std::string(EXTENSION_ID));
    }

    void init(Text appKey, Text channelId) const { requestSDK("init", {appKey, channelId}); }
    // The native name "register" is a C++ keyword, hence the different name of the method.
    void registerUser(Text userId) const { requestSDK("register", {userId}); }
    void login(Text userId) const { requestSDK("login", {userId}); }
    void createRole(Text role) const { requestSDK("createRole", {role}); }
    void event(Text name) const { requestSDK("event", {name}); }
    void receiveDeepLink(Text bundleId) const { requestSDK("receiveDeepLink", {bundleId}); }

    // The amount is text like the rest, so the caller decides how it is formatted.
    void payment(Text userId, Text orderId, Text amount, Text currency, Text payType) const {
        requestSDK("payment", {userId, orderId, amount, currency, payType});
    }
};

} // namespace ruvid::sdk
