#pragma once

#include "platform/core/Signal.hpp"
#include "platform/graphics/Geometry.hpp"

#include <string>

namespace ruvid::platform {

/// A web page over an area of the screen. A desktop has no view to embed, so there the page opens in the
/// browser, and the only change of location that is known is the first.
class WebView : public Owner {
public:
    explicit WebView(const Rect& viewPort) : m_viewPort(viewPort) {}

    [[nodiscard]] const Rect& viewPort() const { return m_viewPort; }

    /// Only http and https addresses are loaded.
    void loadUrl(const std::string& address);

    Signal<const std::string&> locationChanged;

private:
    Rect m_viewPort;
};

} // namespace ruvid::platform
