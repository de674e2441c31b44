/*
 * Describes the analytics records to the reflection layer, so that other code can walk their
 * fields by name and test their kind at run time. The parent given to each class is what lets a
 * handler of base records accept the derived ones.
 */
#include "sdk/glog/LogRecords.hpp"

#include "support/type/ClassDescriptor.hpp"
#include "support/util/ObjectUtils.hpp"

namespace ruvid::sdk {

using support::Class;
using support::ClassDescriptor;

namespace {

// The names given here become the query parameters that OstrelServerHandler sends, so renaming one
// changes the request. A new member of the record needs a line here to be among the described
// fields.
void describeBase(ClassDescriptor& record) {
    record.addField("eventType", &BaseLog::eventType);
    record.addField("id", &BaseLog::id);
    record.addField("localTimeMillis", &BaseLog::localTimeMillis);
    record.addField("utcTimeMillis", &BaseLog::utcTimeMillis);
    record.addField("userId", &BaseLog::userId);
    record.addField("username", &BaseLog::username);
    record.addField("zoneId", &BaseLog::zoneId);
    record.addField("characterId", &BaseLog::characterId);
    record.addField("nickname", &BaseLog::nickname);
}

// Holds only what a charge request adds, as the base fields are described with the parent class.
void describeChargeRequest(ClassDescriptor& record) {
    record.addField("orderId", &ChargeRequestLog::orderId);
    record.addField("providerId", &ChargeRequestLog::providerId);
    record.addField("providerOrderId", &ChargeRequestLog::providerOrderId);
    record.addField("providerProductId", &ChargeRequestLog::providerProductId);
    record.addField("currencyType", &ChargeRequestLog::currencyType);
    record.addField("currencyNumber", &ChargeRequestLog::currencyNumber);
    record.addField("virtualCurrencyAmount", &ChargeRequestLog::virtualCurrencyAmount);
}

} // namespace

const Class BaseLog::type{"sdk.glog::BaseLog", &Object::type, describeBase};
// Signing in and out add no fields to the base, so they pass no describing function; the event
// type tells the two apart.
const Class SignInLog::type{"sdk.glog::SignInLog", &BaseLog::type};
const Class SignOutLog::type{"sdk.glog::SignOutLog", &BaseLog::type};
const Class ChargeRequestLog::type{"sdk.glog::ChargeRequestLog", &BaseLog::type, describeChargeRequest};

std::string BaseLog::toString() const {
    return support::ObjectUtils::toString(this);
}

} // namespace ruvid::sdk
