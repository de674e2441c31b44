/*
 * Packs pictures with their descriptions, reads them back and checks both the bytes and the way
 * ResourceManager hands packets out. The first tests work on packets in memory, while the later
 * ones write files to the scratch folder, request them by address and let time pass until they are
 * delivered. Deliveries gather in one list, so its length and order show who was served. A packet
 * lives until its users have let go, and the removal tests depend on when that happens.
 */
#include "engine/display/SlicedImage.hpp"
#include "ui/fixtures/ResourceTest.hpp"
#include "ui/packets/AnimationPacket.hpp"
#include "ui/packets/PacketData.hpp"
#include "ui/packets/XmlToObject.hpp"
#include "ui/resources/ResourcePath.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace ruvid::test {
namespace {

using namespace testing;
using namespace ui;

class PacketTest : public ResourceTest {
protected:
    static XmlPtr xml(std::string_view text) { return parseXml(asBytes(text)); }

    /// A picture of 8 by 4 pixels, whose one region is its blue right half.
    static PacketData sheet(double scale = 1) {
        Bitmap picture(8, 4, Pixel::of(0xFF0000));
        // Blue begins at column 3, one before the region at x 4. Blending across the region's left
        // edge therefore still meets blue and not red.
        for (int y = 0; y < picture.height(); ++y)
            std::ranges::fill(picture.row(y).subspan(3), Pixel::of(0x0000FF));
        return {"ore", picture,
                xml(R"(<TextureAtlas><SubTexture name="007" x="4" width="4" height="4"/></TextureAtlas>)"),
                scale};
    }

    // The result is the address of the written file, ready to be requested.
    std::string writePacket(const std::string& name, const PacketData& data = sheet()) const {
        TexturePacket packet;
        packet.compress(data);
        return writeScratch(name, asText(packet.content()));
    }

    // Each delivery is added, even of the same packet, so a request answered twice would show.
    void request(const std::string& url) {
        ResourceManager::loadPacket(url, [this](const PacketPtr& packet) { m_delivered.push_back(packet); });
    }

    std::vector<PacketPtr> m_delivered;
};

TEST_F(PacketTest, TheTrailerMustFitTheFile) {
    BytePacket packet;
    packet.compressBytes(asBytes("data"), asBytes("<a/>"));
    // The layout is data, description, the description's length as four big-endian bytes, then the
    // mark: 4 + 4 + 4 + 13 = 25. The length must be spelled out, because the literal contains
    // noughts at which a plain string would end.
    EXPECT_EQ(asText(packet.content()), std::string_view("data<a/>\0\0\0\4PKT-tavrinoke", 25));
    EXPECT_EQ(asText(packet.dataBytes()), "data");

    // In turn: nothing at all, a mark without a length, and two lengths far beyond the file. The
    // first of these claims 16,843,009 bytes, and the second has every bit set, which catches
    // arithmetic that overflows.
    for (const char* bad : {"", "PKT-tavrinoke", "\1\1\1\1PKT-tavrinoke", "\xFF\xFF\xFF\xFFPKT-tavrinoke"})
        EXPECT_THROW(packet.unCompressBytes(toBytes(bad)), PacketError);
}

TEST_F(PacketTest, ADescriptionUpToItsBoundsIsReadAndALongerOrLargerOneIsRefusedAsADamagedOneIs) {
    const auto rows = [](std::string head, const char* row, std::size_t count, std::string_view tail) {
        // The index is put into every row, so no two regions or characters share a name or id.
        for (std::size_t index = 0; index < count; ++index)
            head += fmt::format(fmt::runtime(row), index);
        return head.append(tail);
    };
    const auto atlas = [&](std::size_t regions) {
        return rows("<TextureAtlas>", R"(<SubTexture name="{}" width="1" height="1"/>)", regions,
                    "</TextureAtlas>");
    };
    const auto font = [&](std::size_t characters) {
        return rows(R"(<Font><info face="f" size="1"/><chars>)", R"(<char id="{}"/>)", characters,
                    "</chars></Font>");
    };
    const std::string emptySheet = "<SheetPacket></SheetPacket>";
    // Each bound appears twice, once met exactly and once passed by one, so a comparison that is
    // off by one fails here.
    const struct {
        std::string description;
        bool taken;
    } cases[] = {
        {atlas(TexturePacket::mostRegions), true},
        {atlas(TexturePacket::mostRegions + 1), false},
        {font(TexturePacket::mostCharacters), true},
        {font(TexturePacket::mostCharacters + 1), false},
        {grownTo(emptySheet, "</SheetPacket>", TexturePacket::largestDescription), true},
        {grownTo(emptySheet, "</SheetPacket>", TexturePacket::largestDescription + 1), false},
    };

    const Bytes picture = sheet().contentBytes();
    for (int index = 0; const auto& [description, taken] : cases) {
        SCOPED_TRACE(index++);
        BytePacket packed;
        // BytePacket takes the description as plain bytes, so even one beyond the bounds can be
        // packed for the reader to refuse.
        packed.compressBytes(picture, asBytes(description));
        TexturePacket packet;
        if (taken)
            EXPECT_NO_THROW(packet.unpack(Bytes(packed.content().begin(), packed.content().end())));
        else
            EXPECT_THROW(packet.unpack(Bytes(packed.content().begin(), packed.content().end())), PacketError);
    }
}

TEST_F(PacketTest, APackedAnimationComesBackAtItsScale) {
    PacketData data = sheet(0.1);
    data.setAnimationXML(xml(R"(<AnimationQuene partMode="1"/>)")->document_element());
    // The query must not hide the .SKL ending, or the cast below would throw.
    request(writePacket("ore.SKL", data) + "?version=1.0");
    frames(2);

    const auto& packet = dynamic_cast<AnimationPacket&>(*m_delivered.at(0));
    EXPECT_STREQ(packet.animationXML().attribute("id").value(), "ore.png");
    EXPECT_TRUE(packet.partMode());
    // The region is 4 by 4 pixels at a scale of 0.1, and 4 / 0.1 = 40. The whole picture would
    // measure 80 by 40.
    EXPECT_EQ(packet.texture()->size(), Size(40, 40));

    stage().add<Image>(packet.texture());
    stage().addAt<SlicedImage>({100, 0}, packet.texture(), Rect(10, 10, 20, 20), Size(200, 200));
    // The points lie inside the plain image, in the middle of the sliced one, and just past the
    // plain image's right edge at 40.
    EXPECT_THAT(colorAt({35, 35}), isColor(0x0000FF));
    EXPECT_THAT(colorAt({200, 100}), isColor(0x0000FF));
    EXPECT_THAT(colorAt({45, 35}), Not(isColor(0x0000FF)));
}

TEST_F(PacketTest, JsonKeepsWhatWouldNotSurviveAsANumber) {
    const auto document = xml(R"(<r a="12" b="1.50" c="true"><d>1.5</d><d e="x">007</d><f/></r>)");
    // As numbers, "1.50" would lose its nought and "007" its leading ones, so both stay text. The
    // repeated d becomes a list, and its second entry keeps its text under "value" because it also
    // has an attribute.
    EXPECT_EQ(XmlToObject(document->document_element()).dump(),
              R"({"a":12,"b":"1.50","c":true,"d":[1.5,{"e":"x","value":"007"}],"f":{},"name":"r"})");
    // A single SubTexture still comes as a list, unlike the single f above.
    EXPECT_EQ(asText(sheet().configBytesForJson()),
              R"({"SubTexture":[{"height":4,"name":"007","width":4,"x":4}],"name":"TextureAtlas"})");
}

TEST_F(PacketTest, OnePacketIsSharedUntilItsLastUserLetsGo) {
    const std::string url = ResourcePath::getItemPath(1101);
    ResourceManager::usePacket(url);
    request(url);
    request(url);
    frames(2);
    // The packet is already there, so this request is answered without another frame.
    request(url);
    ASSERT_THAT(m_delivered, AllOf(SizeIs(3), Each(ResourceManager::getPacket(url))));
    EXPECT_EQ(m_delivered[0]->texture()->id(), url);

    ResourceManager::usePacket(url);
    // Two uses need two removals. The three requests do not count as uses, or the packet would
    // outlast the second removal.
    ResourceManager::removePacket(url);
    EXPECT_NE(ResourceManager::getPacket(url), nullptr);
    // The texture's id is the packet's address, so whoever holds just the texture can still
    // release the packet.
    ResourceManager::removePacket(m_delivered[0]->texture()->id());
    EXPECT_EQ(ResourceManager::getPacket(url), nullptr);
}

TEST_F(PacketTest, BadPacketsAreDeliveredEmptyAndHoldNobodyUp) {
    // The third file lacks a trailer. The fourth is a sound packet around a picture that ends
    // after its first three bytes. Only the last one is good.
    const std::vector<std::string> urls{
        "missing.atf", "picture.png", writeScratch("plain.atf", "ATF"),
        writePacket("hollow.atf", {"hollow", toBytes("ATF"), xml("<TextureAtlas/>")}),
        writePacket("good.atf")};
    // An exception from one receiver must not keep the list below from finishing.
    ResourceManager::loadPacket(urls[0], [] { throw std::runtime_error("a careless receiver"); });
    int allDone = 0;
    ResourceManager::loadPacket(urls, [&] { ++allDone; });
    // The list is finished somewhere between 0.19 and 0.21 seconds, and its callback runs once for
    // all five files.
    advance(0.19s);
    EXPECT_EQ(allDone, 0);
    advance(0.02s);
    EXPECT_EQ(allDone, 1);
    for (const std::string& url : urls)
        EXPECT_EQ(ResourceManager::getPacket(url)->texture() != nullptr, url == urls.back()) << url;
}

TEST_F(PacketTest, APacketThatIsRemovedOnItsWayGoesOnlyToWhoAsksAgain) {
    const std::string first = writePacket("first.atf");
    const std::string second = writePacket("second.atf");
    request(first);
    request(second);
    ResourceManager::removePacket(first);
    ResourceManager::removePacket(second);
    request(first);
    advance(1s);
    // The first file was requested twice but arrives once, since the removal also dropped the
    // request made before it.
    EXPECT_THAT(m_delivered, ElementsAre(ResourceManager::getPacket(first)));
    EXPECT_EQ(ResourceManager::getPacket(second), nullptr);
}

TEST_F(PacketTest, APacketThatItsFirstReceiverLetsGoOfStillReachesTheNext) {
    const std::string address = writePacket("ore.atf");
    // This receiver removes the packet in the middle of the delivery. The next one in line must
    // still get it with its texture intact.
    ResourceManager::loadPacket(address, [&] { ResourceManager::removePacket(address); });
    request(address);
    advance(1s);
    ASSERT_EQ(m_delivered.size(), 1U);
    EXPECT_NE(m_delivered.front()->texture(), nullptr);
}

} // namespace
} // namespace ruvid::test
