#pragma once

#include "ui/packets/PacketManager.hpp"
#include "ui/resources/TextureResource.hpp"

namespace ruvid::ui {

/// The registry of texture groups and of loose textures, atlases and pictures, and the way to single packets.
///
/// A name stands for one thing only: a later registration under it is ignored. Searches go in the order of
/// registration, and what is missing is null.
class ResourceManager : public Singleton<ResourceManager> {
public:
    using GroupPtr = std::shared_ptr<TextureResource>;

    /// Loads the group of that name. The addresses count only when this call makes the group.
    /// A group that has been loaded reports 1 before this returns.
    static GroupPtr loadResource(const ResourceName& name, const platform::ProgressCallback& onProgress = {},
                                 const std::vector<std::string>& addresses = {});

    /// The mine screen's id stands for "global".
    [[nodiscard]] static GroupPtr getTextureResource(const ResourceName& name);

    /// The first group that has a texture of that name.
    [[nodiscard]] static GroupPtr searchTextureResource(std::string_view name);

    [[nodiscard]] static bool hasResource(const ResourceName& name);

    static void addTextureResource(const ResourceName& name, GroupPtr resource);
    static void addTexture(const ResourceName& name, TexturePtr texture);
    static void addTextureAtlas(const ResourceName& name, std::shared_ptr<TextureAtlas> atlas);
    static void addBitmapData(const ResourceName& name, std::shared_ptr<const Bitmap> bitmapData);
    static void addBitmap(const ResourceName& name, Bitmap bitmap);

    /// A loose texture, else a region of a loose atlas, else a texture of any group.
    [[nodiscard]] static TexturePtr getTexture(std::string_view name);

    /// Those with that prefix, of the first loose atlas or else the first group that has any.
    [[nodiscard]] static std::vector<TexturePtr> getTextures(std::string_view prefix);

    [[nodiscard]] static std::shared_ptr<TextureAtlas> getTextureAtlas(const ResourceName& name);
    [[nodiscard]] static std::shared_ptr<const Bitmap> getBitmapData(const ResourceName& name);

    /// What is removed lives on for as long as it is shown.
    static void removeTextureResource(const ResourceName& name);
    static void removeTexture(const ResourceName& name);
    static void removeTextureAtlas(const ResourceName& name);
    static void removeBitmapData(const ResourceName& name);

    /// Gives back the GPU memory of everything that is registered.
    static void dispose();

    /// A clip that plays whenever it is on the stage, and goes back to its first frame when it leaves.
    [[nodiscard]] static std::shared_ptr<MovieClip>
    createMovieClip(std::vector<TexturePtr> textures, double frameRate = TextureResource::defaultFrameRate,
                    double xpos = 0, double ypos = 0);

    /// See `PacketManager`.
    static void loadPacket(const std::string& url, TexturePacket::Receiver onComplete);
    static void loadPacket(const std::vector<std::string>& urls, Callback<> onComplete);
    [[nodiscard]] static PacketPtr getPacket(std::string_view id);
    static void usePacket(const std::string& id);
    static void removePacket(const std::string& id, bool forceRemove = false);

private:
    AssetStore<TextureResource> m_groups;
    AssetStore<Texture> m_textures;
    AssetStore<TextureAtlas> m_atlases;
    AssetStore<const Bitmap> m_bitmaps;
    PacketManager m_packets;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::ResourceManager;
}
