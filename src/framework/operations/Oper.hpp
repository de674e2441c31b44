#pragma once

#include "framework/operations/IOper.hpp"

namespace ruvid::framework {

/// The base of operations, which are built by `make`. A subclass starts its work in `execute`, and calls
/// `result` or `fault` when that is over.
class Oper : public Owner, public IOper {
public:
    enum class Step { NONE, WAIT, RUN, END };

    void execute() override;
    void result(OperResult value = {}) override;
    void fault(OperResult value = {}) override;
    void commit(IQueue* queue = nullptr) override;
    void halt() override;

    Step step = Step::NONE;
    std::weak_ptr<IQueue> queue;
    OperResult lastResult;

    /// Announces completion as soon as it has started.
    bool immediately = false;
    /// Lets its queue go on when it fails.
    bool continueWhenFail = true;
    /// Stays alive while it runs, though nobody holds it.
    bool holdInstance = false;
    std::string id;

protected:
    virtual void resultFunction(const OperResult&) {}
    virtual void failFunction(const OperResult&) {}
    virtual void end();

    /// Keeps the operation alive until its `end`, for work that nothing else would hold it through.
    void hold();

private:
    void finish(const Announcement& announcement, std::string_view type);
};

} // namespace ruvid::framework
