#pragma once

#include "platform/core/SingletonFactory.hpp"

namespace ruvid::net {
class MessageHandlerConfig;
}

namespace ruvid::shell {

/// Brings the game up, each step from the completion of the one before: the log and the device, the start-up
/// file, the texts, the stage, the boot view with its server list and update, and at last the `Game`.
/// The game tables load beside these, and the last step waits for them.
///
/// It also answers uncaught errors, for the whole run.
class Startup : public Singleton<Startup> {
private:
    void onCreate() override;
    void start();
    void onTablesInstalled(net::MessageHandlerConfig& handlers);
    void followLifeCycle();
    void setupStage();
    void onApplicationStageInit();
    void onLoadingComplete();
    void errorHandler() const;
};

} // namespace ruvid::shell
