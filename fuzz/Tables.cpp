// The game tables' file: compressed, then the library of every table in the wire format. The input is read as
// the file, and also as the library that the file holds, which a change of a byte in a compressed file seldom
// reaches. A library that is installed is also indexed, as the first lookup does.

#include "TimeBudget.hpp"
#include "config/tables/MetadataManager.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "protocol/codec/Codec.hpp"
#include "protocol/codec/FormatError.hpp"

#include <functional>

namespace {

/// The shipped tables take at most 6.5 ms in the fuzz build and 4.2 ms in the tests'.
constexpr std::chrono::milliseconds budget{50};

void install(const std::function<void(ruvid::config::MetadataManager&)>& read) {
    try {
        read(ruvid::config::MetadataManager::instance());
        (void)ruvid::config::RuvidMetadataManager::instance().getContinent(1);
    } catch (const ruvid::protocol::FormatError&) {
    }
    ruvid::SingletonFactory::clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ruvid::fuzz::TimeBudget held(budget);
    const ruvid::ByteView input(data, size);
    install([&](ruvid::config::MetadataManager& tables) { tables.load(input); });
    install([&](ruvid::config::MetadataManager& tables) {
        tables.install(ruvid::protocol::decode<ruvid::protocol::PsCfgMetadataLibrary>(input));
    });
    return 0;
}
