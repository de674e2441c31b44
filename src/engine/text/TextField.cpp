/*
 * Keeps a field's text and settings and lays the text out only when someone asks. Setters that
 * affect the layout just mark it stale; bounds, scrolling and drawing all go through `textLayout`,
 * which rebuilds it first. Markup and appended pieces are laid out as spans, plain text directly.
 */
#include "engine/text/TextField.hpp"

#include "engine/render/Painter.hpp"
#include "engine/text/BitmapFonts.hpp"
#include "engine/text/Markup.hpp"
#include "engine/text/Utf8.hpp"

namespace ruvid::engine {

namespace {

constexpr double borderPadding = 2;
constexpr double linesPerNotch = 3;

} // namespace

TextField::TextField(std::string text, TextFormat format)
    : m_text(std::move(text)), m_format(std::move(format)) {}

void TextField::setText(std::string_view text) {
    // Setting the same text again keeps the scroll position, unless appended pieces have to go.
    if (text == m_text && m_appended.empty())
        return;
    m_text = text;
    m_appended.clear();
    m_laidOut = false;
    m_scrollY = 0;
}

void TextField::setHtmlText(std::string_view html) {
    setHtml(true);
    setText(html);
}

void TextField::appendText(std::string_view text, Color color) {
    m_appended.emplace_back(text, color);
    m_laidOut = false;
}

std::string TextField::plainText() const {
    std::string text;
    for (const TextSpan& span : spans())
        text += encodeUtf8(span.text);
    return text;
}

std::vector<TextSpan> TextField::spans() const {
    std::vector<TextSpan> spans = m_html ? parseMarkup(m_text, m_format) : std::vector<TextSpan>();
    // At least one span is kept, so an empty text still carries the field's format.
    if (spans.empty())
        spans.push_back({m_html ? U"" : decodeUtf8(m_text), m_format});
    for (const auto& [text, color] : m_appended) {
        spans.push_back({decodeUtf8(text), m_format});
        spans.back().format.color = color;
    }
    return spans;
}

const TextLayout& TextField::textLayout() const {
    const int fontRevision = BitmapFonts::instance().revision();
    // A new revision of the bitmap fonts makes the layout stale as well, though no setter was
    // called.
    if (!m_laidOut || m_fontRevision != fontRevision) {
        // The border's padding comes off both sides: a width of 100 leaves 96 for the text.
        const auto width = m_width ? std::optional(*m_width - 2 * padding()) : std::nullopt;
        const TextLayout::Options options{width, m_wordWrap && width ? width : m_maxWidth};
        if (m_html || !m_appended.empty())
            m_layout.assign(spans(), options);
        else
            m_layout.assign(m_text, m_format, options);
        m_laidOut = true;
        m_fontRevision = fontRevision;
        // The picture was made from the old layout.
        m_picture.invalidate();
    }
    return m_layout;
}

double TextField::padding() const {
    return m_border ? borderPadding : 0;
}

Rect TextField::localBounds() const {
    return {0, 0, m_width ? *m_width : textLayout().width() + 2 * padding(),
            m_height ? *m_height : textLayout().height() + 2 * padding()};
}

double TextField::maxScrollY() const {
    // With a border, a text 80 high in a field of 50 scrolls by 80 + 4 - 50 = 34. Without a set
    // height nothing scrolls.
    return m_height ? std::max(textLayout().height() + 2 * padding() - *m_height, 0.0) : 0;
}

void TextField::draw(Painter& painter) {
    const Rect box = localBounds();
    // Rims and accents reach a little beyond the box.
    if (!painter.isInView(box.inflated(m_format.size)))
        return;
    // Scrolling down moves the text up by as much.
    const Point origin(padding(), padding() - scrollY());
    m_picture.draw(painter, textLayout(), origin, maxScrollY() > 0 ? std::optional(box) : std::nullopt);
    if (m_border)
        drawBorder(painter, box);
}

void TextField::drawBorder(Painter& painter, const Rect& box) const {
    // At a pixel scale of 0.5 the line is 2 units thick; from a scale of 1 upwards it stays at 1.
    const double line = std::max(1.0, 1 / painter.pixelScale());
    for (const Rect& side : {Rect(0, 0, box.width, line), Rect(0, box.height - line, box.width, line),
                             Rect(0, 0, line, box.height), Rect(box.width - line, 0, line, box.height)})
        painter.fillRect(side, *m_border);
}

void TextField::onTouch(TouchEvent& event) {
    if (event.touch.phase == TouchPhase::Moved)
        setScrollY(scrollY() - event.touch.movementIn(*this).y);
}

void TextField::onWheel(WheelEvent& event) {
    // A field with nothing to scroll lets the event pass on.
    if (maxScrollY() == 0)
        return;
    // One notch moves a field of size 12 by 36.
    setScrollY(scrollY() - event.notches * linesPerNotch * m_format.size);
    event.stopPropagation();
}

} // namespace ruvid::engine
