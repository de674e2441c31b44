#pragma once

#include "engine/text/TextFormat.hpp"
#include "ui/tips/BaseTipRenderer.hpp"

namespace ruvid::ui {

class GLabel;

/// The usual tip: white text on a small panel that fits it. The text wraps at the given width.
class SimpleTipRenderer : public BaseTipRenderer {
public:
    explicit SimpleTipRenderer(Size size = {400, 50}, Point offset = {}, HAlign align = HAlign::Left);

    void validate() override;

protected:
    void onData() override;

private:
    DisplayObject& m_background;
    GLabel& m_msgLabel;
    double m_maxWidth;
};

} // namespace ruvid::ui
