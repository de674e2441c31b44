/*
 * Opens a window group by one of its members or by its own id, and checks which page it shows.
 * registerGroup supplies the titles, the pages, the group and the list of open members, and
 * shownPage settles before it reads the page on the stage. Both tab styles are used, and the list
 * of open members changes while a group is shown.
 */
#include "engine/controls/TabBar.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/controls/UIModelLocator.hpp"
#include "ui/fixtures/UiTest.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/windows/Window.hpp"

#include <pugixml.hpp>

namespace ruvid::test {
namespace {

using Style = ui::WindowGroupOptions::Style;

constexpr WindowType group = WindowType::GROUP_SHOP;
constexpr std::array members{WindowType{3001}, WindowType{3002}, WindowType{3003}};

struct PageData {
    int number = 0;
};

struct Page : Window, Receives<PageData> {};

class WindowGroupTest : public UiTest {
protected:
    static void registerGroup(Style style) {
        pugi::xml_document texts;
        // Titles are looked up by window id, 3000 being the group itself, and the tests find tabs
        // by these words.
        texts.load_string("<lang><TabWindow><title3000 text='Group'/><title3001 text='Store'/>"
                          "<title3002 text='Shop'/><title3003 text='Gifts'/></TabWindow></lang>");
        LocaleManager::setLang(texts.document_element());

        for (const WindowType id : members)
            WindowManager::registWindow<Page>(id);
        WindowManager::registWindowGroup(group,
                                         {.fullList = {members.begin(), members.end()}, .style = style});
        WindowManager::setWindowOpenList(members);
    }

    static std::optional<WindowType> shownPage() {
        settle();
        // With no page on the stage the search gives null, which becomes nullopt.
        const Page* page = find<Page>();
        return page ? std::optional(page->windowID().window()) : std::nullopt;
    }
};

TEST_F(WindowGroupTest, OpensOnTheMemberThatWasAskedForAndElseOnTheFirst) {
    registerGroup(Style::Flat);
    // Showing a member opens its group with that tab chosen, and the data go on to the page.
    WindowManager::showWindow(members[1], PageData{5});
    EXPECT_EQ(shownPage(), members[1]);
    EXPECT_EQ(get<Page>().vars().number, 5);
    EXPECT_EQ(get<GLabel>().text(), "Shop");
    screenshot("flatGroup");

    tap(*UIModelLocator::instance().getUI("3003"));
    EXPECT_EQ(shownPage(), members[2]);
    // Changing tabs takes the previous page off the stage.
    EXPECT_EQ(findAll<Page>().size(), 1U);

    tap("btn_windowClose_3000");
    EXPECT_FALSE(WindowManager::getWindow(members[2])->isOpen());
    WindowManager::showWindow(group);
    // Opened by its own id, the group starts at the first member and not at the one last shown.
    EXPECT_EQ(shownPage(), members[0]);

    // The page is already showing, so this checks that new data still reach it.
    WindowManager::showWindow(members[0], PageData{9});
    EXPECT_EQ(get<Page>().vars().number, 9);
}

TEST_F(WindowGroupTest, FollowsItsTabList) {
    registerGroup(Style::Normal);
    WindowManager::showWindow(members[2]);
    EXPECT_EQ(shownPage(), members[2]);
    screenshot("framedGroup");
    tapText("Shop");
    EXPECT_EQ(shownPage(), members[1]);
    tapText("Gifts");

    // The closed member is the one being shown, so its tab goes and the group falls back to its
    // first.
    WindowManager::setWindowOpen(members[2], false);
    EXPECT_EQ(get<TabBar>().tabCount(), 2);
    EXPECT_EQ(shownPage(), members[0]);

    WindowManager::hideWindow(group);
    WindowManager::setWindowOpenList({});
    WindowManager::showWindow(group);
    // With no member open, the group still opens but has no page to show.
    EXPECT_EQ(shownPage(), std::nullopt);
    EXPECT_TRUE(WindowManager::isOpen(group));
}

} // namespace
} // namespace ruvid::test
