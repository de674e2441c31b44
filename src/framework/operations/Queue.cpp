/*
 * Runs child operations in list order, with the front child as the one at work. startFirst
 * connects to the front child and executes it; when the child ends, a handler takes it off, moves
 * on or ends the queue, and then announces the outcome. An empty list makes startFirst complete
 * the queue itself.
 */
#include "framework/operations/Queue.hpp"

#include "platform/core/SingletonFactory.hpp"

#include <stdexcept>

namespace ruvid::framework {

namespace {

struct DefaultQueue {
    std::shared_ptr<Queue> queue = make<Queue>();
};

} // namespace

Queue::Queue(Children children, bool holdInstance) : m_children(std::move(children)) {
    this->holdInstance = holdInstance;
}

void Queue::onCreate() {
    for (const auto& child : m_children)
        adopt(*child);
}

Queue& Queue::defaultQueue() {
    return *SingletonFactory::get<DefaultQueue>().queue;
}

void Queue::execute() {
    Oper::execute();
    startFirst();
}

void Queue::commit(IQueue* target) {
    // A null target stands for the default queue, so committing the default queue without a target
    // throws as well.
    if ((target ? target : &defaultQueue()) == this)
        throw std::logic_error("Cannot commit self to self queue.");
    Oper::commit(target);
}

void Queue::halt() {
    // Holds a reference to the queue until the end of the method, whatever the calls below
    // release.
    const auto self = shared(*this);
    Oper::halt();
    if (m_children.empty())
        return;
    // Waiting children are dropped first, so that if halting the front one leads back to
    // haltChild, no next child is started.
    m_children.resize(1);
    m_children.front()->halt();
}

void Queue::commitChild(std::shared_ptr<Oper> oper) {
    adopt(*oper);
    m_children.push_back(std::move(oper));
    // A size of one after the push means that the list was empty before, so no earlier child will
    // start this one.
    if (autoStart && m_children.size() == 1)
        startFirst();
}

void Queue::haltChild(Oper& oper) {
    const auto child = shared(oper);
    child->queue.reset();
    child->step = Step::NONE;
    if (!m_children.empty() && m_children.front() == child) {
        takeFirst();
        startFirst();
    } else {
        std::erase(m_children, child);
    }
}

void Queue::adopt(Oper& child) {
    child.queue = shared(*this);
    child.step = Step::WAIT;
}

void Queue::startFirst() {
    if (m_children.empty()) {
        result();
        return;
    }
    hold();
    // The copy keeps the child alive: it may end inside execute, and takeFirst then removes it
    // from the list.
    const auto child = m_children.front();
    child->started.connect({this, &Queue::onChildStarted});
    child->completed.connect({this, &Queue::onChildCompleted});
    child->failed.connect({this, &Queue::onChildFailed});
    child->execute();
}

std::shared_ptr<Oper> Queue::takeFirst() {
    auto child = std::move(m_children.front());
    m_children.erase(m_children.begin());
    // A child that is executed again elsewhere must not advance this queue.
    for (Announcement* announcement : {&child->started, &child->completed, &child->failed})
        announcement->disconnectAll(this);
    return child;
}

void Queue::onChildStarted(const OperationEvent& event) {
    event.oper->started.disconnectAll(this);
    childStarted.emit({OperationEvent::CHILD_OPERATION_START, this, event.oper});
}

void Queue::onChildCompleted(const OperationEvent& event) {
    const auto child = takeFirst();
    startFirst();
    childCompleted.emit({OperationEvent::CHILD_OPERATION_COMPLETE, this, child.get(), event.result});
}

void Queue::onChildFailed(const OperationEvent& event) {
    const auto child = takeFirst();
    // With continueWhenFail the failure is still announced below, but the queue goes on; otherwise
    // the queue fails with the child as the reason.
    if (child->continueWhenFail)
        startFirst();
    else
        fault(ChildFailure{child});
    childFailed.emit({OperationEvent::CHILD_OPERATION_ERROR, this, child.get(), event.result});
}

} // namespace ruvid::framework
