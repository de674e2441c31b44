/*
 * Sets a tip box up to fade and to ignore touches, and measures the area that it covers.
 */
#include "ui/tips/BaseTipRenderer.hpp"

#include "framework/display/DisplayUtil.hpp"
#include "ui/windows/FadeEffect.hpp"

namespace ruvid::ui {

BaseTipRenderer::BaseTipRenderer() {
    setEffect(std::make_shared<FadeEffect>());
    setTouchable(false);
}

Rect BaseTipRenderer::area() const {
    return viewPort() ? *viewPort() : DisplayUtil::getBounds(*this);
}

} // namespace ruvid::ui
