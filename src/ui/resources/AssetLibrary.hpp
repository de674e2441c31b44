#pragma once

#include "platform/audio/SoundChannel.hpp"
#include "platform/core/Callback.hpp"
#include "platform/core/Signal.hpp"
#include "ui/files/Xml.hpp"
#include "ui/resources/AssetStore.hpp"

#include <concepts>

namespace ruvid::ui {

/// A parsed JSON file. See `ui/resources/JsonAsset.hpp`.
struct JsonAsset;

/// Textures, atlases, sounds, documents, objects and bytes, each kept under a name. What is asked for and
/// missing is null; adding under a name that is in use replaces the earlier asset.
///
/// The library also notes who is showing its atlases, so that their GPU memory can be given back when nobody
/// is.
class AssetLibrary : public Owner {
public:
    using Names = std::vector<std::string>;
    using SoundPtr = std::shared_ptr<platform::Sound>;

    AssetLibrary();

    /// A texture of its own, or a region of one of the atlases.
    [[nodiscard]] TexturePtr getTexture(std::string_view name) const;

    /// Those whose names begin with `prefix`, sorted by name without regard to case: the frames of a clip.
    [[nodiscard]] std::vector<TexturePtr> getTextures(std::string_view prefix = {}) const;
    [[nodiscard]] Names getTextureNames(std::string_view prefix = {}) const;
    void addTexture(const std::string& name, TexturePtr texture);
    void removeTexture(std::string_view name);

    [[nodiscard]] std::shared_ptr<TextureAtlas> getTextureAtlas(std::string_view name) const;
    void addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas);
    void removeTextureAtlas(std::string_view name);

    [[nodiscard]] SoundPtr getSound(std::string_view name) const;
    [[nodiscard]] Names getSoundNames(std::string_view prefix = {}) const;
    void addSound(const std::string& name, SoundPtr sound);
    void removeSound(std::string_view name);
    std::shared_ptr<platform::SoundChannel> playSound(std::string_view name,
                                                      platform::Playback playback = {}) const;

    [[nodiscard]] XmlPtr getXml(std::string_view name) const;
    [[nodiscard]] Names getXmlNames(std::string_view prefix = {}) const;
    void addXml(const std::string& name, XmlPtr xml);
    void removeXml(std::string_view name);

    [[nodiscard]] std::shared_ptr<JsonAsset> getObject(std::string_view name) const;
    [[nodiscard]] Names getObjectNames(std::string_view prefix = {}) const;
    void addObject(const std::string& name, std::shared_ptr<JsonAsset> object);
    void removeObject(std::string_view name);

    [[nodiscard]] std::shared_ptr<Bytes> getByteArray(std::string_view name) const;
    [[nodiscard]] Names getByteArrayNames(std::string_view prefix = {}) const;
    void addByteArray(const std::string& name, Bytes bytes);
    void removeByteArray(std::string_view name);

    /// Notes that `target` shows the atlases. It counts once, however often it says so.
    void useTextureAtlases(const Owner* target);

    /// Takes `target` off the list. When nobody is left, gives the atlases' GPU memory back, and says so.
    bool unLoadTextureAtlases(const Owner* target);

    /// Puts the atlases on the GPU again, a share a turn. Calls back from the loop once they are all whole
    /// there, or at once when there is no atlas.
    void reLoadTextureAtlases(const Callback<>& onReLoad = {});

    /// Gives back the GPU memory of every texture. They stay in the library, and return when they are drawn.
    void dispose();

    /// Whether `log` writes to the debug output.
    bool verbose = false;

    /// What the library lost with the graphics context is on the GPU again.
    Signal<> texturesRestored;

protected:
    virtual void log(std::string_view message) const;

    [[nodiscard]] bool isInUse() const { return !m_users.empty(); }
    void removeAll() { m_stores = {}; }

private:
    struct Stores {
        AssetStore<Texture> textures;
        AssetStore<TextureAtlas> atlases;
        AssetStore<platform::Sound> sounds;
        AssetStore<pugi::xml_document> xmls;
        AssetStore<JsonAsset> objects;
        AssetStore<Bytes> byteArrays;
    };

    template <typename Asset>
    void add(AssetStore<Asset>& store, const std::string& name, std::shared_ptr<Asset> asset);

    template <typename Asset>
    void remove(AssetStore<Asset>& store, std::string_view name);

    template <std::invocable<engine::TexturePage&> Action>
    void forEachPage(const Action& action);
    void restoreTextures();

    Stores m_stores;
    std::vector<const Owner*> m_users;
};

} // namespace ruvid::ui
