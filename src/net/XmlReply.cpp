#include "net/XmlReply.hpp"

#include "ui/files/LoaderUtil.hpp"

#include <fmt/format.h>

namespace ruvid::net {

platform::RequestId XmlReply::load(platform::Request request, std::size_t largestFile,
                                   const Receiver& onDone) {
    const auto onLoaded = [largestFile, onDone](platform::Response& response, bool isTooLong) {
        if (!isTooLong) {
            onDone(XmlReply(std::move(response)));
            return;
        }
        XmlReply refused;
        refused.m_problem = fmt::format("Longer than {} bytes", largestFile);
        onDone(refused);
    };
    return ui::LoaderUtil::loadBounded(std::move(request), largestFile, onLoaded);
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
    m_bytes = std::move(response.body);
}

} // namespace ruvid::net
