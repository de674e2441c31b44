#include "mine/scene/SectionColumn.hpp"

#include "engine/display/Quad.hpp"
#include "engine/fixtures/StageTest.hpp"

namespace ruvid::test {
namespace {

using mine::SectionColumn;

/// Each section is a square of its own shade, a little higher than the pitch, as the floors of the well are.
/// Drawn at half size, a section is 50 pixels below the one before and 52 high.
constexpr int sections = 40;
constexpr double pitch = 100;
constexpr Rect extent{0, 0, 100, 104};

Color shadeOf(int index) {
    return static_cast<Color>(0x000100 * (10 + 6 * index));
}

class SectionColumnTest : public StageTest {
protected:
    SectionColumnTest() : m_column(stage().add<SectionColumn>(extent)) {
        for (int index = 0; index < sections; ++index)
            m_column.addSection({0, pitch * index}).add<Quad>(extent.width, extent.height, shadeOf(index));
        m_column.setScale(0.5);
    }

    SectionColumn& m_column;
};

TEST_F(SectionColumnTest, DrawsEverySectionThatReachesIntoTheViewAndNoOther) {
    const struct {
        double top;
        int quads;
        int atTop, atBottom; ///< The sections seen in the first and the last row of pixels.
    } cases[]{
        {0, 20, 0, 19},      // from the top of the column
        {-100, 21, 2, 21},   // the first one left only reaches in under the next
        {-1049, 20, 20, -1}, // the first reaches a pixel into the view, by its overlap alone
        {-1948, 2, 38, -1},  // the last two
        {-2100, 0, -1, -1},  // all above the view
    };
    for (const auto& [top, quads, atTop, atBottom] : cases) {
        m_column.setY(top);
        const Bitmap screen = capture();
        EXPECT_EQ(display().lastFrame().quads, quads) << "at " << top;
        for (const auto& [row, index] : {std::pair{0, atTop}, std::pair{959, atBottom}}) {
            if (index >= 0) {
                EXPECT_THAT(screen.pixel(10, row).color(), isColor(shadeOf(index))) << "at " << top;
            }
        }
    }
}

} // namespace
} // namespace ruvid::test
