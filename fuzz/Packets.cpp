// A packet of a picture and its description, as the hot update may bring one for any texture, picture or
// bitmap font: its regions are cut, and a few characters of each of its fonts are drawn, which decodes the
// font's page. The picture of the regions is decoded only on its way to the GPU, as the Pictures target does.

#include "TimeBudget.hpp"
#include "engine/text/BitmapFonts.hpp"
#include "ui/packets/TexturePacket.hpp"

#include <pugixml.hpp>

#include <array>

namespace {

/// The slowest shipped packet, the Traditional Chinese bitmap font's, takes 263 ms in the fuzz build and
/// 74 ms in the tests'; the textures' take at most 7 ms. Its picture with a description of the most bytes,
/// regions or characters that the game takes, in the shipped rows or in the shortest, takes 106 to 241 ms in
/// the fuzz build.
constexpr std::chrono::milliseconds budget{1500};

void drawSomeCharacters(const pugi::xml_node& description) {
    for (const pugi::xpath_node& info : description.select_nodes("//Font/info")) {
        const auto* font = ruvid::engine::BitmapFonts::instance().find(info.node().attribute("face").value());
        if (!font)
            continue;
        for (const char32_t character : std::array{U'A', U'0', U'\u4E00'}) {
            (void)font->kerning(U'A', character);
            if (font->find(character))
                (void)font->rasterize(character, 20, 0.5);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ruvid::fuzz::TimeBudget held(budget);
    const auto packet = std::make_shared<ruvid::ui::TexturePacket>(/*autoDisposeRawData=*/false);
    try {
        packet->unpack(ruvid::Bytes(data, data + size));
        if (const auto& atlas = packet->textureAtlas())
            for (const ruvid::TexturePtr& region : atlas->getTextures())
                (void)region->content();
        drawSomeCharacters(packet->configXML()->document_element());
    } catch (const std::runtime_error&) {
    }
    ruvid::SingletonFactory::clear();
    return 0;
}
