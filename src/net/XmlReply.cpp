/*
 * Loads an XML document and hands the receiver either its root or the text of the problem.
 */
#include "net/XmlReply.hpp"

#include "platform/network/Loader.hpp"

namespace ruvid::net {

platform::RequestId XmlReply::load(platform::Request request, std::size_t largestFile,
                                   const Receiver& onDone) {
    const auto onLoaded = [onDone](platform::Response& response) {
        if (!response.isTooLong) {
            onDone(XmlReply(std::move(response)));
            return;
        }
        // The load error stays None here, because an answer did come and was only too long.
        XmlReply refused;
        refused.m_problem = response.errorText;
        onDone(refused);
    };
    request.largestBody = largestFile;
    return platform::Loader::instance().load(std::move(request), onLoaded);
}

XmlReply::XmlReply(platform::Response response) : m_loadError(response.error) {
    if (!response.ok()) {
        m_problem = response.errorText;
        return;
    }
    if (const auto result = m_document.load_buffer(response.body.data(), response.body.size()))
        m_root = m_document.document_element();
    else
        m_problem = result.description();
    // Moved only after parsing, which read from this buffer; load_buffer works on its own copy, so
    // the nodes do not depend on it.
    m_bytes = std::move(response.body);
}

} // namespace ruvid::net
