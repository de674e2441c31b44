/*
 * Builds a record for each event, fills in the user and the times it lacks, and passes it to the
 * handlers in turn. Handlers share no method to override: the agent looks through their described
 * methods for one that takes the record's class.
 */
#include "sdk/glog/SimpleGlogAgent.hpp"

#include "platform/core/Clock.hpp"
#include "sdk/glog/LogRecords.hpp"
#include "sdk/glog/Readyable.hpp"
#include "support/logging/LoggerFactory.hpp"
#include "support/type/ClassUtils.hpp"
#include "support/util/DateUtils.hpp"

#include <algorithm>
#include <cmath>

namespace ruvid::sdk {

namespace {

// A handler that does not implement Readyable counts as ready. A record that meets an unready
// handler is dropped for it, not kept for later.
void deliver(const BaseLog& record, support::Object& handler) {
    if (const auto* readyable = dynamic_cast<const Readyable*>(&handler); readyable && !readyable->isReady())
        return;

    const auto takesRecord = [&](const support::Class* parameter) {
        // Accepts base classes too: a SignInLog reaches a method that takes a BaseLog, but not one
        // that takes a ChargeRequestLog.
        return record.getClass().isA(*parameter);
    };
    const auto descriptor = support::ClassUtils::getClassDescriptorByInstance(handler);
    for (const support::Method& method : descriptor.methods())
        if (std::ranges::any_of(method.parameterTypes, takesRecord))
            method.invoke(handler, record);
}

} // namespace

void SimpleGlogAgent::initialize(std::optional<std::int64_t> userId) {
    // Calling this without an id clears the earlier one, so later records carry no user unless
    // they set their own.
    m_userId = userId ? std::optional(std::to_string(*userId)) : std::nullopt;
}

void SimpleGlogAgent::onSignIn() const {
    dispatch(SignInLog());
}

void SimpleGlogAgent::onSignOut() const {
    dispatch(SignOutLog());
}

void SimpleGlogAgent::onChargeRequest(std::string orderId, std::string productId, std::string currencyType,
                                      double currencyNumber, double virtualCurrencyAmount,
                                      std::string paymentType) const {
    ChargeRequestLog record;
    record.orderId = std::move(orderId);
    // Replaces the record's default provider, even when the payment type is empty.
    record.providerId = std::move(paymentType);
    record.providerProductId = std::move(productId);
    record.currencyType = std::move(currencyType);
    record.currencyNumber = currencyNumber;
    record.virtualCurrencyAmount = virtualCurrencyAmount;
    dispatch(std::move(record));
}

// Takes a reference, not a BaseLog by value, so the record keeps its derived class and fields for
// the handlers.
void SimpleGlogAgent::dispatch(BaseLog&& record) const {
    if (!record.userId)
        record.userId = m_userId;
    // NaN marks an unset number and is unequal even to itself, so a comparison with `unset` would
    // not find it.
    if (std::isnan(record.utcTimeMillis))
        record.utcTimeMillis = support::DateUtils::currentUTCTimeMillis();
    if (std::isnan(record.localTimeMillis))
        record.localTimeMillis =
            static_cast<double>(platform::Clock::instance().wall().time_since_epoch().count());

    support::LoggerFactory::getLogger("glog::SimpleGlogAgent").debug("dispatch log {}", record);
    for (const auto& handler : m_handlers)
        deliver(record, *handler);
}

} // namespace ruvid::sdk
