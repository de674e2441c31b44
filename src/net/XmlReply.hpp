#pragma once

#include "platform/network/Request.hpp"

#include <pugixml.hpp>

namespace ruvid::net {

/// The document in the answer to a load, or the reason why there is none.
class XmlReply {
public:
    explicit XmlReply(const platform::Response& response) {
        if (!response.ok())
            m_problem = response.errorText;
        else if (const auto result = m_document.load_buffer(response.body.data(), response.body.size()))
            m_root = m_document.document_element();
        else
            m_problem = result.description();
    }

    explicit operator bool() const { return !m_root.empty(); }

    [[nodiscard]] pugi::xml_node root() const { return m_root; }
    [[nodiscard]] const std::string& problem() const { return m_problem; }

private:
    pugi::xml_document m_document;
    pugi::xml_node m_root;
    std::string m_problem;
};

} // namespace ruvid::net
