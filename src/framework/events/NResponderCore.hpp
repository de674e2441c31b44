/*
 * Keeps one list of registrations per action and walks it for each dispatch. Removal only marks an
 * entry and drops its relay. The entry leaves the list in reclaim(), once no dispatch is walking
 * it, so indices stay valid while listeners add and remove.
 */
#pragma once

#include "framework/events/NResponder.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <unordered_map>
#include <vector>

namespace ruvid::framework {

/// The table of registrations behind `NResponder`.
class NResponderCore : public Singleton<NResponderCore> {
public:
    using Criteria = NResponder::Criteria;

    void add(std::shared_ptr<NResponder> responder);
    bool remove(const Criteria& criteria);
    [[nodiscard]] bool has(const Criteria& criteria) const;
    void dispatch(const Action& action, const Owner* target, NResponder::Visitor visitor);

    void rememberCommand(const NResponder& responder);
    bool removeCommand(const Action& action, const Owner* target);
    [[nodiscard]] std::shared_ptr<Owner> findRelay(const Action& action, const Owner* target);

    void stopPropagate() { m_stopPropagate = true; }
    [[nodiscard]] const NResponder* current() const { return m_current; }

private:
    using Responders = std::vector<std::shared_ptr<NResponder>>;

    /// The registrations of one action.
    struct Channel {
        Responders responders;
        NResponder::AnyListener command;
        int dispatches = 0;

        bool retireMatches(const Criteria& criteria);
        void reclaim();
    };

    // Events that share a name get the same hash; Action's equality also compares the signature
    // and keeps them apart.
    struct ActionHash {
        std::size_t operator()(const Action& action) const {
            return std::hash<std::string_view>{}(action.name());
        }
    };

    static void retire(NResponder& responder);
    void callInOrder(const Responders& candidates, const Owner* target, NResponder::Visitor visitor);

    // Channels are not erased, and an unordered_map keeps references to its elements valid as it
    // grows, so a dispatch may hold its channel while listeners add actions.
    std::unordered_map<Action, Channel, ActionHash> m_channels;
    const NResponder* m_current = nullptr;
    bool m_stopPropagate = false;
};

} // namespace ruvid::framework
