// The mapping of message ids to messages, which the hot update may replace. Every line that it adds is
// looked up both ways, as the channel does for a reply and for a request.

#include "net/channel/XmlMessageMapping.hpp"
#include "ui/files/Xml.hpp"

#include <pugixml.hpp>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ruvid::ui::XmlPtr document = ruvid::ui::parseXml({data, size});
    if (!document)
        return 0;
    ruvid::net::XmlMessageMapping mapping;
    mapping.config(document->document_element());
    for (const pugi::xml_node& line : document->document_element().children("message"))
        if (const auto type = mapping.getMessageClass(line.attribute("id").as_int()))
            if (!mapping.getMessageOpCode(*type))
                std::abort();
    return 0;
}
