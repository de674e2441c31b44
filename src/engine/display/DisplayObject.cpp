/*
 * Composes an object's position, scale, rotation and pivot into matrices on demand, and walks the
 * parent chain for coordinates and visibility. No matrix is cached, only the rotation's cosine and
 * sine, so a setter takes effect at the next query. `updateStage` compares the object's stage with
 * its parent's and runs the hooks and signals for entering or leaving.
 */
#include "engine/display/DisplayObject.hpp"

#include "engine/display/Stage.hpp"
#include "platform/core/ScopeExit.hpp"

namespace ruvid::engine {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(double x) {
    m_position.x = x;
}

void DisplayObject::setY(double y) {
    m_position.y = y;
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double scale) {
    m_scale.x = scale;
}

void DisplayObject::setScaleY(double scale) {
    m_scale.y = scale;
}

void DisplayObject::setScale(double scaleX, double scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void DisplayObject::setRotation(double radians) {
    m_rotation = radians;
    m_direction = {std::cos(radians), std::sin(radians)};
}

void DisplayObject::setWidth(double width) {
    // Keeps a mirrored object mirrored: if it is 50 wide unscaled and has the scale -1, a width of
    // 100 gives the scale -2. Without any extent the scale stays as it is.
    if (const double unscaled = localBounds().width; unscaled != 0)
        setScaleX((m_scale.x < 0 ? -width : width) / unscaled);
}

void DisplayObject::setHeight(double height) {
    if (const double unscaled = localBounds().height; unscaled != 0)
        setScaleY((m_scale.y < 0 ? -height : height) / unscaled);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

bool DisplayObject::isShown() const {
    return m_stage && m_visible && (!m_parent || m_parent->isShown());
}

void DisplayObject::removeFromParent() {
    if (m_parent)
        m_parent->removeChild(*this);
}

Matrix DisplayObject::transform() const {
    const Point across = m_direction * m_scale.x;
    const Point down = Point{-m_direction.y, m_direction.x} * m_scale.y;
    // Puts the pivot at the position: with position (100, 50), pivot (10, 0), scale 2 and no
    // rotation the origin is (80, 50).
    const Point origin = m_position - across * m_pivot.x - down * m_pivot.y;
    return {across.x, across.y, down.x, down.y, origin.x, origin.y};
}

Matrix DisplayObject::globalTransform() const {
    return m_parent ? m_parent->globalTransform() * transform() : transform();
}

Matrix DisplayObject::transformTo(const DisplayObject& space) const {
    // Going straight up to an ancestor is exact, also where something above it has the scale 0.
    Matrix matrix;
    for (const DisplayObject* object = this; object; object = object->m_parent) {
        if (object == &space)
            return matrix;
        matrix = object->transform() * matrix;
    }
    // `space` is no ancestor, so the way leads up to the root and down again.
    return space.globalTransform().inverted() * matrix;
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    return transformTo(space).apply(localBounds());
}

DisplayObject* DisplayObject::objectAt(Point point) {
    const bool reachable = m_visible && m_touchable && (!m_clipRect || m_clipRect->contains(point));
    return reachable ? hitTest(point) : nullptr;
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::enterStage(Stage& stage) {
    m_stage = &stage;
    stage.objectAdded.emit(*this);
    onAddedToStage();
    addedToStage.emit();
}

void DisplayObject::leaveStage() {
    onRemovedFromStage();
    removedFromStage.emit();
}

void DisplayObject::updateStage() {
    // A parent that is itself leaving counts as having no stage, so a child added meanwhile does
    // not enter.
    Stage* const wanted = m_parent && !m_parent->m_leavingStage ? m_parent->m_stage : nullptr;
    // Calls made by listeners during a departure end here; the call after the block catches up
    // with them.
    if (m_stage == wanted || m_leavingStage)
        return;
    if (!m_stage)
        return enterStage(*wanted);

    {
        m_leavingStage = true;
        // Clears the stage only after the listeners have run, and also when one of them throws.
        const ScopeExit left([this] {
            m_leavingStage = false;
            m_stage = nullptr;
        });
        leaveStage();
    }
    // A listener may have put the object somewhere else.
    updateStage();
}

} // namespace ruvid::engine
