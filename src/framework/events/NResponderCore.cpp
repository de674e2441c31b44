#include "framework/events/NResponderCore.hpp"

#include "platform/core/ScopeExit.hpp"

#include <algorithm>
#include <iterator>

namespace ruvid::framework {

namespace {

/// A selection sort. It is not stable, and listeners of equal order are called in the order that it leaves.
void sortByOrder(std::vector<std::shared_ptr<NResponder>>& responders) {
    if (std::ranges::is_sorted(responders, {}, &NResponder::order))
        return;
    for (auto first = responders.begin(); first != responders.end(); ++first)
        std::iter_swap(first, std::ranges::min_element(first, responders.end(), {}, &NResponder::order));
}

} // namespace

// A dispatch walks the list by index, so ended registrations stay until the last one is over.
void NResponderCore::Channel::reclaim() {
    const auto hasEnded = [](const auto& responder) { return !responder->isLive(); };
    if (dispatches > 0 || std::ranges::none_of(responders, hasEnded))
        return;
    // What a listener captured may come back to the bus as it dies, so it dies once the list is whole again.
    const Responders before = responders;
    std::erase_if(responders, hasEnded);
}

bool NResponderCore::Channel::retireMatches(const Criteria& criteria) {
    bool found = false;
    for (const auto& responder : responders) {
        if (responder->matches(criteria)) {
            retire(*responder);
            found = true;
        }
    }
    return found;
}

void NResponderCore::add(std::shared_ptr<NResponder> responder) {
    Channel& channel = m_channels[responder->action()];
    channel.reclaim();
    const auto same = std::ranges::find_if(channel.responders, [&](const auto& other) {
        return other->isLive() && other->target() == responder->target() &&
               other->listener() == responder->listener();
    });
    if (same == channel.responders.end()) {
        channel.responders.push_back(std::move(responder));
        return;
    }
    retire(**same);
    *same = std::move(responder);
}

void NResponderCore::retire(NResponder& responder) {
    responder.m_removed = true;
    responder.m_relay.reset();
}

bool NResponderCore::remove(const Criteria& criteria) {
    std::vector<Channel*> thinned;
    for (auto& [action, channel] : m_channels)
        if ((!criteria.action || *criteria.action == action) && channel.retireMatches(criteria))
            thinned.push_back(&channel);

    // Not during the walk: a listener that is let go of may add to the table as it dies.
    for (Channel* channel : thinned)
        channel->reclaim();
    return !thinned.empty();
}

bool NResponderCore::has(const Criteria& criteria) const {
    return std::ranges::any_of(m_channels, [&](const auto& entry) {
        return std::ranges::any_of(entry.second.responders,
                                   [&](const auto& responder) { return responder->matches(criteria); });
    });
}

void NResponderCore::dispatch(const Action& action, const Owner* target, NResponder::Visitor visitor) {
    m_stopPropagate = false;
    const auto found = m_channels.find(action);
    if (found == m_channels.end())
        return;

    Channel& channel = found->second;
    channel.reclaim();
    Responders targeted;
    if (target)
        std::ranges::copy_if(channel.responders, std::back_inserter(targeted),
                             [&](const auto& responder) { return responder->target() == target; });
    Responders& candidates = target ? targeted : channel.responders;
    // An outer dispatch of this action must not have its list reordered beneath it.
    if (target || channel.dispatches == 0)
        sortByOrder(candidates);

    ++channel.dispatches;
    const ScopeExit finish([&, outer = m_current] {
        m_current = outer;
        --channel.dispatches;
        channel.reclaim();
    });
    callInOrder(candidates, target, visitor);
}

void NResponderCore::callInOrder(const Responders& candidates, const Owner* target,
                                 NResponder::Visitor visitor) {
    for (std::size_t index = 0; index < candidates.size() && !m_stopPropagate; ++index) {
        const std::shared_ptr<NResponder> responder = candidates[index];
        m_current = responder.get();
        if (!responder->isLive() || responder->target() != target ||
            !visitor.call(visitor.function, *responder))
            continue;
        if (responder->replies == 1)
            retire(*responder);
        if (responder->replies > 0)
            --responder->replies;
    }
}

void NResponderCore::rememberCommand(const NResponder& responder) {
    m_channels[responder.action()].command = responder.listener();
}

bool NResponderCore::removeCommand(const Action& action, const Owner* target) {
    const NResponder::AnyListener command = m_channels[action].command;
    return command && remove({.action = action, .listener = &command, .target = target});
}

std::shared_ptr<Owner> NResponderCore::findRelay(const Action& action, const Owner* target) {
    for (const auto& responder : m_channels[action].responders)
        if (responder->isLive() && responder->isNative() && responder->target() == target)
            return responder->m_relay;
    return nullptr;
}

} // namespace ruvid::framework
