/*
 * Loads files of many kinds through AssetManager and the resource groups, then checks what they
 * became, under which name, and whether their pixels are on the GPU. A test enqueues files, starts
 * the queue and lets time pass until the manager says it is loaded. Progress reports collect in
 * the fixture. Where the moment matters, BusyDecoders holds the decoding back for as long as the
 * object exists, so a test can look at the state before and after. Later tests go through
 * ResourceManager and the shipped groups.
 */
#include "config/constants/WindowType.hpp"
#include "engine/text/BitmapFont.hpp"
#include "engine/text/BitmapFonts.hpp"
#include "framework/fixtures/LogRecorder.hpp"
#include "platform/device/Device.hpp"
#include "platform/fixtures/BusyDecoders.hpp"
#include "platform/fixtures/TestServer.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "ui/fixtures/ResourceTest.hpp"
#include "ui/resources/AssetKind.hpp"
#include "ui/resources/EmbedResource.hpp"
#include "ui/resources/JsonAsset.hpp"

namespace ruvid::test {
namespace {

using namespace testing;
using namespace ui;

class AssetManagerTest : public ResourceTest {
protected:
    static std::string png() { return std::string(asText(Bitmap(8, 4, Pixel::of(0xFF0000)).encodePng())); }

    // Waiting and advancing go together: every check moves the game on by a millisecond, so the
    // load can proceed between two looks.
    void load() {
        m_assets.loadQueue(m_onProgress);
        waitUntil([&] {
            advance(1ms);
            return m_assets.isLoaded();
        });
    }

    AssetManager m_assets;
    std::vector<double> m_progress;
    AssetManager::ProgressCallback m_onProgress = [this](double ratio) { m_progress.push_back(ratio); };
};

TEST_F(AssetManagerTest, NamesComeFromTheLastSegment) {
    // The query goes first, or the slash in "1.0/0.1" would make "0" the name. A backslash also
    // separates, %20 becomes a blank, the last dot alone splits, and the extension is lowered. The
    // dot in "host.org" is no extension.
    for (const auto& [address, stem, extension] :
         {std::tuple{"a/global.atf?version=1.0/0.1", "global", "atf"},
          {"c:\\a%20b.c.PNG", "a b.c", "png"},
          {"http://host.org/avatar", "avatar", ""}}) {
        EXPECT_EQ(AssetName(address).stem, stem);
        EXPECT_EQ(AssetName(address).extension, extension);
    }
    // Nothing follows the last slash, so there is no name to store the file under.
    EXPECT_THROW(m_assets.enqueue("folder/"), std::invalid_argument);
}

TEST_F(AssetManagerTest, KnowsEachFileByItsBytes) {
    TestServer server;
    // The address has no extension, so the kind has to come from the content.
    server.serve("/avatar", {.body = png(), .contentType = "image/png"});
    m_assets.enqueue(server.url("/avatar"));
    m_assets.enqueue(writeScratch("regions.xml", R"(<TextureAtlas imagePath="sheet.png">
        <SubTexture name="digB" width="4" height="4"/><SubTexture name="diga" x="4" width="4" height="4"/>
        </TextureAtlas>)"));
    // The picture is queued after the atlas that refers to it, so the atlas cannot rely on the
    // order of the queue.
    m_assets.enqueueBuiltIn("sheet.png", toBytes(png()));
    // The byte order mark, the blank and the line break are passed over before the brace tells
    // that this is JSON. A tab is not, which is why the next file stays plain bytes.
    writeScratch("folder/marked", "\xEF\xBB\xBF \r\n{\"depth\": 30}");
    writeScratch("folder/tabbed", "\t{}");
    writeScratch("folder/below/rows.txt", "<rows/>");
    writeScratch("folder/.hidden", "x");
    // The folder is searched with its subfolders, while the file whose name starts with a dot is
    // left out.
    m_assets.enqueueFiles(scratch() / "folder");
    m_assets.enqueue("media/en_US/sound/sound_click.mp3");
    load();

    EXPECT_EQ(m_assets.getTexture("avatar")->size(), Size(8, 4));
    // The names come sorted without regard to case. By their bytes, "digB" would stand before
    // "diga".
    EXPECT_THAT(m_assets.getTextureNames("dig"), ElementsAre("diga", "digB"));
    EXPECT_EQ(m_assets.getObject("marked")->value["depth"], 30);
    EXPECT_THAT(m_assets.getByteArrayNames(), ElementsAre("tabbed"));
    EXPECT_THAT(m_assets.getXmlNames(), ElementsAre("rows"));
    EXPECT_TRUE(m_assets.playSound("sound_click")->isPlaying());
}

TEST_F(AssetManagerTest, BadFilesAreLoggedAndTheLoadStillEnds) {
    LogRecorder log;
    // Seven files are bad, but five fail in decoding: the cut picture, the open JSON, the wrongly
    // nested XML and the two packets with impossible lengths. The missing file never reaches a
    // decoder, and the last is sound XML whose picture does not exist.
    m_assets.enqueue({"missing.atf", writeScratch("a.png", png().substr(0, 40)), writeScratch("b", "{\"a\""),
                      writeScratch("c", "<a><b></a>"), writeScratch("d.atf", "ATF\1\xFF\xFF\xFF\xFF"),
                      writeScratch("e.atf", "ATF\xFF\xFF\xFF\xFFPKT-tavrinoke"),
                      writeScratch("f", R"(<TextureAtlas imagePath="none.png"/>)")});
    load();
    // A failed file still counts as done, otherwise the game would wait for 1 forever.
    EXPECT_EQ(m_progress.back(), 1);
    EXPECT_THAT(m_assets.getTextureNames(), IsEmpty());
    EXPECT_THAT(log.lines(), Contains(HasSubstr("Cannot decode")).Times(5));
}

TEST_F(AssetManagerTest, ASecondCallerJoinsTheLoadAndALateOneIsToldAtOnce) {
    m_assets.enqueue({writeScratch("a", "1"), writeScratch("b", "2")});
    m_assets.loadQueue(m_onProgress);
    std::vector<double> joined;
    m_assets.loadQueue([&](double ratio) { joined.push_back(ratio); });
    load();
    // Each of two files is worth one half. A file reports 0.99 of its share first, 0.5 * 0.99 =
    // 0.495, and the rest when it is done. The second file adds the same to 0.5, giving 0.995 and
    // 1.
    EXPECT_THAT(m_progress, Pointwise(DoubleEq(), {0.0, 0.495, 0.5, 0.995, 1.0}));
    // The second caller came after the opening 0 and hears everything from then on.
    EXPECT_THAT(joined, ElementsAreArray(std::span(m_progress).subspan(1)));

    m_progress.clear();
    // The queue is done, so the answer comes within the call, with no time advanced.
    m_assets.loadQueue(m_onProgress);
    EXPECT_THAT(m_progress, ElementsAre(1));
}

TEST_F(AssetManagerTest, APhoneHoldsAFileInTheBackgroundWhereAPurgeStillDropsIt) {
    auto& device = platform::Device::instance();
    device.setPlatform(platform::PlatformCode::Android);
    device.deactivate();
    m_assets.enqueue(writeScratch("a", "1"));
    m_assets.loadQueue(m_onProgress);
    // A second is ample for so small a file, so it is the background that holds it here.
    advance(1s);
    m_assets.purgeQueue();
    device.activate();
    advance(1s);
    // Coming back to the foreground must not revive a purged file, nor report its load as
    // finished.
    EXPECT_FALSE(m_assets.isLoaded());
    EXPECT_EQ(m_assets.getByteArray("a"), nullptr);
}

TEST_F(AssetManagerTest, AtlasesLeaveTheGpuWithTheirLastUser) {
    (void)capture();
    const auto group = loadGroup({"sign"});
    const engine::TexturePage& page = group->getTextureAtlas("sign")->texture()->page();
    group->useTextureAtlases(&stage());
    // The stage registers twice but counts as one user. Otherwise its single release below would
    // leave it holding the atlases.
    group->useTextureAtlases(&stage());
    group->useTextureAtlases(&display());
    // The result tells whether this was the last user, and the display still holds them.
    EXPECT_FALSE(group->unLoadTextureAtlases(&stage()));
    EXPECT_TRUE(page.isOnGpu());
    EXPECT_TRUE(group->unLoadTextureAtlases(&display()));
    EXPECT_TRUE(group->textureDisposed());
    EXPECT_FALSE(page.isOnGpu());

    int reloads = 0;
    // This manager has no atlases to bring back, so the callback runs at once.
    m_assets.reLoadTextureAtlases([&] { ++reloads; });
    EXPECT_EQ(reloads, 1);
    // Told once the page is whole on the GPU, and not before.
    auto busy = std::make_optional<BusyDecoders>();
    group->reLoadTextureAtlases([&] { ++reloads; });
    frames();
    EXPECT_EQ(reloads, 1);
    // With the decoders free again, the reload can finish in the following frames.
    busy.reset();
    frames();
    EXPECT_EQ(reloads, 2);
    EXPECT_TRUE(page.isOnGpu());
}

TEST_F(AssetManagerTest, AFileHasTheManagersScaleUnlessItIsGivenItsOwn) {
    m_assets.scaleFactor = 2;
    m_assets.enqueue(writeScratch("usual.png", png()));
    m_assets.enqueueWithName(writeScratch("own.png", png()), {}, 4);
    load();
    // The picture is 8 by 4 pixels, so a scale of 2 gives 4 by 2 and a scale of 4 gives 2 by 1.
    EXPECT_EQ(m_assets.getTexture("usual")->size(), Size(4, 2));
    EXPECT_EQ(m_assets.getTexture("own")->size(), Size(2, 1));
}

TEST_F(AssetManagerTest, ANewGpuGetsOnlyWhatTheLostOneHeldAndSaysSoOnceItIsWholeThere) {
    (void)capture();
    for (const char* name : {"shown", "idle"})
        m_assets.addTexture(name, solidTexture(4, 4, 0xFF0000));
    m_assets.addTexture("file", Texture::fromFile(toBytes(png())));
    // "idle" is left out, so it is known to the manager but was never put on the GPU.
    for (const char* name : {"shown", "file"})
        m_assets.getTexture(name)->page().reload();
    frames();
    int restorations = 0;
    m_assets.texturesRestored.connect([&] { ++restorations; });

    platform::AppWindow::instance().open("Another context");
    // Opening the new context does not bring the textures back by itself. That takes frames, and
    // the signal must wait for them.
    EXPECT_EQ(restorations, 0);
    frames();
    EXPECT_EQ(restorations, 1);
    for (const char* name : {"shown", "file"})
        EXPECT_TRUE(m_assets.getTexture(name)->page().isOnGpu()) << name;
    EXPECT_FALSE(m_assets.getTexture("idle")->page().isOnGpu());
    frames();
    // Further frames must not send the signal again.
    EXPECT_EQ(restorations, 1);
}

TEST_F(AssetManagerTest, TheShippedGroupGivesImagesClipsAndFonts) {
    const auto global = loadGroup({"global", "font"});
    EXPECT_EQ(ResourceManager::getTextureResource(3), global);
    EXPECT_EQ(ResourceManager::getTexture("close1"), global->getTexture("close1"));
    EXPECT_NE(engine::BitmapFonts::instance().revision(), 0);
    EXPECT_EQ(global->getTexture("fontLibrary"), nullptr);
    // A width of 0 is taken as given, not as a wish for the picture's own width.
    EXPECT_EQ(global->createImage("close1", 1, 2, 0)->width(), 0);

    const auto clip = global->createMovieClip("Loading");
    // The second round shows that a clip taken off the stage goes back to its first frame and
    // plays again when it returns.
    for (int round = 0; round < 2; ++round) {
        stage().addChild(clip);
        advance(0.1s);
        EXPECT_GT(clip->currentFrame(), 0);
        clip->removeFromParent();
        advance(0.1s);
        EXPECT_EQ(clip->currentFrame(), 0);
    }

    LogRecorder log;
    // An unknown name gives an image without a texture instead of null, so callers can use the
    // result, and the log names what was missing.
    EXPECT_EQ(global->createImage("nothing")->texture(), nullptr);
    EXPECT_THAT(log.lines(), ElementsAre(EndsWith("createImage not found resource :  nothing")));
}

TEST_F(AssetManagerTest, PlainPicturesAreWholeOnTheGpuWhenTheLoadEndsAndAFontsPageStaysOffIt) {
    (void)capture();
    m_assets.enqueue(writeScratch("letters.xml", R"(<font><info face='letters' size='16'/>
        <pages><page id='0' file='letters.png'/></pages>
        <chars><char id='65' x='0' y='0' width='16' height='16' xadvance='16'/></chars></font>)"));
    m_assets.enqueueBuiltIn("letters.png", Bitmap(16, 16, Pixel::of(0xFF0000)).encodePng());
    m_assets.enqueue(writeScratch("shown.png", png()));
    auto busy = std::make_optional<BusyDecoders>();
    m_assets.loadQueue(m_onProgress);
    // Held back by the decoders, the load goes on rather than leave the frame that shows them to wait.
    advance(1s);
    EXPECT_FALSE(m_assets.isLoaded());
    busy.reset();
    load();
    EXPECT_TRUE(m_assets.getTexture("shown")->page().isOnGpu());
    // The font's letters are drawn from pixels in memory, as the last check shows, so its page
    // needs no place on the GPU.
    EXPECT_FALSE(m_assets.getTexture("letters")->page().isOnGpu());
    const engine::BitmapFont* font = engine::BitmapFonts::instance().find("letters");
    ASSERT_NE(font, nullptr);
    stage().add<Image>(m_assets.getTexture("shown")).setSize({40, 40});
    EXPECT_EQ(colorAt({20, 20}), 0xFF0000);
    // The letter A is character 65 and covers the whole red page of 16 by 16, so its middle must
    // be red.
    EXPECT_EQ(font->rasterize('A', 16, 0).bitmap.pixel(8, 8), Pixel::of(0xFF0000));
}

TEST_F(AssetManagerTest, ANameBelongsToItsFirstRegistration) {
    const auto group = ResourceManager::loadResource("2103");
    // The same number as text and as a WindowType means one group. The file list is ignored
    // because the group exists, which leaves its queue empty.
    EXPECT_EQ(ResourceManager::loadResource(WindowType{2103}, {}, {"ignored.png"}), group);
    EXPECT_EQ(group->numQueuedAssets(), 0);
    ResourceManager::addTexture(2103, EmbedResource::getTexture("Logo"));
    // The name already belongs to the group, and the added texture must not turn up under it.
    EXPECT_EQ(ResourceManager::getTexture("2103"), nullptr);

    EXPECT_GT(EmbedResource::getWorldAreaPng(105)->width(), 0);
    // A number without a picture gives null, so callers have to check before they use it.
    EXPECT_EQ(EmbedResource::getWorldAreaPng(106), nullptr);
}

} // namespace
} // namespace ruvid::test
