#pragma once

#include "framework/operations/Oper.hpp"

#include <vector>

namespace ruvid::framework {

/// An operation that runs other operations one after another, and completes when none is left.
///
/// It tells of a child's end only after it has moved on to the next child, or has ended itself.
class Queue : public Oper, public IQueue {
public:
    using Children = std::vector<std::shared_ptr<Oper>>;

    explicit Queue(Children children = {}, bool holdInstance = false);

    static Queue& defaultQueue();

    void execute() override;
    void commit(IQueue* queue = nullptr) override;
    void halt() override;
    void commitChild(std::shared_ptr<Oper> oper) override;
    void haltChild(Oper& oper) override;

    /// The first is the one that runs, or is next to.
    [[nodiscard]] const Children& children() const { return m_children; }

    /// Starts an operation that is committed while the queue is empty.
    bool autoStart = true;

    Announcement childStarted;
    Announcement childCompleted;
    Announcement childFailed;

protected:
    void onCreate() override;

private:
    void adopt(Oper& child);
    void startFirst();
    std::shared_ptr<Oper> takeFirst();
    void onChildStarted(const OperationEvent& event);
    void onChildCompleted(const OperationEvent& event);
    void onChildFailed(const OperationEvent& event);

    Children m_children;
};

} // namespace ruvid::framework
