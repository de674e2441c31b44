/*
 * Keeps an ordered list of shared children, with each child's parent pointer in step with it.
 * Adding and removing change the list and the pointer first, and only then call the hooks and
 * updateStage(), so that whoever is told sees the finished change. Drawing runs through the list
 * forwards and hit testing backwards, so the child on top is drawn last and touched first. While
 * flattened, both consult the cached bounds, which adding or removing a child discards.
 */
#include "engine/display/Sprite.hpp"

#include "engine/Display.hpp"
#include "engine/render/Painter.hpp"

#include <ranges>
#include <stdexcept>

namespace ruvid::engine {

Sprite::Sprite() = default;

Sprite::~Sprite() {
    // Children that are held elsewhere outlive the sprite, and must not point to it any longer.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Sprite::insert(std::shared_ptr<DisplayObject> child, int index) {
    if (!child)
        throw std::invalid_argument("a child cannot be null");
    if (child->m_parent == this)
        return setChildIndex(*child, index);
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->m_parent)
        if (ancestor == child.get())
            throw std::invalid_argument("an object cannot be added to itself, or below itself");

    // Code that is told of the removal may give the child yet another parent, so this repeats
    // until it has none. The index is clamped only afterwards, against the list as it then is.
    while (child->m_parent)
        child->removeFromParent();
    m_children.insert(m_children.begin() + std::clamp(index, 0, numChildren()), child);
    m_flatBounds.reset();
    child->m_parent = this;
    onChildAdded(*child);
    child->updateStage();
}

void Sprite::removeChild(DisplayObject& child) {
    const auto index = childIndex(child);
    if (!index)
        return;

    // The list may hold the last reference to the child. This copy keeps `child` valid through the
    // calls that follow the erasure.
    const auto removed = m_children[*index];
    if (auto* display = SingletonFactory::find<Display>())
        display->releaseLater(removed);
    m_children.erase(m_children.begin() + *index);
    m_flatBounds.reset();
    child.m_parent = nullptr;
    child.updateStage();
    onChildRemoved(child);
}

void Sprite::removeChildren() {
    // Goes through a copy, as removeChild() erases from the list itself. A child that has left
    // meanwhile is passed over there.
    for (const auto& child : Children(m_children))
        removeChild(*child);
}

DisplayObject* Sprite::childByName(std::string_view name) const {
    const auto found = std::ranges::find(m_children, name, &DisplayObject::name);
    return found != m_children.end() ? found->get() : nullptr;
}

std::optional<int> Sprite::childIndex(const DisplayObject& child) const {
    if (child.m_parent != this)
        return std::nullopt;
    // The parent pointer has shown that the child is in the list, so the search finds it.
    const auto found =
        std::ranges::find_if(m_children, [&](const auto& other) { return other.get() == &child; });
    return static_cast<int>(found - m_children.begin());
}

void Sprite::setChildIndex(DisplayObject& child, int index) {
    const auto present = childIndex(child);
    if (!present)
        return;
    const auto from = m_children.begin() + *present;
    const auto to = m_children.begin() + std::clamp(index, 0, numChildren() - 1);
    // Only the children between the two places shift, by one. In A B C D, moving A to 2 gives B C
    // A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object.m_parent && contains(*object.m_parent));
}

void Sprite::flatten() {
    m_flattened = true;
    m_flatBounds.reset();
}

void Sprite::unflatten() {
    m_flattened = false;
    m_flatBounds.reset();
}

Rect Sprite::localBounds() const {
    return clipRect() ? contentBounds().intersection(*clipRect()) : contentBounds();
}

Rect Sprite::contentBounds() const {
    if (m_flatBounds)
        return *m_flatBounds;

    // Starts from the first child, so that the sprite's own origin is not counted in when all
    // children lie away from it.
    Rect bounds = m_children.empty() ? Rect() : m_children.front()->bounds();
    for (std::size_t index = 1; index < m_children.size(); ++index)
        bounds = bounds.united(m_children[index]->bounds());
    if (m_flattened)
        m_flatBounds = bounds;
    return bounds;
}

void Sprite::draw(Painter& painter) {
    if (m_flattened && !painter.isInView(contentBounds()))
        return;
    for (const auto& child : m_children)
        if (child->m_visible)
            painter.drawChild(*child);
}

DisplayObject* Sprite::hitTest(Point point) {
    if (m_flattened && !contentBounds().contains(point))
        return nullptr;
    for (const auto& child : m_children | std::views::reverse) {
        if (!child->m_visible || !child->m_touchable)
            continue;
        // The point goes into the child's coordinates by the inverse of its transform. A child
        // scaled to nothing has no inverse, and cannot be hit.
        const Matrix transform = child->transform();
        if (transform.determinant() == 0)
            continue;
        if (DisplayObject* hit = child->objectAt(transform.inverted().apply(point)))
            return m_touchGroup ? this : hit;
    }
    return nullptr;
}

void Sprite::enterStage(Stage& stage) {
    DisplayObject::enterStage(stage);
    updateStageOfChildren();
}

void Sprite::leaveStage() {
    DisplayObject::leaveStage();
    updateStageOfChildren();
}

void Sprite::updateStageOfChildren() {
    // Listeners may change the list; a child that has left it meanwhile was brought up to date then.
    for (const auto& child : Children(m_children))
        child->updateStage();
}

} // namespace ruvid::engine
