#pragma once

#include "platform/network/Request.hpp"

#include <pugixml.hpp>

namespace ruvid::net {

/// The document in the answer to a load, or the reason why there is none.
class XmlReply {
public:
    using Receiver = Callback<void(const XmlReply&)>;

    /// Loads the document of `request`. One longer than `largestFile` bytes is refused as one that is not
    /// well-formed is, and its load ends as soon as it passes them, so that it never holds more: the work of
    /// reading a document grows with its length, and it is done on the game's thread.
    static platform::RequestId load(platform::Request request, std::size_t largestFile,
                                    const Receiver& onDone);

    explicit XmlReply(platform::Response response);

    explicit operator bool() const { return !m_root.empty(); }

    [[nodiscard]] pugi::xml_node root() const { return m_root; }
    [[nodiscard]] const std::string& problem() const { return m_problem; }

    /// Why no answer came; none where one did, be it a document or not.
    [[nodiscard]] platform::LoadError loadError() const { return m_loadError; }

    /// The answer as it came.
    [[nodiscard]] ByteView bytes() const { return m_bytes; }

private:
    XmlReply() = default;

    pugi::xml_document m_document;
    pugi::xml_node m_root;
    std::string m_problem;
    platform::LoadError m_loadError = platform::LoadError::None;
    Bytes m_bytes;
};

} // namespace ruvid::net
