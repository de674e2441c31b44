/*
 * Wraps one text field in a control and keeps no copy of its settings: getters read the field,
 * setters write to it and invalidate. Colour, size, weight and leading are members of a single
 * `TextFormat`, so their setters share one path that ends in `setTextFormat`. The label's natural
 * size is read from the field as well.
 */
#pragma once

#include "engine/controls/Control.hpp"
#include "engine/text/TextField.hpp"

namespace ruvid::engine {

/// A control that shows a text, and is as large as that text.
class Label : public Control {
public:
    Label();

    [[nodiscard]] const std::string& text() const { return m_field.text(); }
    void setText(std::string_view text);

    /// The text without its markup.
    [[nodiscard]] std::string plainText() const { return m_field.plainText(); }

    [[nodiscard]] bool isHtml() const { return m_field.isHtml(); }
    void setHtml(bool html);

    [[nodiscard]] const TextFormat& textFormat() const { return m_field.format(); }
    void setTextFormat(const TextFormat& format);

    [[nodiscard]] Color color() const { return textFormat().color; }
    void setColor(Color color) { setFormatField(&TextFormat::color, color); }

    [[nodiscard]] double fontSize() const { return textFormat().size; }
    void setFontSize(double size) { setFormatField(&TextFormat::size, size); }

    [[nodiscard]] bool isBold() const { return textFormat().bold; }
    void setBold(bool bold) { setFormatField(&TextFormat::bold, bold); }

    [[nodiscard]] double leading() const { return textFormat().leading; }
    void setLeading(double leading) { setFormatField(&TextFormat::leading, leading); }

    void setBorder(std::optional<Color> color);

    /// A text that is wider than this breaks into lines.
    void setWrapWidth(std::optional<double> width);
    [[nodiscard]] int lineCount() const { return static_cast<int>(m_field.textLayout().lineCount()); }

protected:
    // A width or height set on the label replaces this in its bounds but does not reach the field;
    // where lines break is up to `setWrapWidth`.
    [[nodiscard]] std::optional<Size> measure() const override { return m_field.size(); }

    template <typename T>
    void setFormatField(T TextFormat::*field, T value) {
        if (textFormat().*field == value)
            return;
        // The field's format is only readable from here, so one member is altered in a copy and
        // the whole is set again.
        TextFormat format = textFormat();
        format.*field = value;
        setTextFormat(format);
    }

private:
    TextField& m_field;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::Label;
}
