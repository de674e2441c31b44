/*
 * Keeps groups, loose textures, atlases and pictures in four stores of one singleton, and answers
 * lookups by walking the stores that can hold the thing asked for. The add methods share one check
 * across all four stores, and a group registers itself through them in
 * `TextureResource::onCreate`. Removing drops the store's own pointer, while `dispose` unloads
 * textures but keeps the entries. Packet calls pass straight on to the packet manager.
 */
#include "ui/resources/ResourceManager.hpp"

namespace ruvid::ui {

namespace {

constexpr std::string_view mineScreenId = "3";

class StageClip final : public MovieClip {
public:
    using MovieClip::MovieClip;

private:
    void onAddedToStage() override {
        // The base class handles the arrival before playback starts; on removal playback stops
        // before the base class handles the departure, so the two hooks mirror each other.
        MovieClip::onAddedToStage();
        play();
    }

    void onRemovedFromStage() override {
        stop();
        MovieClip::onRemovedFromStage();
    }
};

// A null asset is ignored, and the name must be free in all four stores, not just in `store`: a
// texture called "hero" keeps out an atlas called "hero". As `hasResource` has then ruled out an
// entry of that name, `set` appends here and never replaces; to swap an asset, remove the old one
// first.
template <typename Asset>
void addUnlessTaken(AssetStore<Asset>& store, const ResourceName& name, std::shared_ptr<Asset> asset) {
    if (asset && !ResourceManager::hasResource(name))
        store.set(name.text, std::move(asset));
}

} // namespace

ResourceManager::GroupPtr ResourceManager::loadResource(const ResourceName& name,
                                                        const platform::ProgressCallback& onProgress,
                                                        const std::vector<std::string>& addresses) {
    GroupPtr group = instance().m_groups.get(name.text);
    if (!group) {
        group = make<TextureResource>(name);
        group->enqueue(addresses);
    }
    // This runs for a group found in the store too, so the `onProgress` of a repeated call is also
    // handed on.
    group->loadQueue(onProgress);
    return group;
}

ResourceManager::GroupPtr ResourceManager::getTextureResource(const ResourceName& name) {
    // The id is translated in this lookup alone: the number 3 becomes the text "3" and gives the
    // group "global", while `loadResource`, `hasResource` and `removeTextureResource` take "3" as
    // it is. The chosen string is a temporary that lives until `get` has returned.
    return instance().m_groups.get(name.text == mineScreenId ? "global" : name.text);
}

ResourceManager::GroupPtr ResourceManager::searchTextureResource(std::string_view name) {
    for (const auto& [_, group] : instance().m_groups)
        if (group->getTexture(name))
            return group;
    return nullptr;
}

bool ResourceManager::hasResource(const ResourceName& name) {
    const ResourceManager& self = instance();
    return self.m_groups.contains(name.text) || self.m_textures.contains(name.text) ||
           self.m_atlases.contains(name.text) || self.m_bitmaps.contains(name.text);
}

void ResourceManager::addTextureResource(const ResourceName& name, GroupPtr resource) {
    addUnlessTaken(instance().m_groups, name, std::move(resource));
}

void ResourceManager::addTexture(const ResourceName& name, TexturePtr texture) {
    addUnlessTaken(instance().m_textures, name, std::move(texture));
}

void ResourceManager::addTextureAtlas(const ResourceName& name, std::shared_ptr<TextureAtlas> atlas) {
    addUnlessTaken(instance().m_atlases, name, std::move(atlas));
}

void ResourceManager::addBitmapData(const ResourceName& name, std::shared_ptr<const Bitmap> bitmapData) {
    addUnlessTaken(instance().m_bitmaps, name, std::move(bitmapData));
}

void ResourceManager::addBitmap(const ResourceName& name, Bitmap bitmap) {
    // The bitmap is moved into shared ownership before the name is checked, so a bitmap that the
    // caller moved in is gone even when the name is taken.
    addBitmapData(name, std::make_shared<Bitmap>(std::move(bitmap)));
}

TexturePtr ResourceManager::getTexture(std::string_view name) {
    if (TexturePtr texture = instance().m_textures.get(name))
        return texture;
    for (const auto& [_, atlas] : instance().m_atlases)
        if (TexturePtr region = atlas->getTexture(name))
            return region;
    const GroupPtr group = searchTextureResource(name);
    return group ? group->getTexture(name) : nullptr;
}

std::vector<TexturePtr> ResourceManager::getTextures(std::string_view prefix) {
    // The first source with a match ends the search, so the result never mixes frames from two
    // sources. Loose textures are not looked at.
    for (const auto& [_, atlas] : instance().m_atlases)
        if (auto regions = atlas->getTextures(prefix); !regions.empty())
            return regions;
    for (const auto& [_, group] : instance().m_groups)
        if (auto textures = group->getTextures(prefix); !textures.empty())
            return textures;
    return {};
}

std::shared_ptr<TextureAtlas> ResourceManager::getTextureAtlas(const ResourceName& name) {
    return instance().m_atlases.get(name.text);
}

std::shared_ptr<const Bitmap> ResourceManager::getBitmapData(const ResourceName& name) {
    return instance().m_bitmaps.get(name.text);
}

void ResourceManager::removeTextureResource(const ResourceName& name) {
    // This frees the name for a new registration of any kind; a name that is not there changes
    // nothing.
    instance().m_groups.remove(name.text);
}

void ResourceManager::removeTexture(const ResourceName& name) {
    instance().m_textures.remove(name.text);
}

void ResourceManager::removeTextureAtlas(const ResourceName& name) {
    instance().m_atlases.remove(name.text);
}

void ResourceManager::removeBitmapData(const ResourceName& name) {
    instance().m_bitmaps.remove(name.text);
}

// The entries stay in their stores, so lookups still find them afterwards. Pictures and packets
// are left alone.
void ResourceManager::dispose() {
    for (const auto& [_, texture] : instance().m_textures)
        texture->page().unload();
    for (const auto& [_, atlas] : instance().m_atlases)
        atlas->unload();
    for (const auto& [_, group] : instance().m_groups)
        group->dispose();
}

std::shared_ptr<MovieClip> ResourceManager::createMovieClip(std::vector<TexturePtr> textures,
                                                            double frameRate, double xpos, double ypos) {
    auto clip = make<StageClip>(std::move(textures), frameRate);
    clip->setPosition({xpos, ypos});
    return clip;
}

void ResourceManager::loadPacket(const std::string& url, TexturePacket::Receiver onComplete) {
    instance().m_packets.loadResource(url, std::move(onComplete));
}

void ResourceManager::loadPacket(const std::vector<std::string>& urls, Callback<> onComplete) {
    instance().m_packets.loadResources(urls, std::move(onComplete));
}

PacketPtr ResourceManager::getPacket(std::string_view id) {
    return instance().m_packets.getPacket(id);
}

void ResourceManager::usePacket(const std::string& id) {
    instance().m_packets.usePacket(id);
}

void ResourceManager::removePacket(const std::string& id, bool forceRemove) {
    instance().m_packets.removePacket(id, forceRemove);
}

} // namespace ruvid::ui
