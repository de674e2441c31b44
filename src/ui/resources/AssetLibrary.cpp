/*
 * Keeps assets by name in one store for each kind, with shared templates that log an addition or
 * removal before making it. Texture lookups go on from the textures to the regions of the atlases.
 * Apart from that it manages GPU memory: atlases are unloaded when their last user leaves, and are
 * uploaded again on request. That upload and the recovery after the GPU is replaced both count
 * their pages down in a shared counter, and tell the caller or the signal at zero.
 */
#include "ui/resources/AssetLibrary.hpp"

#include "platform/audio/Sound.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/graphics/AppWindow.hpp"

#include <fmt/format.h>

namespace ruvid::ui {

namespace {

/// How the log calls a kind of asset.
struct Noun {
    std::string_view added;
    // A noun that gives only `added` uses it in all three messages. XML sets `removed` as well, so
    // it logs "Adding XML" but "Removing xml".
    std::string_view replaced = added;
    std::string_view removed = added;
};

// Serves the kinds without a specialization below, here `JsonAsset`.
template <typename Asset>
constexpr Noun nounOf{"object"};
template <>
constexpr Noun nounOf<Texture>{"texture"};
template <>
constexpr Noun nounOf<TextureAtlas>{.added = "texture atlas", .replaced = "atlas"};
template <>
constexpr Noun nounOf<platform::Sound>{"sound"};
template <>
constexpr Noun nounOf<pugi::xml_document>{.added = "XML", .removed = "xml"};
template <>
constexpr Noun nounOf<Bytes>{"byte array"};

} // namespace

AssetLibrary::AssetLibrary() {
    platform::AppWindow::instance().gpuReplaced.connect({this, &AssetLibrary::restoreTextures});
}

template <typename Asset>
void AssetLibrary::add(AssetStore<Asset>& store, const std::string& name, std::shared_ptr<Asset> asset) {
    log(fmt::format("Adding {} '{}'", nounOf<Asset>.added, name));
    // Asked before `set`, after which the name would be in use in any case.
    if (store.contains(name))
        log(fmt::format("Warning: name was already in use; the previous {} will be replaced.",
                        nounOf<Asset>.replaced));
    store.set(name, std::move(asset));
}

template <typename Asset>
void AssetLibrary::remove(AssetStore<Asset>& store, std::string_view name) {
    // Logged whether or not the store has the name.
    log(fmt::format("Removing {} '{}'", nounOf<Asset>.removed, name));
    store.remove(name);
}

TexturePtr AssetLibrary::getTexture(std::string_view name) const {
    // A texture of its own hides an atlas region of the same name. Among the atlases, the first in
    // the store's order that has the region wins.
    if (TexturePtr texture = m_stores.textures.get(name))
        return texture;
    for (const auto& [_, atlas] : m_stores.atlases)
        if (TexturePtr region = atlas->getTexture(name))
            return region;
    return nullptr;
}

std::vector<TexturePtr> AssetLibrary::getTextures(std::string_view prefix) const {
    std::vector<TexturePtr> textures;
    // Each name is resolved by `getTexture`, so the same precedence holds here, and the list keeps
    // the order of the names.
    for (const std::string& name : getTextureNames(prefix))
        textures.push_back(getTexture(name));
    return textures;
}

AssetLibrary::Names AssetLibrary::getTextureNames(std::string_view prefix) const {
    Names names = m_stores.textures.names(prefix);
    for (const auto& [_, atlas] : m_stores.atlases)
        std::ranges::move(atlas->getNames(prefix), std::back_inserter(names));
    // Sorted only after all sources are merged, since frames of one clip may come from several
    // atlases and their order is the order of play.
    std::ranges::sort(names, TextureAtlas::isNameBefore);
    return names;
}

void AssetLibrary::addTexture(const std::string& name, TexturePtr texture) {
    add(m_stores.textures, name, std::move(texture));
}

void AssetLibrary::removeTexture(std::string_view name) {
    remove(m_stores.textures, name);
}

std::shared_ptr<TextureAtlas> AssetLibrary::getTextureAtlas(std::string_view name) const {
    return m_stores.atlases.get(name);
}

void AssetLibrary::addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas) {
    add(m_stores.atlases, name, std::move(atlas));
}

void AssetLibrary::removeTextureAtlas(std::string_view name) {
    remove(m_stores.atlases, name);
}

AssetLibrary::SoundPtr AssetLibrary::getSound(std::string_view name) const {
    return m_stores.sounds.get(name);
}

AssetLibrary::Names AssetLibrary::getSoundNames(std::string_view prefix) const {
    return m_stores.sounds.names(prefix);
}

void AssetLibrary::addSound(const std::string& name, SoundPtr sound) {
    add(m_stores.sounds, name, std::move(sound));
}

void AssetLibrary::removeSound(std::string_view name) {
    remove(m_stores.sounds, name);
}

std::shared_ptr<platform::SoundChannel> AssetLibrary::playSound(std::string_view name,
                                                                platform::Playback playback) const {
    const SoundPtr sound = getSound(name);
    // A missing sound gives a null channel, so a caller that keeps the channel has to test it.
    return sound ? sound->play(playback) : nullptr;
}

XmlPtr AssetLibrary::getXml(std::string_view name) const {
    return m_stores.xmls.get(name);
}

AssetLibrary::Names AssetLibrary::getXmlNames(std::string_view prefix) const {
    return m_stores.xmls.names(prefix);
}

void AssetLibrary::addXml(const std::string& name, XmlPtr xml) {
    add(m_stores.xmls, name, std::move(xml));
}

void AssetLibrary::removeXml(std::string_view name) {
    remove(m_stores.xmls, name);
}

std::shared_ptr<JsonAsset> AssetLibrary::getObject(std::string_view name) const {
    return m_stores.objects.get(name);
}

AssetLibrary::Names AssetLibrary::getObjectNames(std::string_view prefix) const {
    return m_stores.objects.names(prefix);
}

void AssetLibrary::addObject(const std::string& name, std::shared_ptr<JsonAsset> object) {
    add(m_stores.objects, name, std::move(object));
}

void AssetLibrary::removeObject(std::string_view name) {
    remove(m_stores.objects, name);
}

std::shared_ptr<Bytes> AssetLibrary::getByteArray(std::string_view name) const {
    return m_stores.byteArrays.get(name);
}

AssetLibrary::Names AssetLibrary::getByteArrayNames(std::string_view prefix) const {
    return m_stores.byteArrays.names(prefix);
}

void AssetLibrary::addByteArray(const std::string& name, Bytes bytes) {
    // `add` takes a shared pointer for every kind, so the bytes are moved into a shared object
    // first.
    add(m_stores.byteArrays, name, std::make_shared<Bytes>(std::move(bytes)));
}

void AssetLibrary::removeByteArray(std::string_view name) {
    remove(m_stores.byteArrays, name);
}

void AssetLibrary::useTextureAtlases(const Owner* target) {
    // Taken out before it is put in, so a target is listed once and a single
    // `unLoadTextureAtlases` undoes any number of calls. The pointer is only compared, never
    // followed, but a target that leaves without that call keeps the atlases in use.
    std::erase(m_users, target);
    m_users.push_back(target);
}

bool AssetLibrary::unLoadTextureAtlases(const Owner* target) {
    std::erase(m_users, target);
    // Also reached by a target that was never listed: if the list is empty, the atlases are
    // unloaded and the answer is true.
    if (isInUse())
        return false;
    for (const auto& [_, atlas] : m_stores.atlases)
        atlas->unload();
    return true;
}

void AssetLibrary::reLoadTextureAtlases(const Callback<>& onReLoad) {
    if (m_stores.atlases.empty())
        return onReLoad();
    // Told once every page is whole on the GPU, a share a turn, so that no frame waits for one.
    const auto waiting = std::make_shared<std::ptrdiff_t>(std::ranges::distance(m_stores.atlases));
    // The counter holds the number of atlases before the first upload is asked for, so an early
    // arrival cannot end the wait. With two atlases it goes 2, 1, 0, and only the last calls back.
    // Each call has its own counter, kept alive by the callbacks that share it.
    for (const auto& [_, atlas] : m_stores.atlases)
        atlas->texture()->page().uploadAhead({this, [waiting, onReLoad] {
                                                  if (--*waiting == 0)
                                                      onReLoad();
                                              }});
}

// An atlas may have been made from a texture that is also in the store, so the action can meet the
// same page twice and has to bear that.
template <std::invocable<engine::TexturePage&> Action>
void AssetLibrary::forEachPage(const Action& action) {
    for (const auto& [_, texture] : m_stores.textures)
        std::invoke(action, texture->page());
    for (const auto& [_, atlas] : m_stores.atlases)
        std::invoke(action, atlas->texture()->page());
}

void AssetLibrary::dispose() {
    // Does not look at the list of users, unlike `unLoadTextureAtlases`, so atlases that are being
    // shown are unloaded too.
    forEachPage(&engine::TexturePage::unload);
}

void AssetLibrary::restoreTextures() {
    // Told once every page that the graphics context lost is whole on the GPU again, a share a turn.
    const auto waiting = std::make_shared<std::ptrdiff_t>(1);
    const auto onBack = [this, waiting] {
        if (--*waiting == 0)
            texturesRestored.emit();
    };
    // What `restore` returns is added to the counter, so it must match the number of times that
    // page will call `onBack`.
    forEachPage([&](engine::TexturePage& page) { *waiting += page.restore({this, onBack}); });
    // Gives up the 1 that the counter started with. With two pages to restore it goes from 3 to 2
    // here, and the pages bring it to 0; with none it goes from 1 to 0, and the signal is sent at
    // once.
    onBack();
}

void AssetLibrary::log(std::string_view message) const {
    // Callers format their message before this test, so a quiet library still pays for the text.
    if (verbose)
        platform::Diagnostics::trace(fmt::format("[AssetManager] {}", message));
}

} // namespace ruvid::ui
