// A game server's reply, as the channel takes it: cut into frames that each begin with their length, each
// frame a message id of the shipped mapping and the message, which is also written in the text form of the
// log.

#include "TimeBudget.hpp"
#include "net/channel/IoBuffer.hpp"
#include "net/channel/XmlMessageMapping.hpp"
#include "protocol/Message.hpp"
#include "protocol/codec/BigEndian.hpp"
#include "protocol/codec/FormatError.hpp"

#include <pugixml.hpp>

#include <cstdlib>

namespace {

/// The corpus's replies take at most 2.2 ms in the fuzz build and 1.9 ms in the tests', the archive's.
constexpr std::chrono::milliseconds budget{20};

const ruvid::net::XmlMessageMapping& shippedMapping() {
    static const ruvid::net::XmlMessageMapping mapping = [] {
        pugi::xml_document document;
        if (!document.load_file(RUVID_SOURCE_DIR "/assets/config/message_mapping.xml"))
            std::abort();
        ruvid::net::XmlMessageMapping read;
        read.config(document.document_element());
        return read;
    }();
    return mapping;
}

void readFrame(ruvid::ByteView frame) {
    if (frame.size() < sizeof(std::uint16_t))
        return;
    if (const auto type =
            shippedMapping().getMessageClass(ruvid::protocol::readBigEndian<std::uint16_t>(frame)))
        (void)describe(type->decode(frame.subspan(sizeof(std::uint16_t))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The mapping is read once, and not on the first input's time.
    (void)shippedMapping();
    const ruvid::fuzz::TimeBudget held(budget);
    constexpr std::size_t lengthSize = sizeof(std::uint32_t);
    try {
        auto reply = ruvid::net::IoBuffer::warp(ruvid::Bytes(data, data + size));
        for (const ruvid::ByteView frame : reply.takeWholeFrames(lengthSize))
            readFrame(frame);
    } catch (const ruvid::protocol::FormatError&) {
    }
    return 0;
}
