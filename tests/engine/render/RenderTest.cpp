/*
 * Builds small scenes on the stage, captures the screen and compares single pixels with colours
 * worked out by hand. The counters of the last frame (draw calls, quads, draws left out) show how
 * the picture was made, so they are read after a capture. Most scenes use solid textures or the
 * framed one, whose unequal edges reveal a mirrored, turned or shifted picture. RecordedSquares
 * stands in for an object that draws through a recording and counts how often it had to record.
 */
#include "engine/display/Shape.hpp"
#include "engine/display/SlicedImage.hpp"
#include "engine/fixtures/StageTest.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/QuadRecording.hpp"
#include "engine/render/TextureAtlas.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/fixtures/Pictures.hpp"
#include "platform/graphics/AppWindow.hpp"

#include <pugixml.hpp>

#include <numbers>

namespace ruvid::test {

namespace {

constexpr Color black = 0x000000;
constexpr Color white = 0xFFFFFF;
constexpr Color red = 0xFF0000;
constexpr Color green = 0x00FF00;
constexpr Color blue = 0x0000FF;

class RenderTest : public StageTest {
protected:
    struct Expected {
        int x;
        int y;
        Color color;
    };

    static void expectPixels(std::initializer_list<Expected> pixels) {
        const Bitmap screen = capture();
        for (const auto& [x, y, color] : pixels)
            EXPECT_THAT(screen.pixel(x, y).color(), isColor(color)) << "at " << x << ", " << y;
    }

    /// 30 by 30: green in the middle third, with red to its left and above it, and blue elsewhere.
    static TexturePtr framedTexture() {
        Bitmap bitmap(30, 30, Pixel::of(blue));
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                bitmap.row(y)[x] = Pixel::of(x < 10 || y < 10 ? red : green);
        return Texture::fromFile(bitmap.encodePng());
    }
};

TEST_F(RenderTest, DrawsTransformsAlphaAndTintWithTheNativeStageOnTop) {
    // Mirrored about its left edge, the picture covers x from 0 to 30 again, with blue now on the
    // left.
    stage().addAt<Image>({30, 0}, framedTexture()).setScale(-1, 1);
    auto& turned = stage().addAt<Image>({65, 15}, framedTexture());
    // The pivot moves to the middle, so the half turn keeps the picture within 50 to 80 and brings
    // its blue corner to the top left.
    turned.centerPivot();
    turned.setRotation(std::numbers::pi);
    auto& faded = stage().addAt<Sprite>({100, 0});
    faded.setAlpha(0.5);
    // White tinted 0xFF8000 at half alpha over black gives 0x804000. The native quad covers x from
    // 120, so it hides the last 10 pixels of this one.
    faded.add<Image>(solidTexture(30, 30, white)).setColor(0xFF8000);
    display().nativeStage().addAt<Quad>({120, 0}, 30, 30, green);

    expectPixels(
        {{5, 5, blue}, {25, 5, red}, {55, 5, blue}, {75, 25, red}, {105, 5, 0x804000}, {125, 5, green}});
}

TEST_F(RenderTest, FiltersAndClipsNestWithinOneDrawCall) {
    auto& gray = stage().add<Sprite>();
    // The inner filter works first. Green gives 0.6 * 255 = 153, or 0x99; red is first halved to
    // 128 and then gives 0.3 * 128 = 38, or 0x26.
    gray.setFilter(ColorMatrix::gray(0.3F, 0.6F, 0));
    gray.add<Quad>(10, 10, green);
    gray.addAt<Quad>({10, 0}, 10, 10, red).setFilter(ColorMatrix::brightness(0.5F));

    auto& outer = stage().addAt<Sprite>({100, 100});
    // On the stage this clip spans 80 to 120 both ways and the inner one ends at x = 110, so 80 to
    // 110 is left across. The diamond reaches 28 from its centre, so 78 and 111 are black because
    // of the clips, while (82, 82) lies outside the diamond itself.
    outer.setClipRect(Rect(-20, -20, 40, 40));
    auto& inner = outer.add<Sprite>();
    inner.setClipRect(Rect(-100, -100, 110, 200));
    auto& diamond = inner.add<Image>(solidTexture(40, 40, white));
    diamond.centerPivot();
    diamond.setRotation(std::numbers::pi / 4);

    expectPixels({{5, 5, 0x999999}, {15, 5, 0x262626}});
    expectPixels({{81, 100, white},
                  {78, 100, black},
                  {108, 100, white},
                  {111, 100, black},
                  {100, 118, white},
                  {82, 82, black}});
    EXPECT_EQ(display().lastFrame().drawCalls, 1);
}

TEST_F(RenderTest, SlicedImagesKeepTheirCornersOrShrinkThem) {
    stage().add<SlicedImage>(framedTexture(), Rect(10, 10, 10, 10), Size(200, 100));
    // A width of 10 has no room for two corners of 10, so they shrink to 5 each and the middle
    // column vanishes: red up to 305, then blue.
    stage().addAt<SlicedImage>({300, 0}, framedTexture(), Rect(10, 10, 10, 10), Size(10, 100));
    expectPixels({{8, 50, red}, {25, 20, green}, {175, 80, green}, {192, 50, blue}, {201, 50, black}});
    expectPixels({{302, 50, red}, {307, 50, blue}, {311, 50, black}});
}

TEST_F(RenderTest, AtlasRegionsKeepTheirTrimmedMarginsAndSurviveUnloadingAndALostContext) {
    pugi::xml_document description;
    description.load_string(R"(<TextureAtlas>
        <SubTexture name="walk_b" x="10" y="10" width="10" height="10" frameX="-5" frameY="-20" frameWidth="40" frameHeight="40"/>
        <SubTexture name="walk_C" x="0" y="0" width="10" height="10"/><SubTexture name="x" width="1" height="1"/>
        </TextureAtlas>)");
    TextureAtlas atlas(framedTexture(), description.first_child());
    EXPECT_THAT(atlas.getNames("walk"), testing::ElementsAre("walk_b", "walk_C"));
    // The size is that of the untrimmed frame. Negative frame offsets push the ink inwards, so the
    // 10 by 10 green region shows at x 5 to 15 and y 20 to 30.
    EXPECT_EQ(stage().add<Image>(atlas.getTexture("walk_b")).size(), Size(40, 40));
    const auto expectRegion = [] {
        expectPixels({{6, 21, green}, {13, 28, green}, {3, 25, black}, {10, 32, black}});
    };
    expectRegion();

    // The image on the stage keeps its texture throughout; unloading and reloading change only
    // what the page holds on the GPU.
    atlas.unload();
    EXPECT_FALSE(atlas.texture()->page().isOnGpu());
    atlas.reload();
    EXPECT_TRUE(atlas.texture()->page().isOnGpu());
    expectRegion();

    // Back from a lost context a share a turn: the frame that finds the page gone leaves it out, and is not
    // shown, where it waited for the whole page.
    platform::AppWindow::instance().open("Another context");
    (void)capture();
    EXPECT_EQ(display().lastFrame().drawsLeftOut, 1);
    frames();
    expectRegion();
    EXPECT_EQ(display().lastFrame().drawsLeftOut, 0);
}

TEST_F(RenderTest, APageDecodedAheadIsDrawnWholeOrIfItFailsReportedOnceAndDrawnClear) {
    std::vector<std::string> problems;
    platform::Diagnostics::instance().problemReported.connect(
        [&](std::string_view problem) { problems.emplace_back(problem); });
    // Ahead into the GPU, or into memory, as before there is a window.
    for (const auto ahead : {&engine::TexturePage::reload, &engine::TexturePage::decodeAhead}) {
        // The listener stays connected for both passes, so the list is emptied to count the
        // reports of one pass alone.
        problems.clear();
        const TexturePtr damaged = Texture::fromFile(pngCutShort(30, 90, 40), "short.png");
        const TexturePtr whole = framedTexture();
        (damaged->page().*ahead)();
        (whole->page().*ahead)();
        stage().add<Image>(damaged);
        stage().add<Image>(whole).setX(40);
        // The damaged picture shows nothing at all, not even the rows near its top, while the one
        // beside it is whole.
        expectPixels({{5, 5, black}, {5, 60, black}, {45, 5, red}, {55, 15, green}, {65, 25, blue}});
        // Further frames draw the damaged page again and must not report it again.
        frames();
        EXPECT_THAT(problems,
                    testing::ElementsAre(testing::StartsWith("Cannot decode the picture short.png: ")));
        stage().removeChildren();
    }
}

TEST_F(RenderTest, DrawCallsGrowOnlyWithPagesBeyondEightAndWhatIsOutOfViewIsSkipped) {
    std::vector<TexturePtr> pages;
    // Eight distinct shades of red, 0x100000 to 0x800000, so that a pixel tells which page it was
    // drawn from.
    for (Color index = 0; index < 8; ++index)
        pages.push_back(solidTexture(4, 4, 0x100000 * (index + 1)));
    for (int index = 0; index < 2000; ++index)
        stage().addAt<Image>({4 * (index % 100), 4 * (index / 100)}, pages[index % 8]);
    auto& far = stage().addAt<Sprite>({0, 5000});
    far.add<Image>(solidTexture(4, 4, green));
    // Flattened content out of view must cost nothing either: the counts below hold just the 2000
    // images.
    far.flatten();

    expectPixels({{1, 1, 0x100000}, {13, 1, 0x400000}, {29, 1, 0x800000}});
    EXPECT_EQ(display().lastFrame().drawCalls, 1);
    EXPECT_EQ(display().lastFrame().quads, 2000);

    // Now in view, the green texture is a ninth page, one more than a draw call takes, so a second
    // call is needed.
    far.setY(500);
    expectPixels({{1, 501, green}});
    EXPECT_EQ(display().lastFrame().drawCalls, 2);
}

/// Two squares side by side, red and green on pages of their own, drawn through a recording.
class RecordedSquares : public DisplayObject {
public:
    RecordedSquares(TexturePtr left, TexturePtr right) : m_left(std::move(left)), m_right(std::move(right)) {}

    int recordings = 0;

    [[nodiscard]] Rect localBounds() const override { return {0, 0, 20, 10}; }

protected:
    void draw(engine::Painter& painter) override {
        // Records only when the old recording no longer fits the painter's state. The recorder
        // lives in this block, so it is gone before drawRecorded() reads the recording.
        if (!m_drawn.holdsFor(painter)) {
            ++recordings;
            engine::Painter recorder = m_drawn.record(painter);
            recorder.drawTexture(*m_left, {0, 0, 10, 10});
            recorder.drawTexture(*m_right, {10, 0, 10, 10});
        }
        painter.drawRecorded(m_drawn);
    }

private:
    TexturePtr m_left;
    TexturePtr m_right;
    engine::QuadRecording m_drawn;
};

TEST_F(RenderTest, RecordedQuadsAreCopiedWhileTheyLieStillAndWorkedOutAgainWhenTheyMove) {
    stage().add<Image>(solidTexture(10, 10, blue));
    auto& holder = stage().addAt<Sprite>({10, 0});
    auto& squares = holder.add<RecordedSquares>(solidTexture(2, 2, red), solidTexture(2, 2, green));

    for (int frame = 0; frame < 3; ++frame)
        expectPixels({{5, 5, blue}, {15, 5, red}, {25, 5, green}, {35, 5, black}});
    // Three still frames share one recording, and its two squares join the blue image in one draw
    // call: three quads.
    EXPECT_EQ(squares.recordings, 1);
    EXPECT_EQ(display().lastFrame().drawCalls, 1);
    EXPECT_EQ(display().lastFrame().quads, 3);

    holder.setY(20);
    expectPixels({{15, 5, black}, {15, 25, red}, {25, 25, green}});
    holder.setFilter(ColorMatrix::brightness(0.5F));
    expectPixels({{15, 25, 0x800000}});
    holder.setAlpha(0.5);
    expectPixels({{15, 25, 0x400000}});
    // The clip is in the holder's coordinates, so it ends at x = 20 on the screen and cuts off the
    // green square.
    holder.setClipRect(Rect(0, 0, 10, 100));
    expectPixels({{15, 25, 0x400000}, {25, 25, black}});
    // One recording at first and one each for the move, the filter, the alpha and the clip.
    EXPECT_EQ(squares.recordings, 5);
}

TEST_F(RenderTest, AFinePatternDrawnSmallBlendsRatherThanFlickersAndShowsEdits) {
    // One row in four is white, and at an eighth of the size a screen pixel spans eight rows, two
    // of them white: a quarter of 255 is 0x40. Sampling single rows would give black or white
    // instead.
    Bitmap stripes(240, 240, Pixel::of(black));
    for (int y = 0; y < stripes.height(); y += 4)
        std::ranges::fill(stripes.row(y), Pixel::of(white));
    const TexturePtr texture = Texture::fromBitmap(stripes);
    stage().add<Image>(texture).setScale(1.0 / 8);
    expectPixels({{10, 10, 0x404040}, {10, 11, 0x404040}});

    // The picture is drawn from smaller levels, so the edit shows only if those are made anew as
    // well.
    std::ranges::fill(texture->page().edit(Rect(stripes.size())).pixels(), Pixel::of(red));
    expectPixels({{10, 10, red}});
}

TEST_F(RenderTest, ALevelOfAPictureOnTheGpuIsHalvedFromItTheRightWayRound) {
    // Quadrants of four colours, on a page with padding, since its sides are powers of two.
    Bitmap quadrants(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            quadrants.row(y)[x] = Pixel::of(y < 32 ? (x < 32 ? red : green) : (x < 32 ? blue : white));
    const TexturePtr texture = Texture::fromFile(quadrants.encodePng());
    Image& image = stage().add<Image>(texture);
    expectPixels({{10, 10, red}, {40, 40, white}});

    // At 0.2 the 64 pixels shrink to 12.8, so 3 and 9 fall into different quadrants and 20 lies
    // outside. A flipped level would swap the colours.
    image.setScale(0.2);
    expectPixels({{3, 3, red}, {9, 3, green}, {3, 9, blue}, {9, 9, white}, {20, 20, black}});
    image.setScale(0.4);
    expectPixels({{6, 6, red}, {19, 6, green}, {6, 19, blue}, {19, 19, white}});
}

TEST_F(RenderTest, ShapesAreFilledAndStroked) {
    auto& shape = display().nativeStage().add<Shape>();
    // The stroke is centred on the edge, covering radii 33 to 37. The fill is half white over
    // black, 0x808080.
    shape.drawCircle({40, 40}, 35, {white, 0.5}, {4, red});
    shape.drawLine({20, 20}, {60, 60}, {4, green});
    shape.drawRect({100, 10, 50, 50}, {blue}, {2, white});
    expectPixels({{40, 20, 0x808080},
                  {40, 5, red},
                  {8, 8, black},
                  {30, 30, green},
                  {120, 30, blue},
                  {100, 30, white}});
    // Strokes count: the circle starts at 40 - 37 = 3 and ends at 77, while the rectangle ends at
    // 150 + 1 = 151, so the width is 148 and the height 74.
    EXPECT_EQ(shape.localBounds(), Rect(3, 3, 148, 74));
}

TEST_F(RenderTest, TheScreenIsLetterboxedAtTheWindowsRealResolution) {
    // Wider than the stage on both sides, so the bars stay black only if the stage is clipped. In
    // a window of 400 by 480 the stage is 270 wide between bars of 65, and at a scale of one half
    // this quad ends at y = 240.
    stage().addAt<Quad>({-100, 0}, 1000, 480, white);
    (void)capture();
    platform::AppWindow::instance().setWindowSize({400, 480});
    expectPixels(
        {{64, 100, black}, {65, 100, white}, {334, 239, white}, {335, 100, black}, {200, 240, black}});
}

} // namespace

} // namespace ruvid::test
