/*
 * Scrolls, taps and refills a GList of numbers to check how it reuses rows, keeps its selection
 * and shares touches with buttons and an outer container. addList puts a list of 350 by 300 on the
 * stage and runs frames before returning, so that rowAt finds rows. After a scroll or a change of
 * data the rows follow in later frames, and the tests run those before looking again.
 */
#include "ui/controls/GList.hpp"

#include "engine/controls/scrolling/ScrollContainer.hpp"
#include "engine/display/Quad.hpp"
#include "engine/fixtures/StageTest.hpp"
#include "ui/controls/UIModelLocator.hpp"

#include <numeric>

namespace ruvid::test {
namespace {

/// As high as 100, but for negative items, which say their own height. A button covers its right end.
class NumberRow : public GListItemRenderer<int> {
public:
    NumberRow() : button(addAt<Button>({80, 0})) {
        setSize(100, 100);
        add<Quad>(50, 50);
        button.setSize(20, 100);
    }

    Button& button;

private:
    void onData(const int& number) override { setHeight(number < 0 ? -number : 100); }
};

class GListTest : public StageTest {
protected:
    static std::vector<int> numbers(int count) {
        std::vector<int> items(count);
        std::iota(items.begin(), items.end(), 0);
        return items;
    }

    static GList<NumberRow>& addList(std::vector<int> items, const ListOptions& options = {.gap = 10},
                                     Sprite& parent = stage()) {
        auto& list = parent.add<GList<NumberRow>>(Size(350, 300), options);
        list.setName("L");
        list.setDataProvider(std::move(items));
        frames();
        return list;
    }
};

TEST_F(GListTest, AFewRowsServeAnyNumberOfItemsUnderTheNamesOfTheirPlaces) {
    auto& list = addList(numbers(1000));
    // Rows of 100 with gaps of 10 begin at 0, 110 and 220, so three of them reach into the 300
    // shown.
    const auto first = findAll<NumberRow>();
    EXPECT_EQ(first.size(), 3U);

    // Looks for the item whose projection equals 500, here the number itself, and selects it as
    // well as scrolling to it.
    list.scrollToIndex(std::identity(), 500);
    frames();
    EXPECT_EQ(*list.selectedItem(), 500);
    // The list scrolls just far enough: item 500 spans 55000 to 55100, and with its bottom at 300
    // the position is 54800 and its top 200.
    EXPECT_EQ(list.rowAt(500)->globalBounds(), Rect(0, 200, 100, 100));
    EXPECT_THAT(findAll<NumberRow>(), testing::UnorderedElementsAreArray(first));
    EXPECT_EQ(UIModelLocator::instance().getUI("L_500"), list.rowAt(500));
    // A reused row gives up the name of its old place, so no stale name leads to it.
    EXPECT_EQ(UIModelLocator::instance().getUI("L_0"), nullptr);

    list.reset();
    EXPECT_EQ(find<NumberRow>(), nullptr);
    EXPECT_EQ(list.selectedItem(), nullptr);
    EXPECT_EQ(UIModelLocator::instance().getUI("L_500"), nullptr);
}

TEST_F(GListTest, NewItemsStartAtTheTopButChangedOnesKeepThePlace) {
    auto& list = addList(numbers(20));
    int changes = 0;
    list.changed.connect([&] { ++changes; });
    list.setDataProvider(numbers(20));
    EXPECT_EQ(changes, 1);

    list.scrollToIndex(std::identity(), 10);
    // Parentheses make twenty sevens; braces would make a list of 20 and 7.
    list.dataProvider().assign(std::vector(20, 7));
    frames();
    EXPECT_EQ(list.rowAt(10)->data(), 7);
    EXPECT_TRUE(list.rowAt(10)->isSelected());

    list.dataProvider().assign(numbers(4));
    frames();
    // Item 10 is gone, so the selection is cleared. Four rows need 430, which limits the position
    // to 130 and puts the last row's bottom at 300.
    EXPECT_EQ(list.selectedIndex(), std::nullopt);
    EXPECT_EQ(list.rowAt(3)->globalBounds().bottom(), 300);

    list.setDataProvider(numbers(20));
    frames();
    EXPECT_EQ(list.scrollPosition().y, 0);
}

TEST_F(GListTest, ATapSelectsARowOrPressesItsButtonButADragDoesNeither) {
    auto& list = addList(numbers(20));
    int presses = 0;
    list.rowAt(2)->button.triggered.connect([&] { ++presses; });
    // Row 1 spans 110 to 210, so this hits it left of its button; the tap at (90, 250) hits the
    // button of row 2, which begins at 220.
    tap({25, 130});
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_FALSE(list.rowAt(0)->isSelected());
    tap({90, 250});
    EXPECT_EQ(presses, 1);

    drag({90, 250}, {90, 200}, 0.2s, 0.2s);
    drag({25, 250}, {25, 230}, 0.2s, 0.2s);
    // The list moves as far as the two drags did, 50 + 20, whether they began on a button or
    // beside it.
    EXPECT_EQ(list.scrollPosition().y, 70);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(list.selectedIndex(), 1);
}

TEST_F(GListTest, RowsMayDifferInHeight) {
    auto& list = addList({-100, -80, -200, -50});
    EXPECT_EQ(list.rowAt(2)->y(), 200);
    list.scrollToDisplayIndex(3);
    frames(2);
    // The tops follow from the heights before them: 0, 110, 200 and 410, and the last 50 end at
    // 460.
    EXPECT_EQ(list.rowAt(3)->y(), 410);
    EXPECT_EQ(list.contentHeight(), 460);
}

TEST_F(GListTest, AGridOfItsFullHeightLeavesScrollingToItsContainer) {
    auto& column = stage().add<ScrollContainer>(Size(350, 200));
    auto& grid =
        addList(numbers(10), {.layout = ListLayout::TiledRows, .gap = 10, .scrollsVertically = false},
                column.content());
    grid.fitHeight();
    // Three tiles take 320 of the 350 across and a fourth would need 430, so ten items make four
    // rows: 4 * 100 + 3 * 10. The spare 30 is split, which puts the second column at 15 + 110.
    EXPECT_EQ(grid.height(), 430);
    EXPECT_EQ(grid.rowAt(4)->position(), Point(125, 110));

    drag({50, 150}, {50, 50}, 0.2s, 0.2s);
    EXPECT_EQ(column.scrollPosition().y, 100);
    EXPECT_EQ(grid.scrollPosition().y, 0);
}

TEST_F(GListTest, ARowThatMovesOnDisposesOfTheModelThatItShowed) {
    struct Server : Model {
        void dispose() override { ++disposals; }
        int disposals = 0;
    };
    struct ServerRow : GListItemRenderer<std::shared_ptr<Server>> {
        void onData(const std::shared_ptr<Server>&) override {}
    };
    const auto server = std::make_shared<Server>();
    const auto row = make<ServerRow>();
    row->setData(server);
    // The same model set again is still shown, so it must not be disposed of; a different one
    // takes its place and ends it.
    row->setData(server);
    EXPECT_EQ(server->disposals, 0);
    row->setData(std::make_shared<Server>());
    EXPECT_EQ(server->disposals, 1);
}

} // namespace
} // namespace ruvid::test
