/*
 * Takes an operation from start to end: `execute` announces the start, then `result` or `fault`
 * stores the value, calls the subclass and goes through `finish`. A shared set keeps held
 * operations alive until `end`.
 */
#include "framework/operations/Oper.hpp"

#include "framework/operations/Queue.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <set>

namespace ruvid::framework {

namespace {

struct RunningOpers {
    std::set<std::shared_ptr<Oper>> held;
};

} // namespace

void Oper::execute() {
    // A listener may drop the last other reference, so this one keeps the object alive to the end
    // of the method.
    const auto self = shared(*this);
    started.emit({OperationEvent::OPERATION_START, this});
    step = Step::RUN;
    if (holdInstance)
        hold();
    if (immediately)
        completed.emit({OperationEvent::OPERATION_COMPLETE, this});
}

void Oper::result(OperResult value) {
    lastResult = std::move(value);
    resultFunction(lastResult);
    finish(completed, OperationEvent::OPERATION_COMPLETE);
}

void Oper::fault(OperResult value) {
    lastResult = std::move(value);
    failFunction(lastResult);
    finish(failed, OperationEvent::OPERATION_ERROR);
}

void Oper::finish(const Announcement& announcement, std::string_view type) {
    // Has to be taken before `end`, which may give up the last other reference, the one in `held`.
    const auto self = shared(*this);
    end();
    announcement.emit({type, this, nullptr, lastResult});
    // Reset after the announcement, so that listeners still find the queue in place.
    queue.reset();
    step = Step::END;
}

void Oper::commit(IQueue* target) {
    (target ? *target : Queue::defaultQueue()).commitChild(shared(*this));
}

void Oper::halt() {
    const auto self = shared(*this);
    end();
    if (const auto current = queue.lock())
        current->haltChild(*this);
}

void Oper::hold() {
    SingletonFactory::get<RunningOpers>().held.insert(shared(*this));
}

void Oper::end() {
    SingletonFactory::get<RunningOpers>().held.erase(shared(*this));
}

} // namespace ruvid::framework
