/*
 * Turns typed calls into a function name and a list of texts, which the base class passes to the
 * native extension. Arguments travel by position, so their order here must match what the native
 * side reads.
 */
#pragma once

#include "sdk/extensions/ExtensionWrapper.hpp"

namespace ruvid::sdk {

/// Our own analytics extension, which forwards calls to Firebase and to Google Analytics ("GA").
class AndFirebaseDataExtension : public ExtensionWrapper<AndFirebaseDataExtension> {
public:
    static constexpr std::string_view EXTENSION_ID = "cn.zandel.andFirebase.ane";

    using Text = const std::string&;

    // The name goes first and the further arguments follow in the order given. Each must convert
    // to a string, since the braces build a list of strings.
    void event(Text name, const auto&... further) const { requestSDK("event", {name, further...}); }
    void setUserProperty(Text name, Text value) const { requestSDK("setUserProperty", {name, value}); }
    void ad(Text appId, Text adUnitId) const { requestSDK("ad", {appId, adUnitId}); }

    // Start, stop and event share the native function "ga", and the first text tells them apart.
    void startGA() const { requestSDK("ga", {"start"}); }
    void stopGA() const { requestSDK("ga", {"stop"}); }

    // Arguments left out go as empty texts, so the positions hold: category "shop" and action
    // "buy" send "event", "shop", "buy", "", "".
    void eventGA(Text category = {}, Text action = {}, Text label = {}, Text value = {}) const {
        requestSDK("ga", {"event", category, action, label, value});
    }

    void initFirebase(Text apiKey = {}, Text googleAppID = {}, Text databaseURL = {}, Text gcmSenderID = {},
                      Text storageBucket = {}, Text projectId = {}) const {
        requestSDK("initFirebase", {apiKey, googleAppID, databaseURL, gcmSenderID, storageBucket, projectId});
    }
};

} // namespace ruvid::sdk
