/*
 * Feeds a list of items to Loader, keeping at most `maxConnections` under way. Items before
 * `m_started` have been handed over and `m_finished` counts the answered ones, so their difference
 * is what is under way. `load` and each answer that lets the queue go on post `advance`, which
 * starts more items or completes the queue.
 */
#include "platform/network/LoaderQueue.hpp"

#include "platform/core/EventLoop.hpp"
#include "platform/network/Loader.hpp"

namespace ruvid::platform {

LoaderQueue::~LoaderQueue() {
    cancel();
}

void LoaderQueue::append(std::string name, Request request) {
    m_items.push_back({std::move(name), std::move(request)});
}

void LoaderQueue::load() {
    m_loading = true;
    EventLoop::instance().post({this, &LoaderQueue::advance});
}

void LoaderQueue::cancel() {
    // Waiting items have the default id and finished ones an id that Loader has dropped, so
    // cancelling either does nothing.
    if (auto* loader = SingletonFactory::find<Loader>())
        for (const Item& item : m_items)
            loader->cancel(item.load);
    m_items.clear();
    m_started = m_finished = 0;
    m_loading = false;
}

double LoaderQueue::progress() const {
    double sum = 0;
    for (const Item& item : m_items)
        sum += item.progress;
    return m_items.empty() ? 1 : sum / static_cast<double>(m_items.size());
}

void LoaderQueue::advance() {
    if (!m_loading)
        return;
    // With 25 items and a limit of 20, the first pass starts 20; after one answer 20 - 1 is below
    // 20, and the item at index 20 starts.
    while (m_started < m_items.size() && std::cmp_less(m_started - m_finished, m_options.maxConnections)) {
        const std::size_t index = m_started++;
        m_items[index].load = Loader::instance().load(
            std::move(m_items[index].request),
            {this, [this, index](Response& response) { onItemDone(index, response); }},
            {this, [this, index](double fraction) { onItemProgress(index, fraction); }});
    }
    // An empty queue completes at once, as 0 equals 0. Clearing the flag first makes any `advance`
    // still posted return without completing twice.
    if (m_finished == m_items.size()) {
        m_loading = false;
        completed.emit();
    }
}

void LoaderQueue::onItemProgress(std::size_t index, double fraction) {
    // After a cancel `m_started` is 0, which drops progress still posted for an old index.
    if (index < m_started && std::exchange(m_items[index].progress, fraction) != fraction)
        progressed.emit(progress());
}

void LoaderQueue::onItemDone(std::size_t index, Response& response) {
    // Copied, since `cancel` clears the items and the name is still needed for the signal.
    const std::string name = m_items[index].name;
    ++m_finished;
    if (!response.ok() && !m_options.skipFailed) {
        cancel();
        itemFailed.emit(name, response);
        return;
    }

    // A listener may destroy or cancel the queue, so all that follows is left to the loop.
    EventLoop::instance().post({this, [this, index] { onItemProgress(index, 1); }});
    EventLoop::instance().post({this, &LoaderQueue::advance});
    if (response.ok())
        itemLoaded.emit(name, response);
    else
        itemFailed.emit(name, response);
}

} // namespace ruvid::platform
