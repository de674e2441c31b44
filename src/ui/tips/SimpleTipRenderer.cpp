/*
 * Writes the tip's text into a label and then fits the panel behind it: onData() sets the text,
 * and validate() measures the label, so the panel has its new size only after validate().
 */
#include "ui/tips/SimpleTipRenderer.hpp"

#include "ui/controls/Builders.hpp"

namespace ruvid::ui {

namespace {

constexpr Rect panelGrid{13, 13, 74, 74};
constexpr Point textInset{5, 5};
constexpr Size panelMargins{12, 15};

/// The rim of the panel's picture lies outside those margins.
constexpr Point rim{9, 4};

} // namespace

SimpleTipRenderer::SimpleTipRenderer(Size size, Point offset, HAlign align)
    : m_background(addPanel(*this, "tip_bg", {offset - rim, size}, panelGrid)),
      m_msgLabel(addLabel(
          *this, STYLE_BLACK_20, {}, offset + textInset,
          {.maxWidth = size.width - 2 * textInset.x, .align = align, .color = 0xFFFFFF, .html = true})),
      m_maxWidth(size.width) {}

void SimpleTipRenderer::onData() {
    m_msgLabel.setText(vars());
}

void SimpleTipRenderer::validate() {
    // With a limit of 400, a label of 100 by 24 gives a panel of 130 by 43. The limit applies
    // before the rim is added, so the panel is at most 418 wide.
    m_background.setSize(std::min(m_maxWidth, m_msgLabel.width() + panelMargins.width) + 2 * rim.x,
                         m_msgLabel.height() + panelMargins.height + rim.y);
    BaseTipRenderer::validate();
}

} // namespace ruvid::ui
