#pragma once

#include "engine/touch/Touch.hpp"
#include "platform/core/Signal.hpp"
#include "platform/graphics/ColorMatrix.hpp"

#include <optional>
#include <string>

namespace ruvid::engine {

class Painter;
class Sprite;
class Stage;

/// Anything that can be shown: it has a place in its parent, an alpha and a filter, and it can be touched.
///
/// Display objects are built by `make` or `Sprite::add` and held by their parent. One that is removed lives
/// to the end of the loop's turn, so a handler may remove any object, its own included.
///
/// A new kind of object overrides `localBounds` and `draw`.
class DisplayObject : public Owner {
public:
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    ~DisplayObject() override;

    [[nodiscard]] const std::string& name() const { return m_name; }
    virtual void setName(std::string name) { m_name = std::move(name); }

    /// Where the pivot lies in the parent.
    [[nodiscard]] double x() const { return m_position.x; }
    [[nodiscard]] double y() const { return m_position.y; }
    [[nodiscard]] Point position() const { return m_position; }
    virtual void setX(double x);
    virtual void setY(double y);
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    /// A negative scale mirrors.
    [[nodiscard]] double scaleX() const { return m_scale.x; }
    [[nodiscard]] double scaleY() const { return m_scale.y; }
    virtual void setScaleX(double scale);
    virtual void setScaleY(double scale);
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// Clockwise, in radians.
    [[nodiscard]] double rotation() const { return m_rotation; }
    void setRotation(double radians);

    /// The point of the object, in its own coordinates, that it is placed by, and scaled and turned about.
    [[nodiscard]] Point pivot() const { return m_pivot; }
    void setPivot(double x, double y) { m_pivot = {x, y}; }
    void setPivot(Point pivot) { m_pivot = pivot; }
    void centerPivot() { m_pivot = localBounds().center(); }

    /// The size in the parent. Setting it scales the object, unless its class lays itself out instead.
    [[nodiscard]] virtual double width() const { return bounds().width; }
    [[nodiscard]] virtual double height() const { return bounds().height; }
    [[nodiscard]] Size size() const { return {width(), height()}; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);
    void setSize(Size size) { setSize(size.width, size.height); }

    /// From 0 to 1. An object at 0 still catches touches.
    [[nodiscard]] double alpha() const { return m_alpha; }
    void setAlpha(double alpha) { m_alpha = std::clamp(alpha, 0.0, 1.0); }

    /// A hidden object is neither drawn nor touched, but still counts in its parent's bounds.
    [[nodiscard]] bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }

    /// Touches pass through an object that is not touchable, and through all below it.
    [[nodiscard]] bool isTouchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }

    /// Recolours the object and all below it.
    [[nodiscard]] const std::optional<ColorMatrix>& filter() const { return m_filter; }
    void setFilter(const std::optional<ColorMatrix>& filter) { m_filter = filter; }

    /// Nothing outside this rectangle, in the object's own coordinates, is drawn or touched.
    [[nodiscard]] const std::optional<Rect>& clipRect() const { return m_clipRect; }
    void setClipRect(const std::optional<Rect>& rect) { m_clipRect = rect; }

    [[nodiscard]] Sprite* parent() const { return m_parent; }

    /// Null while the object is not on a stage.
    [[nodiscard]] Stage* stage() const { return m_stage; }

    /// Whether the object is on a stage, with it and all its ancestors visible.
    [[nodiscard]] bool isShown() const;

    void removeFromParent();

    /// From the object's own coordinates to its parent's, to the stage's, and to those of any other object.
    [[nodiscard]] Matrix transform() const;
    [[nodiscard]] Matrix globalTransform() const;
    [[nodiscard]] Matrix transformTo(const DisplayObject& space) const;

    [[nodiscard]] Point localToGlobal(Point point) const { return globalTransform().apply(point); }
    [[nodiscard]] Point globalToLocal(Point point) const { return globalTransform().inverted().apply(point); }

    /// The object's extent in its own coordinates, in its parent's, in the stage's, and in any other's.
    [[nodiscard]] virtual Rect localBounds() const = 0;
    [[nodiscard]] Rect bounds() const { return transform().apply(localBounds()); }
    [[nodiscard]] Rect globalBounds() const { return globalTransform().apply(localBounds()); }
    [[nodiscard]] Rect boundsIn(const DisplayObject& space) const;

    /// The topmost object that a touch at `point`, in this object's coordinates, would land on.
    [[nodiscard]] DisplayObject* objectAt(Point point);

    /// Every change of a touch that began on this object or below it.
    Signal<TouchEvent&> touched;

    /// A touch that began on this object or below it was lifted over it, and nobody had captured it.
    Signal<> tapped;

    Signal<WheelEvent&> wheeled;

    /// Also when an ancestor is the one that is added or removed. Parents hear before their children, and
    /// `stage()` is set during both.
    Signal<> addedToStage;
    Signal<> removedFromStage;

protected:
    DisplayObject();

    virtual void draw(Painter& painter) = 0;

    /// The shape that catches touches: the local bounds, unless overridden. It is asked only while the
    /// object is visible and touchable.
    [[nodiscard]] virtual DisplayObject* hitTest(Point point);

    /// Each runs just before the listeners of its signal.
    virtual void onTouch(TouchEvent&) {}
    virtual void onWheel(WheelEvent&) {}
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

private:
    friend class Painter;
    friend class Sprite;
    friend class Stage;
    friend class TouchProcessor;

    /// Brings `stage()` into line with the parent's, and tells the listeners.
    void updateStage();
    virtual void enterStage(Stage& stage);
    virtual void leaveStage();

    Point m_position;
    Point m_scale{1, 1};
    Point m_pivot;
    Point m_direction{1, 0}; ///< The cosine and sine of the rotation.
    double m_rotation = 0;
    double m_alpha = 1;
    bool m_visible = true;
    bool m_touchable = true;
    bool m_leavingStage = false;
    std::optional<ColorMatrix> m_filter;
    std::optional<Rect> m_clipRect;
    Sprite* m_parent = nullptr;
    Stage* m_stage = nullptr;
    std::string m_name;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::DisplayObject;
}
