#pragma once

#include "platform/core/StartError.hpp"
#include "platform/core/Timer.hpp"
#include "platform/network/Request.hpp"
#include "ui/resources/AssetLibrary.hpp"

#include <filesystem>

namespace ruvid::ui {

/// A library that fills itself from a queue of addresses. It loads them one after another, knows each file by
/// its bytes, and keeps what it makes of it under the file's name.
///
/// A file that cannot be loaded or understood is logged and passed over, so a load always reaches 1. It
/// reaches 1 once the pictures it brought are whole on the GPU, so that no frame waits for one.
class AssetManager : public AssetLibrary {
public:
    using ProgressCallback = platform::ProgressCallback;

    explicit AssetManager(double scaleFactor = 1) : scaleFactor(scaleFactor) {}
    ~AssetManager() override;

    void enqueue(const std::string& address) { enqueueWithName(address); }
    void enqueue(const std::vector<std::string>& addresses);

    /// A file, or all that is not hidden below a folder.
    void enqueueFiles(const std::filesystem::path& path);

    /// A file that is in memory already, under a name such as "logo.png".
    void enqueueBuiltIn(const std::string& fileName, Bytes file);

    /// Gives the name, which is the address's own unless another is passed. A `scale` takes the place of
    /// `scaleFactor` for this file.
    std::string enqueueWithName(const std::string& address, std::string name = {},
                                std::optional<double> scale = {});

    /// Reports from 0 to 1. A call during a load joins it, and one after a load is told 1 at once.
    void loadQueue(const ProgressCallback& onProgress = {});

    /// Empties the queue and drops the file under way. The callbacks stay, for the next load.
    void purgeQueue();

    /// Empties the queue and the library.
    void purge();

    [[nodiscard]] int numQueuedAssets() const { return static_cast<int>(m_queue.size()); }
    [[nodiscard]] bool isLoaded() const { return m_loaded; }

    /// Whether no file has been passed over since the library was made.
    [[nodiscard]] bool isComplete() const { return !m_firstFailure; }

    /// For what the game cannot do without: throws `platform::StartError` if a file was passed over.
    void requireComplete() const;

    /// Whether the atlases have been loaded, and nobody shows them.
    [[nodiscard]] bool textureDisposed() const { return m_loaded && !isInUse(); }

    /// Takes a compressed texture or a packet, and gives its texture. Throws when it is damaged.
    TexturePtr addAtfBytes(const std::string& name, Bytes bytes, std::optional<double> scale = {});

    /// Pixels to one unit of a texture's size. A packet brings its own.
    double scaleFactor;

    /// Whether the descriptions of atlases and fonts are kept as documents after their use.
    bool keepAtlasXmls = false;
    bool keepFontXmls = false;

    Signal<> cancelled;

protected:
    /// Throws `std::invalid_argument` when the address has no name.
    [[nodiscard]] virtual std::string getName(const std::string& address) const;

    /// Sees every file before it is examined.
    [[nodiscard]] virtual Bytes transformData(Bytes data, const std::string& /*url*/) { return data; }

private:
    struct Item {
        std::string name;
        std::string address;
        std::optional<double> scale;
        std::optional<Bytes> builtIn;
    };

    void resume();
    void loadNext();
    void onItemProgress(double fraction);
    void onFetched(platform::Response& response);
    void finishItem();
    void noteFailure(std::string_view reason);
    void store(Bytes data, std::string_view contentType);
    void uploadAhead(const TexturePtr& texture);
    void storeXml(ByteView data);
    void report(double ratio);
    void buildAtlas(const XmlPtr& description);
    void buildFont(const XmlPtr& description);

    std::vector<Item> m_queue;
    Item m_current;
    std::optional<platform::StartError> m_firstFailure;
    platform::RequestId m_request{};
    std::optional<platform::Response> m_fetched;
    platform::Timer m_pause;
    std::vector<XmlPtr> m_atlasDescriptions;
    std::vector<XmlPtr> m_fontDescriptions;
    /// The pictures of this load that are still on their way to the GPU, which the load waits for once its
    /// queue is empty.
    std::vector<TexturePtr> m_uploading;
    bool m_awaitingUploads = false;
    std::vector<ProgressCallback> m_onProgress;
    std::size_t m_itemCount = 0;
    double m_ratio = 0;
    bool m_loading = false;
    bool m_loaded = false;
};

} // namespace ruvid::ui
