#include "framework/fixtures/LogRecorder.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/fixtures/SilentMp3.hpp"
#include "platform/graphics/ScreenPicture.hpp"
#include "protocol/codec/BigEndian.hpp"
#include "ui/files/LoaderUtil.hpp"
#include "ui/fixtures/ResourceTest.hpp"
#include "ui/packets/TexturePacket.hpp"
#include "ui/resources/AssetManager.hpp"
#include "ui/resources/JsonAsset.hpp"

#include <fmt/format.h>

namespace ruvid::test {
namespace {

using namespace testing;
using namespace ui;

/// A load of one file from outside, which a file exactly as long as `largest` passes and one byte more fails.
struct BoundedLoad {
    std::string name;
    std::size_t largest;

    /// An honest file of the load's kind, `size` bytes long.
    std::function<Bytes(std::size_t size)> file;

    /// Loads the file at `path`, and says once the load is over whether the game took it.
    std::function<void(const std::string& path, std::function<void(bool isTaken)>)> load;
};

/// A picture followed by noughts, which its readers pass over.
Bytes picture(std::size_t size) {
    Bytes file = Bitmap(8, 4, Pixel::of(0xFF0000)).encodePng();
    file.resize(size);
    return file;
}

/// A packet of the largest picture, a compressed texture, and a description padded with blanks to fill
/// `size`.
Bytes packet(std::size_t size) {
    const Bytes png = Bitmap(8, 4, Pixel::of(0xFF0000)).encodePng();
    Bytes data = toBytes("ATF\1");
    protocol::appendBigEndian(data, static_cast<std::uint32_t>(png.size()));
    data.insert(data.end(), png.begin(), png.end());
    data.resize(platform::ScreenPicture::largestFile);
    std::string description = R"(<TextureAtlas><SubTexture name="ore" width="8" height="4"/></TextureAtlas>)";
    description.resize(size - data.size() - BytePacket::trailerSize, ' ');
    BytePacket packet;
    packet.compressBytes(data, asBytes(description));
    return packet.content();
}

Bytes sound(std::size_t size) {
    Bytes file = silentMp3(MpegFrame::Stereo128k, size);
    file.resize(size);
    return file;
}

/// A document whose kind its first bytes tell.
Bytes json(std::size_t size) {
    std::string text = "[0";
    text.resize(size - 1, ' ');
    return toBytes(text + "]");
}

/// What the first bytes tell nothing of is kept as it is.
Bytes bytes(std::size_t size) {
    return Bytes(size, 0);
}

/// An item of a queue of its own, which `isStored` finds once the queue is loaded.
auto queued(const std::function<bool(const AssetManager&)>& isStored) {
    return [isStored](const std::string& path, const std::function<void(bool)>& onDone) {
        const auto assets = std::make_shared<AssetManager>();
        assets->enqueue(path);
        assets->loadQueue([assets, isStored, onDone](double ratio) {
            if (ratio >= 1)
                onDone(isStored(*assets));
        });
    };
}

class FileBoundsTest : public ResourceTest {};

TEST_F(FileBoundsTest, AFileFromOutsideIsTakenUpToTheLongestOfItsKindAndRefusedOneByteLonger) {
    const std::size_t largestPicture = platform::ScreenPicture::largestFile;
    const std::vector<BoundedLoad> loads{
        {"picture.png", largestPicture, picture,
         [](const std::string& path, const std::function<void(bool)>& onDone) {
             LoaderUtil::loadContent(path,
                                     [onDone](const std::shared_ptr<Bitmap>& loaded) { onDone(!!loaded); });
         }},
        {"packet.atf", TexturePacket::largestFile, packet,
         [](const std::string& path, const std::function<void(bool)>& onDone) {
             make<TexturePacket>()->unCompressByURL(
                 path, [onDone](const PacketPtr& loaded) { onDone(loaded->textureAtlas() != nullptr); });
         }},
        {"queued.png", largestPicture, picture,
         queued([](const AssetManager& assets) { return !!assets.getTexture("queued"); })},
        {"queued.atf", TexturePacket::largestFile, packet,
         queued([](const AssetManager& assets) { return !!assets.getTextureAtlas("queued"); })},
        {"queued.mp3", platform::Sound::largestFile, sound,
         queued([](const AssetManager& assets) { return !!assets.getSound("queued"); })},
        {"queued.json", JsonAsset::largestFile, json,
         queued([](const AssetManager& assets) { return !!assets.getObject("queued"); })},
        // Without an extension, it may turn out to be any kind.
        {"queued", std::max(TexturePacket::largestFile, platform::Sound::largestFile), bytes,
         queued([](const AssetManager& assets) { return !!assets.getByteArray("queued"); })},
    };
    for (const BoundedLoad& load : loads) {
        for (const std::size_t size : {load.largest, load.largest + 1}) {
            LogRecorder log;
            const std::string path = writeScratch(load.name, asText(load.file(size)));
            std::optional<bool> isTaken;
            load.load(path, [&](bool taken) { isTaken = taken; });
            advanceUntil([&] { return isTaken.has_value(); });

            const bool isWithin = size == load.largest;
            EXPECT_EQ(*isTaken, isWithin) << load.name << " of " << size << " bytes";
            EXPECT_EQ(log.text().find(fmt::format("Longer than {} bytes", load.largest)) != std::string::npos,
                      !isWithin)
                << load.name << " of " << size << " bytes";
        }
    }
}

} // namespace
} // namespace ruvid::test
