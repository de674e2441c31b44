/*
 * Carries the start from the first log line to Game::start through a chain of callbacks.
 * SystemManager calls start, which reads the configuration and sets two loads going: the language
 * file, which leads on to the stage and the boot view, and the game tables, which lead to the
 * check of the save and the reply handlers. The two branches meet in onLoadingComplete, which
 * starts the game only when both are done. errorHandler stands apart from the chain and is
 * registered before it begins.
 */
#include "shell/Startup.hpp"

#include "config/ApplicationManager.hpp"
#include "config/GameConfig.hpp"
#include "config/constants/SDKType.hpp"
#include "framework/log/Log.hpp"
#include "framework/system/SystemManager.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/save/SQLlite.hpp"
#include "net/channel/Services.hpp"
#include "net/servers/ServiceManager.hpp"
#include "net/update/VersionManager.hpp"
#include "platform/core/StartError.hpp"
#include "platform/files/Directories.hpp"
#include "sdk/SDKManager.hpp"
#include "shell/Game.hpp"
#include "shell/accounts/AccountReports.hpp"
#include "shell/boot/Loading.hpp"
#include "shell/boot/LoadingScreen.hpp"
#include "shell/handlers/ReplyHandlers.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/resources/EmbedResource.hpp"
#include "ui/resources/ResourceManager.hpp"
#include "ui/style/FontManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace ruvid::shell {

using config::GameConfig;

namespace {

// Both sizes have the same 2:3 shape, the design being exactly twice the smallest device: 640 /
// 320 = 960 / 480 = 2.
constexpr Size designSize{640, 960};
constexpr Size smallestDevice{320, 480};

void loadGameConfig() {
    const auto file = platform::Directories::instance().application / "media/gameConfig.xml";
    // The length is checked before the parser reads the file into memory. If the size can't be
    // found, file_size returns the largest possible number, which would pass for too long; the
    // test of the error code lets such a file through to load_file, whose own message then says
    // what is wrong.
    if (std::error_code unknown;
        std::filesystem::file_size(file, unknown) > GameConfig::largestFile && !unknown)
        throw platform::StartError(file, fmt::format("Longer than {} bytes", GameConfig::largestFile));
    pugi::xml_document document;
    if (const auto result = document.load_file(file.c_str()); !result)
        throw platform::StartError(file, result.description());
    const pugi::xml_node root = document.child("config");
    if (!root)
        throw platform::StartError(file, "not a start-up configuration");

    // The settings go in first, as much of what follows in start, from followLifeCycle on, depends
    // on them.
    GameConfig::instance().fromXML(root);
    ResourcePath::initialize(root);
}

/// Only our own desktop build plays on at full speed in the background.
bool playsInBackground() {
    const auto& config = GameConfig::instance();
    return SystemManager::isPC() && config.loginSdk == SDKType::PLATFORM_PUBLIC && config.platform == 0;
}

void quitAfterError() {
    Log::log(nullptr, "退出");
    SystemManager::exit();
}

} // namespace

void Startup::onCreate() {
    Log::log(this, "app startup");
    // The handler is registered before SystemManager is given start, so errors in the later steps
    // find it in place.
    Log::initialize(/*traceLog=*/false, {this, &Startup::errorHandler});
    SystemManager::initialize({this, &Startup::start});

    // Reads the whole save, so that a damaged one ends the start before anything is written to it.
    LoginModelLocator::instance();
}

void Startup::start() {
    Log::log(this, "load gameConfig");
    loadGameConfig();
    Log::log(this, "load gameConfig complete");

    followLifeCycle();
    config::ApplicationManager::instance().loadAppData();
    FontManager::initialize();
    // This load and the next run side by side and may end in either order. setupStage needs only
    // the texts, so the boot view needn't wait for the tables.
    net::ServiceManager::loadLangFile({this, &Startup::setupStage});
    net::Services::instance().loadDatas({this, &Startup::onTablesInstalled});
}

void Startup::onTablesInstalled(net::MessageHandlerConfig& handlers) {
    // The save's mines can be held against the tables only now, and before the channel opens, so before any
    // reply can change them. Whatever asked for a save meanwhile is written once they pass.
    model::SQLlite::instance().checkMines();
    registerReplyHandlers(handlers);
}

void Startup::followLifeCycle() {
    // Giving the background the normal frame rate is what keeps the game at full speed there.
    // Other builds keep the rate that SystemManager has set.
    if (playsInBackground())
        SystemManager::setDeactivateFrameRate(platform::EventLoop::instance().frameRate());

    // A graphics context that is lost meanwhile needs no care: the window makes another, and textures come
    // back as they are drawn.
    SystemManager::registDiviceState({this, [this] { Log::log(this, "onGameDeactivate"); }},
                                     &SystemManager::exit,
                                     {this, [this] { Log::log(this, "onGameActive"); }});
}

void Startup::setupStage() {
    Log::log(this, "setup stage");
    StageManager::prepare(designSize.width, designSize.height, smallestDevice.width, smallestDevice.height);
    // Game becomes the root of the stage here, but it stays idle until onLoadingComplete calls its
    // start.
    StageManager::startup<Game>({this, &Startup::onApplicationStageInit});
}

void Startup::onApplicationStageInit() {
    Log::log(this, "setup stage complete");
    sdk::SDKManager::onCreate();

    const auto loading = make<Loading>();
    StageManager::setLoading(loading);
    StageManager::naviteRoot().addChild(loading);
    loading->start({this, &Startup::onLoadingComplete}, &sdk::SDKManager::startUp);
}

// Called when the boot view is done and, if the tables were not ready by then, once more by their
// signal. If the tables finish first, the first call goes straight through; if the boot view does,
// that call only connects and returns, and the second starts the game.
void Startup::onLoadingComplete() {
    if (auto& services = net::Services::instance(); !services.isReady()) {
        services.ready.connect({this, &Startup::onLoadingComplete});
        return;
    }

    Log::log(this, "start game");
    ResourcePath::setSubstituteMap(net::VersionManager::instance().substituteMap());
    // Game::start shows the loading screen at once, so its logo has to be among the textures
    // before the call below.
    ResourceManager::addTexture(LoadingScreen::logoName,
                                ui::EmbedResource::getTexture(LoadingScreen::logoName));
    // The cast relies on setupStage having made the root with startup<Game>; another root type
    // there has to be changed here as well.
    static_cast<Game&>(*StageManager::gpuRoot()).start();
}

// The alert and the report have separate switches, so an error may be reported without the player
// seeing it. Nothing here ends the game by itself: it quits when the player accepts the alert.
void Startup::errorHandler() const {
    WindowManager::setLoadingState(false);
    ScreenManager::setLoadingState(false);

    if (net::ServiceManager::checkAppFuncOpen("openErrorAlert"))
        TipManager::alert(LocaleManager::getString("system.errorExit.@text"),
                          {.accept = {.callBack = &quitAfterError}});
    if (net::ServiceModelLocator::instance().reportErrorLog)
        AccountReports::reportErrorLog();
}

} // namespace ruvid::shell
