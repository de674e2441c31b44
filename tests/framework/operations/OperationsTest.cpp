/*
 * Runs single operations, retrying ones, queues and HTTP requests, and checks them mainly by the
 * exact list of announcements they make. Listeners turn an event into a line of text in a shared
 * list, so an expectation covers the order of events as well as their content. Time and network
 * move when a test advances the clock or waits for transfers, which makes time-outs, retries and
 * queue steps repeatable.
 */
#include "framework/operations/HTTPOper.hpp"
#include "framework/operations/Queue.hpp"
#include "platform/fixtures/DeviceTest.hpp"
#include "platform/fixtures/TestServer.hpp"

#include <fmt/format.h>

namespace ruvid::framework {
namespace {

using namespace testing;
using platform::HttpMethod;

class OperationsTest : public test::DeviceTest {
protected:
    /// An operation whose announcements are noted in `events`.
    template <typename T = Oper, typename... Args>
    std::shared_ptr<T> watched(std::string id, Args... args) {
        auto oper = make<T>(std::move(args)...);
        oper->id = std::move(id);
        for (auto* announcement : {&oper->started, &oper->completed, &oper->failed})
            announcement->connect(note);
        return oper;
    }

    std::vector<std::string> events;
    // An event about a child is noted under the child's id, although the queue announces it. An
    // operation without an id leaves a line that starts with a space, such as "
    // operation_complete:ok".
    IOper::Announcement::Listener note = [this](const OperationEvent& event) {
        const Oper* subject = event.childOper ? event.childOper : event.oper;
        events.push_back(fmt::format("{} {}{}", subject->id, event.type, event.text()));
    };
};

TEST_F(OperationsTest, ARequestNobodyHoldsCarriesItsVariablesAndIsAnswered) {
    test::TestServer server;
    server.serve("/report", {.body = ":ok"});
    // The returned pointer is dropped at the end of this statement, so the answer can be noted
    // only if the operation stays alive by itself until then.
    make<HTTPOper>(server.url("/report?a=1"), HttpMethod::Get, HTTPOper::Variables{{"b", "x&y"}}, note)
        ->execute();
    waitForTransfers();
    EXPECT_THAT(events, ElementsAre(" operation_complete:ok"));
    // The query already in the address stays in front, then come the session id and the variables,
    // with the & inside a value escaped as %26. The clock is read after the answer, so it must
    // stand still during the transfer.
    EXPECT_EQ(server.visits().at(0).target, fmt::format("/report?a=1&requestSessionId={}&b=x%26y",
                                                        clock().wall().time_since_epoch().count()));
}

TEST_F(OperationsTest, AQueueAndATimeOutThatNobodyHoldsStillEnd) {
    // With alawaySuccess set, running out of time completes the operation, so these end without
    // anything answering them.
    const auto timed = [&](std::string id, Milliseconds timeout) {
        auto oper = make<RetryOper>();
        oper->id = std::move(id);
        oper->timeout = timeout;
        oper->alawaySuccess = true;
        oper->completed.connect(note);
        return oper;
    };
    timed("alone", 50ms)->execute();
    make<Queue>(Queue::Children{timed("first", 100ms), timed("second", 100ms)})->execute();
    advance(1s);
    // "alone" ends at 50 ms, "first" at 100 ms and "second" at 200 ms, because the queue starts it
    // when "first" is done.
    EXPECT_THAT(events, ElementsAre("alone operation_complete", "first operation_complete",
                                    "second operation_complete"));
}

TEST_F(OperationsTest, AFailingRequestIsTriedFourTimesAndFailsOnce) {
    test::TestServer server;
    make<HTTPOper>(server.url("/missing"), HttpMethod::Get, HTTPOper::Variables{}, note, note)->execute();
    waitForTransfers();
    // Four visits are the first try and three more. The error is announced after the last of them.
    EXPECT_THAT(server.visits(), SizeIs(4));
    EXPECT_THAT(events, ElementsAre(" operation_error"));
}

TEST_F(OperationsTest, AnAnswerUpToTheLongestTakenCompletesAndALongerOneFailsOnceUntried) {
    test::TestServer server;
    for (const std::size_t length : {std::size_t{64}, std::size_t{65}}) {
        server.serve("/report", {.body = std::string(length, 'x')});
        const auto report =
            make<HTTPOper>(server.url("/report"), HttpMethod::Get, HTTPOper::Variables{}, note, note);
        report->largestAnswer = 64;
        report->execute();
        waitForTransfers();
    }
    // One visit for each length: an answer that is too long is not asked for again, unlike the
    // missing page above.
    EXPECT_THAT(server.visits(), SizeIs(2));
    EXPECT_THAT(events, ElementsAre(" operation_complete" + std::string(64, 'x'),
                                    " operation_errorLonger than 64 bytes"));
}

TEST_F(OperationsTest, ATimeOutFailsTheTryOrCountsAsSuccess) {
    const auto strict = watched<RetryOper>("strict");
    strict->timeout = 100ms;
    strict->maxRetry = 1;
    const auto lenient = watched<RetryOper>("lenient");
    lenient->timeout = 150ms;
    lenient->alawaySuccess = true;
    strict->execute();
    lenient->execute();
    advance(1s);
    // "strict" runs out at 100 ms, starts its one retry and fails at 200 ms. "lenient" completes
    // at 150 ms, between the two.
    EXPECT_THAT(events,
                ElementsAre("strict operation_start", "lenient operation_start", "strict operation_start",
                            "lenient operation_complete", "strict operation_error"));
}

TEST_F(OperationsTest, AQueueMovesOnBeforeItTellsOfAChildsEnd) {
    const auto a = watched("a"), b = watched("b");
    const auto queue = watched<Queue>("queue", Queue::Children{a, b});
    queue->childCompleted.connect(note);
    queue->childFailed.connect(note);
    queue->execute();
    // The failure of "a" starts "b" before the queue reports the child's error. A listener to
    // childFailed therefore finds the queue already at its next child, or already completed if
    // there is none.
    a->fault();
    b->result(":done");
    EXPECT_THAT(events,
                ElementsAre("queue operation_start", "a operation_start", "a operation_error",
                            "b operation_start", "a child_operation_error", "b operation_complete:done",
                            "queue operation_complete", "b child_operation_complete:done"));
}

TEST_F(OperationsTest, AChildMayStopItsQueueByFailing) {
    // "a" is not watched, so its own error leaves no line, while a start of "b" would show up in
    // the list.
    const auto a = make<Oper>(), b = watched("b");
    a->continueWhenFail = false;
    const auto queue = watched<Queue>("queue");
    a->commit(queue.get());
    b->commit(queue.get());
    a->fault();
    EXPECT_THAT(events, ElementsAre("queue operation_error"));
    EXPECT_EQ(std::get<ChildFailure>(queue->lastResult).child, a);
    EXPECT_EQ(b->step, Oper::Step::WAIT);
}

TEST_F(OperationsTest, HaltingLeavesTheQueueAndAHaltedQueueCompletes) {
    const auto a = make<Oper>(), b = watched("b"), c = watched("c");
    Queue& queue = Queue::defaultQueue();
    queue.completed.connect(note);
    for (const auto& oper : {a, b, c})
        oper->commit();
    b->halt();
    EXPECT_EQ(b->step, Oper::Step::NONE);
    EXPECT_THAT(queue.children(), ElementsAre(a, c));

    queue.halt();
    // "b" and "c" are watched, so this single line also shows that halting them announces nothing.
    EXPECT_THAT(events, ElementsAre(" operation_complete"));
    // Without an argument, commit joins the default queue, as the three operations did above, so
    // this call would make the queue its own child.
    EXPECT_THROW(queue.commit(), std::logic_error);
}

} // namespace
} // namespace ruvid::framework
