#pragma once

#include "framework/operations/OperationEvent.hpp"
#include "platform/core/Signal.hpp"

namespace ruvid::framework {

class IQueue;

/// A piece of work that takes time, and announces its start and its end.
class IOper {
public:
    using Announcement = Signal<const OperationEvent&>;

    virtual ~IOper() = default;

    virtual void execute() = 0;
    virtual void result(OperResult value = {}) = 0;
    virtual void fault(OperResult value = {}) = 0;

    /// Joins a queue, or else the default one.
    virtual void commit(IQueue* queue = nullptr) = 0;

    /// Leaves its queue. Work that is under way goes on.
    virtual void halt() = 0;

    /// At the start of each try.
    Announcement started;
    Announcement completed;
    /// Only once no try is left.
    Announcement failed;
};

/// What an operation needs of the queue that runs it.
class IQueue {
public:
    virtual ~IQueue() = default;

    virtual void commitChild(std::shared_ptr<Oper> oper) = 0;
    virtual void haltChild(Oper& oper) = 0;
};

} // namespace ruvid::framework
