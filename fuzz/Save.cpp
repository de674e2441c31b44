// The save file, read as the start reads it: the wallet first, which reads every key-value store and the
// game's tables and holds their records to the rule of what can be played; then the other models that keep a
// store, but for the sounds' switches. Once the shipped game tables are installed the mines are judged again,
// and the shown one is made live, as the first view of a mine does.

#include "ScratchFolder.hpp"
#include "ShippedTables.hpp"
#include "TimeBudget.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/save/SQLlite.hpp"
#include "model/shop/AdModelLocator.hpp"
#include "model/world/WorldModelLocator.hpp"
#include "platform/core/StartError.hpp"
#include "platform/files/Directories.hpp"
#include "platform/storage/SaveFile.hpp"
#include "ui/chat/ChatModelLocator.hpp"
#include "ui/tips/AlertModelLocator.hpp"

namespace {

/// The corpus's saves take at most 5.9 ms in the fuzz build and 8.3 ms in the tests', with the kept
/// crash's.
constexpr std::chrono::milliseconds budget{50};

void start() {
    using namespace ruvid::model;
    LoginModelLocator::instance();
    GameWorldModelLocator::instance();
    WorldModelLocator::instance();
    AdModelLocator::instance();
    ruvid::ui::ChatModelLocator::instance();
    ruvid::ui::AlertModelLocator::instance();

    ruvid::fuzz::installShippedTables();
    SQLlite::instance().checkMines();
    GameWorldModelLocator& world = GameWorldModelLocator::instance();
    world.loadPlayerData();
    world.initData();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The tables are decoded once, and not on the first input's time.
    static const bool tablesDecoded = [] {
        ruvid::fuzz::installShippedTables();
        ruvid::SingletonFactory::clear();
        return true;
    }();
    (void)tablesDecoded;
    static const ruvid::fuzz::ScratchFolder storage("save");
    storage.hold(ruvid::platform::SaveFile::fileName, data, size);
    ruvid::platform::Directories::instance().storage = storage.path();
    const ruvid::fuzz::TimeBudget held(budget);
    try {
        start();
    } catch (const ruvid::platform::StartError&) {
    }
    ruvid::SingletonFactory::clear();
    return 0;
}
