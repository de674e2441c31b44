/*
 * Works through the queue one file at a time. `resume` starts a short pause, `loadNext` fetches
 * the file or takes its built-in bytes, `onFetched` sets the response aside, and `finishItem`
 * stores it and calls `resume` again. Once the queue is empty, the load waits for pictures still
 * on their way to the GPU, then builds the atlases and fonts whose descriptions were set aside,
 * and reports 1. A failed file is noted and the chain goes on.
 */
#include "ui/resources/AssetManager.hpp"

#include "framework/log/Log.hpp"
#include "framework/system/SystemManager.hpp"
#include "platform/network/Address.hpp"
#include "platform/network/Loader.hpp"
#include "ui/resources/AssetKind.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace ruvid::ui {

namespace fs = std::filesystem;
using platform::EventLoop;
using platform::Loader;

namespace {

/// Lets the loop breathe between two files.
constexpr Milliseconds pauseBetweenItems = 1ms;

/// A file that has arrived is not done yet, so it never reports its whole share.
constexpr double shareWhileLoading = 0.99;

} // namespace

AssetManager::~AssetManager() {
    // Looked up with `find`, since there may be no loader when the manager goes.
    if (auto* loader = SingletonFactory::find<Loader>())
        loader->cancel(m_request);
}

void AssetManager::enqueue(const std::vector<std::string>& addresses) {
    for (const std::string& address : addresses)
        enqueue(address);
}

void AssetManager::enqueueFiles(const fs::path& path) {
    if (!fs::exists(path)) {
        log(fmt::format("File or directory not found: '{}'", platform::fileAddress(path)));
    } else if (path.filename().string().starts_with('.')) {
        // Leaving a hidden folder here leaves out all that is below it.
        return;
    } else if (fs::is_directory(path)) {
        // The iterator promises no order. A description may therefore come before its picture,
        // which is why it waits for the end of the queue.
        for (const fs::directory_entry& entry : fs::directory_iterator(path))
            enqueueFiles(entry);
    } else {
        enqueueWithName(platform::fileAddress(path), getName(path));
    }
}

void AssetManager::enqueueBuiltIn(const std::string& fileName, Bytes file) {
    enqueueWithName(fileName);
    // The last item is the one just added, as `enqueueWithName` either appends or throws.
    m_queue.back().builtIn = std::move(file);
}

std::string AssetManager::enqueueWithName(const std::string& address, std::string name,
                                          std::optional<double> scale) {
    if (name.empty())
        name = getName(address);
    log(fmt::format("Enqueuing '{}'", name));
    m_queue.push_back({name, address, scale});
    return name;
}

std::string AssetManager::getName(const std::string& address) const {
    std::string name = AssetName(address).stem;
    // "images/" has no last segment and "images/.png" is all extension, so both are refused before
    // anything is queued.
    if (name.empty())
        throw std::invalid_argument(fmt::format("Could not extract name from String '{}'", address));
    return name;
}

void AssetManager::loadQueue(const ProgressCallback& onProgress) {
    if (m_loaded)
        onProgress(1);
    else if (onProgress && std::ranges::find(m_onProgress, onProgress) == m_onProgress.end())
        m_onProgress.push_back(onProgress);
    // Tests and sets the flag in one step, so a call during a load starts no second chain.
    if (std::exchange(m_loading, true))
        return;

    m_itemCount = m_queue.size();
    resume();
}

void AssetManager::purgeQueue() {
    m_queue.clear();
    m_pause.stop();
    Loader::instance().cancel(m_request);
    // On a phone `finishItem` may still be waiting for the game to become active. It then finds no
    // response and returns.
    m_fetched.reset();
    m_atlasDescriptions.clear();
    m_fontDescriptions.clear();
    m_uploading.clear();
    // An upload that arrives late must not resume a load that was dropped.
    m_awaitingUploads = false;
    m_loading = false;
    cancelled.emit();
}

void AssetManager::purge() {
    log("Purging all assets, emptying queue");
    purgeQueue();
    // Must come before `removeAll`, because the pages are reached through the stores.
    dispose();
    removeAll();
}

void AssetManager::resume() {
    if (m_queue.empty()) {
        // The last picture to arrive on the GPU resumes the load.
        m_awaitingUploads = !m_uploading.empty();
        if (m_awaitingUploads)
            return;
        // The lists are emptied as they are taken, so the next load does not build the same
        // descriptions again.
        for (const XmlPtr& description : std::exchange(m_atlasDescriptions, {}))
            buildAtlas(description);
        for (const XmlPtr& description : std::exchange(m_fontDescriptions, {}))
            buildFont(description);
        report(1);
        return;
    }
    // Files may be added during a load. With 4 at the start and 1 left the ratio is 1 - 1/4 =
    // 0.75; if the queue then grows to 6, the count becomes 6 too and the ratio falls to 0, not
    // below.
    m_itemCount = std::max(m_itemCount, m_queue.size());
    m_ratio = 1 - static_cast<double>(m_queue.size()) / static_cast<double>(m_itemCount);
    // Started before the report, so that a listener that purges the queue also stops this timer.
    // Otherwise `loadNext` would run on an empty queue.
    m_pause.start(pauseBetweenItems, {this, &AssetManager::loadNext});
    report(m_ratio);
}

void AssetManager::loadNext() {
    // Stays in place until the next item, since `finishItem` and `store` read its name, address
    // and scale.
    m_current = std::move(m_queue.front());
    m_queue.erase(m_queue.begin());
    if (m_current.builtIn) {
        platform::Response response{.body = std::move(*m_current.builtIn)};
        onFetched(response);
    } else {
        const std::size_t largest = largestAsset(AssetName(m_current.address).extension);
        m_request =
            Loader::instance().load({.url = m_current.address, .largestBody = largest},
                                    {this, &AssetManager::onFetched}, {this, &AssetManager::onItemProgress});
    }
}

void AssetManager::onItemProgress(double fraction) {
    // With 4 files and a ratio of 0.5, a file that has fully arrived gives 0.5 + 0.99/4 = 0.7475,
    // just short of the 0.75 that follows once it is stored.
    report(m_ratio + fraction * shareWhileLoading / static_cast<double>(m_itemCount));
}

void AssetManager::onFetched(platform::Response& response) {
    m_fetched = std::move(response);

    // A phone may not touch the GPU while the game is in the background.
    if (SystemManager::isPC())
        finishItem();
    else
        EventLoop::instance().runWhenActive({this, &AssetManager::finishItem});
}

void AssetManager::finishItem() {
    auto response = std::exchange(m_fetched, std::nullopt);
    if (!response)
        return;
    try {
        // One too long to be taken is a damaged one.
        if (response->isTooLong)
            throw std::length_error(response->errorText);
        if (response->ok()) {
            store(transformData(std::move(response->body), m_current.address), response->contentType);
        } else {
            log("IO error: " + response->errorText);
            noteFailure("the file is missing or unreadable");
        }
    } catch (const std::exception& error) {
        Log::fatal(this, "Cannot decode ", m_current.address, ": ", error.what());
        noteFailure(error.what());
    }
    // Outside the `try`, so it runs after success and failure alike, and an error in the next step
    // is not blamed on this file.
    resume();
}

// The page holds what it calls, so that holds no texture of it.
void AssetManager::uploadAhead(const TexturePtr& texture) {
    // Listed before the upload is asked for, so the callback finds it however soon it comes.
    m_uploading.push_back(texture);
    texture->page().uploadAhead({this, [this, arrived = texture.get()] {
                                     std::erase_if(m_uploading, [arrived](const TexturePtr& uploading) {
                                         return uploading.get() == arrived;
                                     });
                                     // The flag is set only once the queue has run dry. Until then
                                     // `finishItem` keeps the load going, and resuming here as
                                     // well would start a second chain.
                                     if (m_uploading.empty() && std::exchange(m_awaitingUploads, false))
                                         resume();
                                 }});
}

void AssetManager::noteFailure(std::string_view reason) {
    // Only the first failure is kept, and a purge does not clear it.
    if (!m_firstFailure)
        m_firstFailure.emplace(platform::localPath(m_current.address).value_or(m_current.address), reason);
}

void AssetManager::requireComplete() const {
    if (m_firstFailure)
        throw platform::StartError(*m_firstFailure);
}

void AssetManager::report(double ratio) {
    // The load is over before anyone hears so, since a listener may ask for the next one.
    const auto listeners = m_onProgress;
    // The finished load lets go of its listeners, so each has to be passed again for another one.
    // The calls below go through the copy, as a listener may change the member list.
    if (ratio >= 1) {
        m_onProgress.clear();
        m_loading = false;
        m_loaded = true;
    }
    for (const ProgressCallback& listener : listeners)
        EventLoop::instance().guarded([&] { listener(ratio); });
}

} // namespace ruvid::ui
