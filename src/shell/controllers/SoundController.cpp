/*
 * Walks the two lists of `SoundType` and registers each name, so a sound is added there and not
 * here. The name serves both as the key and to find the file's path.
 */
#include "shell/controllers/SoundController.hpp"

#include "config/constants/SoundType.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/sound/SoundManager.hpp"

namespace ruvid::shell {

namespace {

void registSound(std::string_view name, bool isMusic) {
    SoundManager::instance().addExternalSound(ResourcePath::getSoundPath(name), name, isMusic);
}

} // namespace

void SoundController::initController() {
    for (const std::string_view music : SoundType::allMusic)
        registSound(music, /*isMusic=*/true);
    for (const std::string_view effect : SoundType::allEffects)
        registSound(effect, /*isMusic=*/false);
}

} // namespace ruvid::shell
