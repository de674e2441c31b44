#pragma once

#include "ui/controls/GIcon.hpp"
#include "ui/controls/GLabel.hpp"

namespace ruvid::ui {

/// One line of a title, a colon and a value, with an icon beside the value if it is given one.
class SimpleLabel : public Sprite {
public:
    enum class IconSide { Left, Right };

    struct Options {
        /// Whether the value is in the bitmap font too.
        bool useBitmapFont = false;
        /// The width that the line is aligned in, and its value wraps at; 0 for none.
        int maxWidth = 0;
        HAlign align = HAlign::Left;
    };

    explicit SimpleLabel(std::string title = {}, std::string_view value = {})
        : SimpleLabel(std::move(title), value, {}) {}
    SimpleLabel(std::string title, std::string_view value, const Options& options);

    [[nodiscard]] const std::string& title() const { return m_title; }
    void setTitle(std::string title);

    /// The value. While it is empty the title has no colon.
    [[nodiscard]] const std::string& text() const { return m_contentLabel.text(); }
    void setText(std::string_view text);

    /// Takes effect at the next `updatePosition`.
    [[nodiscard]] HAlign hAlign() const { return m_hAlign; }
    void setHAlign(HAlign align) { m_hAlign = align; }

    /// Without a source the icon is taken away.
    void setIcon(const ImageSource& source, IconSide side = IconSide::Left, int size = 40);
    void setIconY(double y);

    void setUseBitmapFontForTitle(bool useBitmapFont);

    [[nodiscard]] bool isHtml() const { return m_contentLabel.isHtml(); }
    void setHtml(bool html) { m_contentLabel.setHtml(html); }

    [[nodiscard]] Color titleColor() const { return m_titleLabel.color(); }
    void setTitleColor(Color color) { m_titleLabel.setColor(color); }

    [[nodiscard]] Color contentColor() const { return m_contentLabel.color(); }
    void setContentColor(Color color) { m_contentLabel.setColor(color); }

    /// Empties both labels and takes the icon away.
    void reset();
    void updatePosition();

protected:
    void onAddedToStage() override { updatePosition(); }

private:
    void showTitle(bool withColon);

    Sprite& m_container;
    GLabel& m_titleLabel;
    GLabel& m_contentLabel;
    GIcon* m_icon = nullptr;
    IconSide m_iconSide = IconSide::Left;
    std::string m_title;
    int m_maxWidth;
    HAlign m_hAlign;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::SimpleLabel;
}
