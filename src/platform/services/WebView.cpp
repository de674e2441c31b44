/*
 * Hands the address to the browser and, only if that accepted it, posts `locationChanged` with its
 * own copy of the address.
 */
#include "platform/services/WebView.hpp"

#include "platform/core/EventLoop.hpp"
#include "platform/services/Browser.hpp"

namespace ruvid::platform {

void WebView::loadUrl(const std::string& address) {
    if (Browser::instance().open(address))
        EventLoop::instance().post({this, [this, address] { locationChanged.emit(address); }});
}

} // namespace ruvid::platform
