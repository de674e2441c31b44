#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextPicture.hpp"

namespace ruvid::engine {

/// Text on either display tree. It is as large as its text until it is given a width or a height; then the
/// lines are aligned in that width, and what is too much for the height can be scrolled.
class TextField : public DisplayObject {
public:
    explicit TextField(std::string text = {}, TextFormat format = {});

    /// As it was given, markup included.
    [[nodiscard]] const std::string& text() const { return m_text; }
    void setText(std::string_view text);

    /// Whether the text is read as markup: see `parseMarkup`.
    [[nodiscard]] bool isHtml() const { return m_html; }
    void setHtml(bool html) { change(m_html, html); }
    void setHtmlText(std::string_view html);

    /// Adds plain text in a colour of its own. It lasts until the next `setText`.
    void appendText(std::string_view text, Color color);

    /// What a reader sees: without markup, and with all that was appended.
    [[nodiscard]] std::string plainText() const;

    [[nodiscard]] const TextFormat& format() const { return m_format; }
    void setFormat(const TextFormat& format) { change(m_format, format); }

    /// Whether lines break at the field's width.
    void setWordWrap(bool wordWrap) { change(m_wordWrap, wordWrap); }

    /// For a field without a width: lines break rather than make it wider than this.
    void setMaxWidth(std::optional<double> width) { change(m_maxWidth, width); }

    void setWidth(double width) override { change(m_width, std::optional(width)); }
    void setHeight(double height) override { m_height = height; }

    /// A thin frame, which the text keeps clear of.
    void setBorder(std::optional<Color> color) { change(m_border, color); }

    [[nodiscard]] double scrollY() const { return std::min(m_scrollY, maxScrollY()); }
    void setScrollY(double y) { m_scrollY = std::clamp(y, 0.0, maxScrollY()); }
    void scrollToEnd() { m_scrollY = maxScrollY(); }

    [[nodiscard]] const TextLayout& textLayout() const;
    [[nodiscard]] Rect localBounds() const override;

protected:
    void draw(Painter& painter) override;
    void onTouch(TouchEvent& event) override;
    void onWheel(WheelEvent& event) override;

private:
    template <typename T>
    void change(T& setting, const T& value) {
        if (setting != value) {
            setting = value;
            m_laidOut = false;
        }
    }

    [[nodiscard]] std::vector<TextSpan> spans() const;
    [[nodiscard]] double padding() const;
    [[nodiscard]] double maxScrollY() const;
    void drawBorder(Painter& painter, const Rect& box) const;

    std::string m_text;
    std::vector<std::pair<std::string, Color>> m_appended;
    TextFormat m_format;
    bool m_html = false;
    bool m_wordWrap = false;
    std::optional<double> m_width;
    std::optional<double> m_height;
    std::optional<double> m_maxWidth;
    std::optional<Color> m_border;
    double m_scrollY = 0;

    mutable TextLayout m_layout;
    mutable bool m_laidOut = false;
    mutable int m_fontRevision = 0;
    mutable TextPicture m_picture;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::TextField;
}
