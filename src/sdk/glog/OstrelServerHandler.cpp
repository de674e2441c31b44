/*
 * Turns a record into query parameters through its described fields and sends them in one GET
 * request, with no code for any particular kind of record.
 */
#include "sdk/glog/OstrelServerHandler.hpp"

#include "support/type/ClassUtils.hpp"

namespace ruvid::sdk {

namespace {

// SimpleGlogAgent finds handler methods through this description, so without it no record would
// arrive here.
void describe(support::ClassDescriptor& handler) {
    handler.addMethod("onBaseLog", &OstrelServerHandler::onBaseLog);
}

} // namespace

const support::Class OstrelServerHandler::type{"sdk.glog::OstrelServerHandler", &Object::type, describe};

void OstrelServerHandler::onBaseLog(const BaseLog& payload) {
    support::LinkedMultiValueMap query;
    const auto descriptor = support::ClassUtils::getClassDescriptorByInstance(payload);
    // A field without a text is sent as an empty parameter rather than left out.
    for (const support::Field& field : descriptor.fields())
        query.add(field.name, support::toText(field.getValue(payload)).value_or(""));
    m_rest.getForObject(m_url, query);
}

} // namespace ruvid::sdk
