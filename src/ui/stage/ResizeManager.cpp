/*
 * Keeps a list of entries, each tying a weakly held object to its alignment record, and computes
 * positions for them. Registering places an object at once, or waits for its `addedToStage` signal
 * if it is not on the stage yet. A resize runs through `refreshAll`, which places every entry and
 * then tells the listeners. `initialize` has to supply the stage before `start` can follow its
 * resizes.
 */
#include "ui/stage/ResizeManager.hpp"

#include "framework/events/NResponder.hpp"
#include "platform/core/Numbers.hpp"
#include "ui/stage/StageManager.hpp"

namespace ruvid::ui {

namespace {

// In the order of `Align`, as `indexOf` picks from it.
constexpr std::array alignCodes{"TL", "TC", "TR", "CL", "C", "CR", "BL", "BC", "BR"};

// Makes the enum count from 0, so that the remainder by 3 is the column and the quotient the row:
// `BOTTOM_CENTER` is 8, gives 7, and so column 1 in row 2.
int indexOf(Align align) {
    return static_cast<int>(align) - static_cast<int>(Align::TOP_LEFT);
}

/// Where something starts that leaves `room` free on one axis: `third` is 0 at the start, 1 in the middle and
/// 2 at the end.
double alignedStart(int third, double room) {
    // The shift keeps the middle on a whole number and rounds down, also below zero: a room of 5
    // gives 2, and -5 gives -3.
    return third == 0 ? 0 : third == 1 ? toInt32(room) >> 1 : room;
}

// An object without extent has no ratio to measure, so the general stage scale stands in.
double scaleOf(double staged, double own) {
    return staged != 0 && own != 0 ? staged / own : StageManager::scaleFactor();
}

} // namespace

struct ResizeManager::Entry : Owner {
    Entry(DisplayObject& object, ResizeObject record) : target(shared(object)), record(std::move(record)) {}

    void place() {
        const auto object = target.lock();
        if (!object)
            return;

        const Callback<> watch{this, &Entry::place};
        // A relative object that no longer exists locks to null, and the area is then the whole
        // stage.
        const auto position =
            countPosition(*object, record.align, record.offset, record.relativeSpace.lock().get());
        if (!position)
            return object->addedToStage.connect(watch);
        object->addedToStage.disconnect(watch);
        object->setPosition(*position);
        record.callBack();
    }

    std::weak_ptr<DisplayObject> target;
    ResizeObject record;
};

void ResizeManager::initialize(Stage& rootStage, bool autoStart) {
    instance().m_stage = shared(rootStage);
    if (autoStart)
        start();
}

void ResizeManager::start() {
    if (const auto stage = instance().m_stage.lock())
        stage->resized.connect({&instance(), &ResizeManager::refreshAll});
}

void ResizeManager::stop() {
    if (const auto stage = instance().m_stage.lock())
        stage->resized.disconnectAll(&instance());
}

void ResizeManager::add(DisplayObject& target, Align align, Point offset, DisplayObject* relativeSpace,
                        Callback<> callBack) {
    addQuick(target, {align, offset, relativeSpace ? shared(*relativeSpace) : nullptr, std::move(callBack)});
}

void ResizeManager::addQuick(DisplayObject& target, ResizeObject record) {
    if (hasResize(target) && !record.override)
        return;
    // Drops the record being replaced, and with it any entries whose targets are gone.
    remove(target);
    const auto entry = make<Entry>(target, std::move(record));
    instance().m_entries.push_back(entry);
    // Placed after it is in the list, so that the record's callback already finds the target
    // registered.
    entry->place();
}

void ResizeManager::remove(DisplayObject& target) {
    std::erase_if(instance().m_entries, [&](const auto& entry) {
        return entry->target.expired() || entry->target.lock().get() == &target;
    });
}

bool ResizeManager::hasResize(const DisplayObject& target) {
    return instance().find(target) != nullptr;
}

void ResizeManager::refresh(DisplayObject& target) {
    if (const auto entry = instance().find(target))
        entry->place();
}

void ResizeManager::refresh() {
    instance().refreshAll();
}

std::optional<Point> ResizeManager::countPosition(const DisplayObject& target, Align align, Point offset,
                                                  const DisplayObject* relativeSpace) {
    if (!target.stage() || !target.parent())
        return std::nullopt;

    const Rect area = relativeSpace ? relativeSpace->globalBounds() : Rect(target.stage()->stageSize());
    const Rect own = target.localBounds();
    const Rect staged = target.globalBounds();
    // Measured from the bounds on the stage, so the scales of all parents are included.
    const Point scale{scaleOf(staged.width, own.width), scaleOf(staged.height, own.height)};

    Rect extent(own.origin(), staged.size());
    if (const auto* view = dynamic_cast<const IViewPort*>(&target);
        view && !view->viewPort().value_or(Rect()).isEmpty())
        extent = Matrix{.a = scale.x, .d = scale.y}.apply(*view->viewPort());

    // Takes the object's own origin off the offset, so that its visible edge is aligned and not
    // its zero point. With offset 10, origin -20 and scale 1.5 the shift is 45.
    const auto shift = [](double wanted, double start, double factor) {
        return toInt32(toInt32(toInt32(wanted) - start) * factor);
    };
    const int column = indexOf(align) % 3;
    const int row = indexOf(align) / 3;
    // The sum is in stage coordinates, while a position counts in the parent's.
    return target.parent()->globalToLocal(
        {area.x + alignedStart(column, area.width - extent.width) + shift(offset.x, extent.x, scale.x),
         area.y + alignedStart(row, area.height - extent.height) + shift(offset.y, extent.y, scale.y)});
}

std::string_view ResizeManager::getAlignString(Align align) {
    // A value outside the enum throws `std::out_of_range`.
    return alignCodes.at(indexOf(align));
}

std::shared_ptr<ResizeManager::Entry> ResizeManager::find(const DisplayObject& target) const {
    const auto found = std::ranges::find_if(
        m_entries, [&](const auto& entry) { return entry->target.lock().get() == &target; });
    return found != m_entries.end() ? *found : nullptr;
}

void ResizeManager::refreshAll() {
    // Runs over a copy, since a record's callback may add or remove entries. The copy also keeps a
    // removed entry alive until the loop is done.
    for (const auto& entry : std::vector(m_entries))
        entry->place();
    m_listeners.emit();
    NResponder::dispatch(RESIZED);
}

} // namespace ruvid::ui
