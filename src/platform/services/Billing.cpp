/*
 * Supplies the fallback store behind `instance()`. Its requests do nothing and emit no signal,
 * neither success nor failure, so a caller must ask `isSupported` first instead of waiting for an
 * answer.
 */
#include "platform/services/Billing.hpp"

#include "platform/core/SingletonFactory.hpp"

namespace ruvid::platform {

namespace {

class AbsentBilling final : public Billing {
public:
    bool isSupported() const override { return false; }
    bool isServiceRunning() const override { return false; }
    void startService(const std::string&) override {}
    void loadInventory() override {}
    void purchase(const std::string&, const std::string&) override {}
    void consume(const Purchase&) override {}
};

} // namespace

Billing& Billing::instance() {
    return SingletonFactory::get<Billing, AbsentBilling>();
}

} // namespace ruvid::platform
