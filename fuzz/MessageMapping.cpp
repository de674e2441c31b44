// The mapping of message ids to messages, which the hot update may replace. Every line that it adds is
// looked up both ways, as the channel does for a reply and for a request.

#include "TimeBudget.hpp"
#include "net/channel/XmlMessageMapping.hpp"
#include "ui/files/Xml.hpp"

#include <pugixml.hpp>

#include <cstdlib>

namespace {

/// The shipped mappings take at most 0.75 ms in the fuzz build and 1.0 ms in the tests'. One of the most
/// bytes that the game takes, in the shipped lines under other ids, takes 30 to 45 ms in either; in lines
/// that each name a type unknown to the game, and are logged, 83 to 107 ms.
constexpr std::chrono::milliseconds budget{300};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The load of a longer one ends unread.
    if (size > ruvid::net::XmlMessageMapping::largestFile)
        return 0;
    const ruvid::fuzz::TimeBudget held(budget);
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
