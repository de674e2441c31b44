#pragma once

#include "engine/display/DisplayObject.hpp"

#include <vector>

namespace ruvid::engine {

/// A container of display objects, drawn in order from the bottom up.
///
///     auto& icon = add<Image>(texture);
///     m_price = &addAt<Label>({12, 40}, "10");
///
/// A reference to a child is good while it stays a child. Hold a `shared_ptr` to one that comes and goes.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Sprite();
    ~Sprite() override;

    /// Makes a `T` and puts it on top.
    template <std::derived_from<DisplayObject> T, typename... Args>
    T& add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    template <std::derived_from<DisplayObject> T, typename... Args>
    T& addAt(Point position, Args&&... args) {
        T& child = add<T>(std::forward<Args>(args)...);
        child.setPosition(position);
        return child;
    }

    /// Puts `child` on top, taking it from its former parent.
    template <std::derived_from<DisplayObject> T>
    T& addChild(const std::shared_ptr<T>& child) {
        return addChildAt(child, numChildren());
    }

    /// An index beyond the last means on top. A child of this sprite is only moved.
    template <std::derived_from<DisplayObject> T>
    T& addChildAt(const std::shared_ptr<T>& child, int index) {
        T* const object = child.get();
        insert(child, index);
        return *object;
    }

    void addChild(DisplayObject& child) { insert(shared(child), numChildren()); }
    void addChildAt(DisplayObject& child, int index) { insert(shared(child), index); }

    /// Does nothing when `child` is not a child of this sprite.
    void removeChild(DisplayObject& child);
    void removeChildren();

    [[nodiscard]] const Children& children() const { return m_children; }
    [[nodiscard]] int numChildren() const { return static_cast<int>(m_children.size()); }
    [[nodiscard]] DisplayObject& childAt(int index) const { return *m_children.at(index); }
    [[nodiscard]] DisplayObject* childByName(std::string_view name) const;
    [[nodiscard]] std::optional<int> childIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);

    /// Whether `object` is this sprite or anywhere below it.
    [[nodiscard]] bool contains(const DisplayObject& object) const;

    /// Makes the sprite itself the target of the touches on its children.
    void setTouchGroup(bool group) { m_touchGroup = group; }

    /// Declares the content still. It is measured once, and from then on costs nothing while out of view.
    /// Call it again after moving anything inside; adding or removing a child does so by itself.
    void flatten();
    void unflatten();
    [[nodiscard]] bool isFlattened() const { return m_flattened; }

    /// Around all children, the hidden ones too, and within the clip rectangle.
    [[nodiscard]] Rect localBounds() const override;

protected:
    void draw(Painter& painter) override;
    [[nodiscard]] DisplayObject* hitTest(Point point) override;

    /// Where every way of adding a child ends, so that a frame can pass children on to its content.
    virtual void insert(std::shared_ptr<DisplayObject> child, int index);

    /// After a child has come or gone.
    virtual void onChildAdded(DisplayObject&) {}
    virtual void onChildRemoved(DisplayObject&) {}

private:
    void enterStage(Stage& stage) override;
    void leaveStage() override;
    void updateStageOfChildren();
    [[nodiscard]] Rect contentBounds() const;

    Children m_children;
    mutable std::optional<Rect> m_flatBounds;
    bool m_flattened = false;
    bool m_touchGroup = false;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::Sprite;
}
