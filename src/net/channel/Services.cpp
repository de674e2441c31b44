/*
 * Starts the game's channel, then carries messages both ways. Loading is a chain of callbacks: the
 * mapping, the tables, the registration of handlers, and last the ready signal. After that,
 * sendProtobuf puts a 16-bit id before the encoded message, and onPacket reads that id back to
 * find the type and its handler. Both directions look ids up in m_mapping.
 */
#include "net/channel/Services.hpp"

#include "config/GameConfig.hpp"
#include "config/tables/MetadataManager.hpp"
#include "framework/log/Log.hpp"
#include "net/XmlReply.hpp"
#include "net/channel/HttpNetEngine.hpp"
#include "platform/core/StartError.hpp"
#include "platform/network/Loader.hpp"
#include "protocol/codec/BigEndian.hpp"
#include "ui/resources/ResourcePath.hpp"

namespace ruvid::net {

using platform::Loader;
using platform::Response;

namespace {

using OpCode = std::uint16_t;

// A failed load and a library that raises FormatError both become a StartError that carries the
// address.
void installLibrary(const std::string& address, const Response& response) {
    if (!response.ok())
        throw platform::StartError(address, response.errorText);
    try {
        config::MetadataManager::instance().load(response.body);
    } catch (const protocol::FormatError& error) {
        throw platform::StartError(address, error.what());
    }
}

} // namespace

void Services::loadDatas(HandlerRegistration registerHandlers) {
    m_registerHandlers = std::move(registerHandlers);
    XmlReply::load({.url = ResourcePath::getLocalConfigTabXMLPath()}, XmlMessageMapping::largestFile,
                   {this, &Services::onMappingLoaded});
}

void Services::onMappingLoaded(const XmlReply& mapping) {
    // An unreadable mapping does not stop the start: the tables still load, and messages whose ids
    // are unknown are logged and dropped.
    if (mapping)
        m_mapping.config(mapping.root());
    else
        Log::fatal(this, "The message mapping cannot be read: ", mapping.problem());
    loadMessageDatas();
}

void Services::loadMessageDatas() {
    if (config::MetadataManager::instance().isLoaded()) {
        registScHandlers();
        return;
    }

    const std::string address = ResourcePath::getLocalConfigTabPath();
    const auto onLoaded = [this, address](const Response& response) {
        // This throws on failure, so the handlers are registered only once the tables are in
        // place.
        installLibrary(address, response);
        registScHandlers();
    };
    Loader::instance().load({.url = address, .largestBody = config::MetadataManager::largestFile},
                            {this, onLoaded});
}

void Services::registScHandlers() {
    m_registerHandlers(m_handlers);

    HttpNetEngine& channel = HttpNetEngine::instance();
    channel.setServiceUrl(config::GameConfig::instance().httpServiceUrl);
    channel.onPacket.connect({this, &Services::onPacket});

    // Set before the signal, so that a listener that asks isReady is told true; the handlers and
    // the address are in place by then too.
    m_ready = true;
    ready.emit();
}

void Services::sendProtobuf(const protocol::Message& message, ReplyCalls reply) {
    const protocol::MessageClass type(message);
    const std::optional<int> opCode = m_mapping.getMessageOpCode(type);
    if (!opCode) {
        Log::error(this, "Not Found Mapping messageClass:", type.fullName());
        // No reply can come, so the sender is released here, without a call of opens.
        reply.answered();
        return;
    }

    Bytes frame;
    // Id 258 goes out as 01 02. The frame's length is not added here but by the engine's write.
    protocol::appendBigEndian(frame, static_cast<OpCode>(*opCode));
    std::ranges::copy(encodeMessage(message), std::back_inserter(frame));

    std::string text = describe(message);
    std::erase(text, '\n');
    Log::info(this, "[send][", *opCode, "]", text);
    HttpNetEngine::instance().write(frame, std::move(reply));
}

void Services::onPacket(ByteView frame) {
    // The read of the id needs two bytes. A frame of exactly two passes, and is decoded from empty
    // content.
    if (frame.size() < sizeof(OpCode)) {
        Log::error(this, "A frame of length ", frame.size(), " is too short for a message id.");
        return;
    }

    const int opCode = protocol::readBigEndian<OpCode>(frame);
    const auto type = m_mapping.getMessageClass(opCode);
    if (!type) {
        Log::error(this, "Not Found Mapping opCode:", opCode);
        return;
    }

    // Decoding comes before the lookup, so content that raises FormatError does so even without a
    // handler; HttpNetEngine::deliver catches it and drops the later frames of that reply.
    const protocol::Message message = type->decode(frame.subspan(sizeof(OpCode)));
    if (const auto entry = handlerMap().find(*type); entry != handlerMap().end())
        entry->second(message);
    else
        Log::info(this, "Not Found Handler messageClass:", type->toString());
}

} // namespace ruvid::net
