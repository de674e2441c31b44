#pragma once

#include "platform/core/Signal.hpp"
#include "platform/network/Request.hpp"

namespace ruvid::platform {

/// Loads a list of addresses, several at a time, with one progress for all.
/// Destroying the queue cancels it, and any of its listeners may do so.
class LoaderQueue : public Owner {
public:
    struct Options {
        int maxConnections = 20;

        /// Whether the queue goes on after a failed item. If not, it cancels itself and never completes.
        bool skipFailed = true;
    };

    LoaderQueue() = default;
    explicit LoaderQueue(Options options) : m_options(options) {}
    LoaderQueue(const LoaderQueue&) = delete;
    LoaderQueue& operator=(const LoaderQueue&) = delete;
    ~LoaderQueue() override;

    /// `name` is how the signals will call the item.
    void append(std::string name, Request request);

    void load();

    /// Drops every item, whether under way or waiting.
    void cancel();

    /// From 0 to 1, each item counting alike.
    [[nodiscard]] double progress() const;

    Signal<const std::string&, Response&> itemLoaded;
    Signal<const std::string&, const Response&> itemFailed;
    Signal<double> progressed;
    Signal<> completed;

private:
    struct Item {
        std::string name;
        Request request;
        RequestId load{};
        double progress = 0;
    };

    void advance();
    void onItemProgress(std::size_t index, double fraction);
    void onItemDone(std::size_t index, Response& response);

    Options m_options;
    std::vector<Item> m_items;
    std::size_t m_started = 0;
    std::size_t m_finished = 0;
    bool m_loading = false;
};

} // namespace ruvid::platform
