#pragma once

#include "platform/core/SingletonFactory.hpp"

namespace ruvid::platform {

/// While it exists, SIGTERM, SIGINT and SIGHUP ask the device for an orderly exit at the loop's next turn.
class ExitSignals : public Singleton<ExitSignals> {
public:
    ExitSignals();
    ~ExitSignals() override;

private:
    void onCreate() override;
};

} // namespace ruvid::platform
