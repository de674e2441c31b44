// The game server's own configuration, in the reply to the login's first load, read over the start-up file's
// values; and the start-up file itself, which comes with the media.

#include "config/GameConfig.hpp"

#include "TimeBudget.hpp"

#include <pugixml.hpp>

namespace {

/// The corpus's configuration that turns the log on, the slowest, takes 19 ms in the fuzz build and 13 ms in
/// the tests'. One of the most bytes that the game takes takes at most 22 ms in the fuzz build.
constexpr std::chrono::milliseconds budget{100};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A longer one is refused unread, from the start-up's file or from a server.
    if (size > ruvid::config::GameConfig::largestFile)
        return 0;
    const ruvid::fuzz::TimeBudget held(budget);
    pugi::xml_document document;
    if (!document.load_buffer(data, size))
        return 0;
    auto& config = ruvid::config::GameConfig::instance();
    config.fromXML(document.child("config"));
    config.parseServiceConfig(document.document_element());
    ruvid::SingletonFactory::clear();
    return 0;
}
