/*
 * Loads the textures of the current field and looks them up by name. `load` gathers the files into
 * one group and stores it in the game world, where the lookups find it, so they may be used only
 * after its callback. A missing picture is reported and comes back null.
 */
#include "mine/scene/SceneArt.hpp"

#include "framework/log/Log.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "protocol/tables/MineRows.hpp"
#include "ui/resources/ResourceManager.hpp"
#include "ui/resources/ResourcePath.hpp"

namespace ruvid::mine::art {

namespace {

constexpr std::array castAtlases{"worker",   "moveWorker", "manager1",       "manager2",
                                 "manager3", "manager4",   "elevatorworker", "cloud"};

constexpr int oreKinds = 5;

const TextureResource& group() {
    return *GameWorldModelLocator::instance().resource;
}

void reportMissing(std::string_view name) {
    Log::fatal(nullptr, "createImage not found resource :  ", name);
}

} // namespace

void load(const std::vector<std::string>& backdrops, const Callback<>& onLoaded) {
    const std::string name = "scene" + LoginModelLocator::instance().lastFieldID;
    auto files = ResourcePath::getTextureDictionary(name);
    for (const char* atlas : castAtlases)
        std::ranges::copy(ResourcePath::getTextureDictionary(atlas), std::back_inserter(files));
    std::ranges::transform(backdrops, std::back_inserter(files), &ResourcePath::getFieldBg);

    // Captures the name and the callback by value, since it may run after `load` has returned.
    const auto onProgress = [name, onLoaded](double progress) {
        if (progress < 1)
            return;
        auto& world = GameWorldModelLocator::instance();
        // The group has to be in place before the callback, which may ask for pictures straight
        // away.
        world.resource = ResourceManager::getTextureResource(name);
        world.resource->requireComplete();
        world.resource->useTextureAtlases(onLoaded.owner());
        onLoaded();
    };
    ResourceManager::loadResource(name, onProgress, files);
}

TexturePtr scene(std::string_view name) {
    TexturePtr texture = group().getTexture(name);
    if (!texture)
        reportMissing(name);
    return texture;
}

TexturePtr scene(std::string_view name, int number) {
    return scene(fmt::format("{}{}", name, number));
}

TexturePtr ore(std::string_view name) {
    const auto* mine = GameWorldModelLocator::instance().mineCfgData;
    // No mine, or a kind outside 1 to 5, falls back to 1: for "stone", kind 3 gives "stone3" and
    // kind 7 gives "stone1".
    const int kind = mine ? mine->mineralType() : 1;
    return scene(name, kind >= 1 && kind <= oreKinds ? kind : 1);
}

std::vector<TexturePtr> frames(std::string_view prefix) {
    std::vector<TexturePtr> textures = group().getTextures(prefix);
    // An empty list is returned as it is, after the report.
    if (textures.empty())
        reportMissing(prefix);
    return textures;
}

} // namespace ruvid::mine::art
