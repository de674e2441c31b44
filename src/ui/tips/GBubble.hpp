#pragma once

#include "engine/text/TextFormat.hpp"
#include "ui/tips/TipOptions.hpp"

namespace ruvid::ui {

class GIcon;
class GLabel;

/// A short text or a picture that pops up, rises and is gone. Bubbles that follow each other quickly over one
/// target start apart, so that each can be read.
class GBubble : public Sprite {
public:
    GBubble();

    /// From the pool, to which it goes back when it is done.
    [[nodiscard]] static std::shared_ptr<GBubble> create();

    [[nodiscard]] static const std::optional<TextFormat>& defaultTextFormat();
    static void setDefaultTextFormat(TextFormat format);

    /// Over `target`, or over the middle of the layout; not at all for a target that is off the stage.
    /// Throws `std::logic_error` while there is no default format.
    void show(Sprite& container, const BubbleContent& content, const DisplayObject* target = nullptr,
              const BubbleOptions& options = {}, Callback<> onComplete = {});

private:
    void place(const Rect& area);
    void addText(const std::string& text);
    void addPlate();
    void addIcon(const ImageSource& source);
    void start();
    void finish();

    BubbleOptions m_options;
    Callback<> m_onComplete;
    /// What it is stacked by: its target, or else its container.
    const void* m_gapID = nullptr;
    std::shared_ptr<GLabel> m_label;
    GIcon* m_icon = nullptr;
};

} // namespace ruvid::ui
