#pragma once

#include "sdk/glog/LogRecords.hpp"
#include "sdk/glog/Readyable.hpp"

namespace ruvid::sdk {

class AndTalkingDataExtension;

/// Forwards sign-ins and charge requests to the TalkingData service. It is ready if the extension started.
class TalkingDataPostHandler : public support::Described<TalkingDataPostHandler>, public Readyable {
public:
    static const support::Class type;

    TalkingDataPostHandler(const std::string& appKey, const std::string& channel);

    [[nodiscard]] bool isReady() const override { return m_extension != nullptr; }

    void onSignInLog(const SignInLog& payload);
    void onChargeRequestLog(const ChargeRequestLog& payload);

private:
    AndTalkingDataExtension* m_extension = nullptr;
};

} // namespace ruvid::sdk
