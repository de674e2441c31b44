#include "engine/animation/Timeline.hpp"

#include "engine/display/DisplayObject.hpp"

namespace ruvid::engine {

namespace {

/// Frames are whole microseconds long, so without this a step could miss its last frame by a hair.
constexpr Seconds tolerance = 1us;

struct Property {
    std::optional<double> TweenValues::*value;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);

    [[nodiscard]] std::optional<double> in(const TweenValues& values) const {
        const bool isScale = value == &TweenValues::scaleX || value == &TweenValues::scaleY;
        return values.*value || !isScale ? values.*value : values.scale;
    }
};

constexpr std::array properties{
    Property{&TweenValues::x, &DisplayObject::x, &DisplayObject::setX},
    Property{&TweenValues::y, &DisplayObject::y, &DisplayObject::setY},
    Property{&TweenValues::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    Property{&TweenValues::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    Property{&TweenValues::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    Property{&TweenValues::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
    Property{&TweenValues::width, &DisplayObject::width, &DisplayObject::setWidth},
    Property{&TweenValues::height, &DisplayObject::height, &DisplayObject::setHeight},
};

} // namespace

Timeline::Timeline(DisplayObject& object, Step first)
    : m_object(&object), m_objectLifetime(object.lifetime()), m_steps{std::move(first)} {
    static_assert(properties.size() == propertyCount);
    setAnimated(true);
}

Timeline::Timeline(Number number, Seconds duration) : m_number(std::move(number)), m_steps{{duration}} {
    setAnimated(true);
}

bool Timeline::isRunning() const {
    return !m_ended && (m_object ? !m_objectLifetime.expired() : bool(m_number.apply));
}

void Timeline::cancel() {
    const auto self = shared_from_this();
    m_ended = true;
    setAnimated(false);
    if (auto* timelines = SingletonFactory::find<Timelines>())
        std::erase(timelines->running, self);
}

void Timeline::advance(Seconds elapsed) {
    const auto self = shared_from_this();
    const auto object = m_objectLifetime.lock();
    if (!isRunning())
        return cancel();

    m_time += elapsed;
    // One round a frame at most, so that a repeating timeline of no length cannot hang the loop.
    for (std::size_t left = m_steps.size() + 1; left > 0 && !m_ended && m_time >= -tolerance; --left) {
        if (!m_stepBegun)
            beginStep();
        const Seconds duration = m_steps[m_step].duration;
        if (m_time + tolerance < duration)
            return showProgress(eased(m_steps[m_step].ease, std::max(m_time / duration, 0.0)));

        showProgress(1);
        m_time -= std::max(Seconds::zero(), duration);
        if (!m_ended)
            endStep();
    }
}

void Timeline::beginStep() {
    m_stepBegun = true;
    if (!m_object)
        return;

    const Step& step = m_steps[m_step];
    for (std::size_t index = 0; index < propertyCount; ++index) {
        if (const auto value = properties[index].in(step.values)) {
            m_moving.set(index);
            m_from[index] = (m_object->*properties[index].get)();
            m_to[index] = step.relative ? m_from[index] + *value : *value;
        }
    }
    // Backwards, since one that gives up its last property leaves the list.
    const auto& running = Timelines::instance().running;
    for (std::size_t index = running.size(); index > 0; index = std::min(index - 1, running.size()))
        if (const auto other = running[index - 1]; other.get() != this && other->moves(*m_object))
            other->giveUp(m_moving);
}

void Timeline::showProgress(double progress) {
    if (!m_object && m_step == 0)
        m_number.apply(std::lerp(m_number.from, m_number.to, progress));
    for (std::size_t index = 0; index < propertyCount; ++index)
        if (m_moving[index])
            (m_object->*properties[index].set)(std::lerp(m_from[index], m_to[index], progress));
    m_onUpdate();
}

void Timeline::endStep() {
    const Callback<> onComplete = m_steps[m_step].onComplete;
    m_stepBegun = false;
    m_moving.reset();
    m_step = (m_step + 1) % m_steps.size();
    if (m_step == 0 && !m_repeats)
        cancel();
    onComplete();
}

void Timeline::giveUp(Properties taken) {
    if ((m_moving & taken).none())
        return;
    m_moving &= ~taken;
    if (m_moving.none())
        cancel();
}

} // namespace ruvid::engine
