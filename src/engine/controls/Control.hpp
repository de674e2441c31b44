#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::engine {

/// A container that has a size of its own and arranges its parts to fit it.
///
/// A setter only calls `invalidate`; `layout` then runs once before the next frame is drawn, however much has
/// changed. The size never waits for that: it is the one that was set, else what `measure` says now.
class Control : public Sprite {
public:
    /// The size before scaling. A control that has none is as large as its children.
    [[nodiscard]] Size layoutSize() const { return localBounds().size(); }

    /// The width and height that were set; 0 for one that was not.
    [[nodiscard]] Size givenSize() const { return {m_width.value_or(0), m_height.value_or(0)}; }

    /// These set the size before scaling, and leave the scale alone.
    void setWidth(double width) override { change(m_width, std::optional(width)); }
    void setHeight(double height) override { change(m_height, std::optional(height)); }

    [[nodiscard]] Rect localBounds() const override;

    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { change(m_enabled, enabled); }

    /// The names by which a `StyleWatcher` picks the control's look.
    [[nodiscard]] const std::vector<std::string>& styleNames() const { return m_styleNames; }
    void addStyleName(std::string_view name) { m_styleNames.emplace_back(name); }

    [[nodiscard]] bool isInitialized() const { return m_initialized; }
    void ensureInitialized();

    void invalidate();

    /// Does the pending layout now, also off the stage.
    virtual void validate();

protected:
    /// Runs once: when the control first reaches the stage, or is first validated.
    virtual void initialize() {}

    /// The size that the control takes where none was set.
    [[nodiscard]] virtual std::optional<Size> measure() const { return std::nullopt; }

    /// Brings the parts in line with the control's size and state.
    virtual void layout() {}

    /// An override must call this one.
    void onAddedToStage() override;

    /// Stores a setting, and invalidates when it is a new one. Says whether it was.
    template <typename T>
    bool change(T& setting, const std::type_identity_t<T>& value) {
        if (setting == value)
            return false;
        setting = value;
        invalidate();
        return true;
    }

    /// Puts `part` in the place of the child that `slot` holds; either may be null.
    void replacePart(std::shared_ptr<DisplayObject>& slot, const std::shared_ptr<DisplayObject>& part,
                     int index);

private:
    friend class StyleWatcher;
    friend class ValidationQueue;

    void layOutIfInvalid();

    std::optional<double> m_width;
    std::optional<double> m_height;
    std::vector<std::string> m_styleNames;
    bool m_enabled = true;
    bool m_initialized = false;
    bool m_styled = false;
    bool m_invalid = true;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::Control;
}
