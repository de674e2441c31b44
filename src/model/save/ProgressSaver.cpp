#include "model/save/ProgressSaver.hpp"

#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/save/SQLlite.hpp"
#include "platform/storage/SaveFile.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"

#include <utility>

namespace ruvid::model {

using platform::SaveFile;

void ProgressSaver::onCreate() {
    // Reads and checks the game's tables, before anything can be written beside them.
    SQLlite::instance();

    SaveFile& file = SaveFile::instance();
    file.collecting.connect({this, &ProgressSaver::collect});
    file.committed.connect({this, &ProgressSaver::onSaved});
    file.commitFailed.connect({this, &ProgressSaver::warnPlayer});
}

void ProgressSaver::saveSoon() {
    instance();
    SaveFile::instance().requestCommit();
}

bool ProgressSaver::saveNow() {
    instance();
    return SaveFile::instance().commit();
}

void ProgressSaver::collect() {
    GameWorldModelLocator& world = GameWorldModelLocator::instance();
    world.updateShownRecord();
    world.saveContinentDB();
    world.savePlayerData();
    SystemManager::saveModel(LoginModelLocator::instance());
}

void ProgressSaver::warnPlayer() {
    // A full disk fails every save, and the player needs to hear of it only once. Before the texts have
    // loaded, that is left to the next failure.
    const std::string warning = LocaleManager::getString("system.saveFailed.@text");
    if (!warning.empty() && !std::exchange(m_playerWarned, true))
        TipManager::alert(warning, {.hasRefuse = false});
}

} // namespace ruvid::model
