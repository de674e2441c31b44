/*
 * Opens DialogFlat at several sizes and checks how it closes, where its children and title go, and
 * how few draw calls it needs when crowded. OpenDialog exposes the inherited members that the
 * tests read, and open registers a new dialog under one shared id, shows it and lets it settle.
 * The last test fills a dialog with most kinds of control, including a list of ItemRow, operates
 * some of them and then counts the calls of a captured frame.
 */
#include "ui/dialogs/DialogFlat.hpp"

#include "engine/controls/CheckBox.hpp"
#include "engine/controls/TabBar.hpp"
#include "engine/controls/TextInput.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GList.hpp"
#include "ui/controls/SimpleLabel.hpp"
#include "ui/fixtures/UiTest.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/resources/ResourcePath.hpp"

namespace ruvid::test {
namespace {

constexpr WindowType dialogId = WindowType::DIALOG_SETTING;

// Republishes inherited members and constructors, so that tests can make the dialog directly and
// read its parts.
class OpenDialog : public DialogFlat {
public:
    using DialogFlat::closeBtn;
    using DialogFlat::content;
    using DialogFlat::contentSize;
    using DialogFlat::DialogFlat;
};

class ItemRow : public GListItemRenderer<int> {
public:
    ItemRow() {
        applySkins(*this, "sj_sxbj", {890, 110}, Rect(24, 24, 492, 52));
        m_icon = &addAt<GIcon>({16, 7}, ImageSource(), Size(96, 96));
        m_name = &addLabel(*this, STYLE_BLACK_GROW_35, {}, {130, 34});
        addButton(*this, STYLE_BUTTON_BLUE, "Use", {670, 17}, {});
    }

private:
    void onData(const int& id) override {
        // Rows are reused for other items, so both the picture and the name have to be replaced
        // each time.
        m_icon->setSource(ResourcePath::getItemPath(id));
        m_name->setText(fmt::format("Item {} gives 1.25M/s", id));
    }

    GIcon* m_icon;
    GLabel* m_name;
};

class DialogFlatTest : public UiTest {
protected:
    static OpenDialog& open(std::string title, Size size, bool haveBottomBar = true) {
        const auto dialog = make<OpenDialog>(std::move(title), size, haveBottomBar);
        // Frees the id for the new dialog. Registration is what keeps a dialog alive after the
        // local pointer is gone, so a reference from an earlier call must not be used after this.
        WindowManager::unRegisterWindow(dialogId);
        WindowManager::registWindow(dialogId, dialog, {.modalAutoHide = false});
        WindowManager::showWindow(dialogId);
        settle();
        return *dialog;
    }
};

TEST_F(DialogFlatTest, OnlyADialogThatIsSmallBothWaysTradesItsCloseButtonForTouchesOutside) {
    // The limits are 800 across and 600 down, and reaching either one is enough to count as large:
    // 799 by 599 is small, 800 by 599 and 799 by 600 are not.
    for (const auto& [size, isSmall] :
         {std::pair(Size(799, 599), true), {Size(800, 599), false}, {Size(799, 600), false}}) {
        OpenDialog& dialog = open("", size);
        EXPECT_EQ(dialog.closeBtn().isVisible(), !isSmall);
        tap({5, 5});
        EXPECT_EQ(dialog.isOpen(), !isSmall);
        // A small dialog has already been closed by the touch outside, and its close button is
        // hidden.
        if (!isSmall)
            tap(dialog.closeBtn());
        EXPECT_FALSE(dialog.isOpen());
    }
}

TEST_F(DialogFlatTest, PutsChildrenIntoTheInnerPanelAndCentresItsTitle) {
    OpenDialog& dialog = open("Managers", {1020, 1600});
    EXPECT_EQ(dialog.contentSize(), Size(930, 1267));
    // The quad is added to the dialog but lands in the panel's corner. With a panel of 930 by 1267
    // in 1020 by 1600, 43 remain at the right and 188 below.
    EXPECT_EQ(dialog.add<Quad>(10, 10).boundsIn(dialog).origin(), Point(47, 145));
    EXPECT_NEAR(dialog.getTitleLabel()->boundsIn(dialog).center().x, 510, 1);

    // The new text has another width, so the title must be centred again to stay at 1020 / 2.
    dialog.setTitle("A much longer title");
    EXPECT_NEAR(dialog.getTitleLabel()->boundsIn(dialog).center().x, 510, 1);

    const std::size_t withoutRibbon = findAll<SlicedImage>(&dialog).size();
    dialog.setTitleBgVisible(true);
    // Asking twice must not add a second ribbon, which the count of sliced images would show.
    dialog.setTitleBgVisible(true);
    EXPECT_EQ(findAll<SlicedImage>(&dialog).size(), withoutRibbon + 1);
    dialog.setTitleBgVisible(false);
    EXPECT_EQ(findAll<SlicedImage>(&dialog).size(), withoutRibbon);
}

TEST_F(DialogFlatTest, ADialogFullOfControlsIsDrawnInOneCallOrTwo) {
    // The textures have to be there before the controls below ask for images by name.
    loadTextures("managerUI");
    loadTextures("quickLogin");
    OpenDialog& dialog = open("Managers 经理", {1020, 1600});
    dialog.setTitleBgVisible(true);

    dialog.addAt<TabBar>({20, 40}).setTabs(3, [](Button& tab, int index) {
        tab.setSkin(Button::Skin::Default, StyleManager::createImage("jg_yq_down"));
        tab.setSkin(Button::Skin::Selected, StyleManager::createImage("jg_yq_up"));
        // Tabs count from 0 but the icon names from 1, so the first tab takes jg_yq_icon1.
        tab.setIcon(StyleManager::createImage(fmt::format("jg_yq_icon{}", index + 1)));
    });
    auto& list = dialog.addAt<GList<ItemRow>>({20, 140}, Size(895, 540), ListOptions{.gap = 11});
    // Eight rows of 110 with gaps of 11 need 957, more than the 540 shown, so the drag below has
    // something to scroll.
    list.setDataProvider({1101, 1102, 1103, 1104, 1105, 1106, 2101, 2102});

    addCenteredLabel(
        dialog, STYLE_BLACK_GROW_30,
        "A long line wraps, and letters that the face lacks are borrowed: Žluťoučký 한국어 Привет", {20, 700},
        890);
    // Mixed styles, colours and scripts share one label here, and all of it has to fit into the
    // draw calls allowed at the end.
    addLabel(dialog, STYLE_BLACK_30,
             "Plain <b>bold</b> <i>slanted</i> <u><font color='#66ff66'>green</font></u> สวัสดีครับ 中文",
             {20, 790}, {.html = true});
    addLabel(dialog, STYLE_LISHU_GROW_40, "Display 123", {20, 840});
    addLabel(dialog, STYLE_BLACK_GROW_24, "Small print: 12:34:56 x2.5 ∞", {400, 850});
    addProgressBar(dialog, "barGreen", {20, 910, 600, 36}, {18, 16, 204, 4}).setValue(0.4);
    dialog.addAt<SimpleLabel>({20, 970}, "Device", "AB-1234");
    auto& check = dialog.addAt<CheckBox>({400, 960});
    check.setLabel("Remember me");
    auto& input =
        dialog.addAt<TextInput>({20, 1030}, Size(400, 52), *StyleManager::getTextStyle(STYLE_BLACK_30));
    input.setBackgroundSkin(StyleManager::createScale9Image("dl_userBarBg2", {}, {20, 20, 320, 12}), 14);
    addButton(dialog, STYLE_BTN_FLAT_BLUE_LONG, "Upgrade", {20, 1120}, {});
    addButton(dialog, STYLE_BTN_FLAT_GREEN_LONG, "A caption that is far too long to fit", {330, 1120}, {});
    addButton(dialog, STYLE_BUTTON_GREEN, "No video", {660, 1130}, {}).setEnabled(false);

    tap(check);
    tap(input);
    type("mole");
    drag(centerOf(list), centerOf(list) - Point(0, 40), 0.2s, 0.2s);
    // The drag may bring in rows whose pictures are still on their way. Without this wait the
    // frame could be counted before they are drawn.
    runUntil([&] { return std::ranges::all_of(findAll<GIcon>(), &GIcon::isLoaded); });
    screenshot("dialog");

    (void)capture();
    EXPECT_LE(display().lastFrame().drawCalls, 2);
}

} // namespace
} // namespace ruvid::test
