#pragma once

#include "ui/navigation/ViewData.hpp"

namespace ruvid::engine {
class Sprite;
}

namespace ruvid::ui {

class IEffect;

/// The contract of every view: how it is opened, closed and fitted into the layout. A view that takes data
/// also derives from `Receives`.
class IGWindow : public IViewPort {
public:
    /// It may leave out its argument.
    using Listener = Callback<void(Window&)>;

    /// `onOpened` follows the opening effect, `onClosed` the removal.
    virtual void show(engine::Sprite& container, ViewVars vars = {}, Listener onOpened = {},
                      Listener onClosed = {}) = 0;
    virtual void hide() = 0;

    /// Gets ready to open, and calls back.
    virtual void prepareOpen(Callback<> onPrepared = {}) = 0;

    [[nodiscard]] virtual const std::shared_ptr<IEffect>& effect() const = 0;
    virtual void setEffect(std::shared_ptr<IEffect> effect) = 0;

    /// The id that a navigator knows it by.
    [[nodiscard]] virtual ViewId windowID() const = 0;
    virtual void setWindowID(ViewId id) = 0;

    /// The design area, by which the view is fitted into the layout and aligned in place of its bounds.
    virtual void setViewPort(const std::optional<Rect>& area) = 0;

    /// From `show` to the start of `hide`.
    [[nodiscard]] virtual bool isOpen() const = 0;

    /// Whether the content has been built.
    [[nodiscard]] virtual bool isInitialized() const = 0;
};

} // namespace ruvid::ui
