// The description of a texture's regions, as a packet brings it: a "TextureAtlas" element, alone or in a
// sheet, with a "SubTexture" for each region, read as a packet reads its description. Its regions are listed
// in the order of a clip's frames.

#include "TimeBudget.hpp"
#include "engine/render/TextureAtlas.hpp"
#include "ui/packets/TexturePacket.hpp"

#include <pugixml.hpp>

namespace {

/// The corpus's descriptions take at most 0.52 ms in the fuzz build and 0.49 ms in the tests'. One of the
/// most bytes and regions that the game takes, in the shipped rows or in the shortest, takes 22 to 54 ms in
/// either.
constexpr std::chrono::milliseconds budget{150};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ruvid::fuzz::TimeBudget held(budget);
    ruvid::ui::XmlPtr document;
    try {
        document = ruvid::ui::TexturePacket::readDescription({data, size});
    } catch (const ruvid::ui::PacketError&) {
        return 0;
    }
    const pugi::xml_node root = document->document_element();
    static const ruvid::TexturePtr page = ruvid::Texture::fromBitmap(ruvid::Bitmap(64, 64));
    const ruvid::TextureAtlas atlas(
        page, root.name() == std::string_view("TextureAtlas") ? root : root.child("TextureAtlas"));
    for (const ruvid::TexturePtr& region : atlas.getTextures())
        (void)region->content();
    return 0;
}
