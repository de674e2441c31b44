/*
 * Supplies the fallback ad network, in which no ad is ever loaded and each load is answered by
 * `failed`.
 */
#include "platform/services/InterstitialAds.hpp"

#include "platform/core/EventLoop.hpp"

namespace ruvid::platform {

namespace {

class AbsentAds final : public InterstitialAds, public Owner {
public:
    void initialize(const std::string&) override {}
    bool isLoaded() const override { return false; }
    // Posted rather than emitted here, so the report comes from the loop and not from inside
    // `load`.
    void load(const std::string&) override { EventLoop::instance().post({this, &AbsentAds::fail}); }
    void show() override {}

private:
    static constexpr int noAdToShow = 3;

    void fail() { failed.emit(adType, noAdToShow); }
};

} // namespace

InterstitialAds& InterstitialAds::instance() {
    return SingletonFactory::get<InterstitialAds, AbsentAds>();
}

} // namespace ruvid::platform
