#include "engine/controls/CheckBox.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/fixtures/UiTest.hpp"
#include "ui/tips/GAlert.hpp"
#include "ui/tips/TipManager.hpp"

namespace ruvid::test {
namespace {

using testing::ElementsAre;

class AlertTest : public UiTest {
protected:
    static std::string message() {
        frames();
        const auto* box = find<ui::GAlert>();
        return box ? box->vars().message : "";
    }

    static void accept() { tap(*findAll<GButton>().front()); }
    static void refuse() { tap(*findAll<GButton>().back()); }

    ui::AlertAnswer noting(const std::string& note) {
        return {.callBack = [this, note] { m_answers.push_back(note); }};
    }

    std::vector<std::string> m_answers;
};

TEST_F(AlertTest, ShowOneAtATimeAndEachAnswerReachesItsOwnAlert) {
    TipManager::alert(
        "A new version is out. <font color='#66ff66'>Update now</font> to keep digging with everyone else?",
        {.accept = noting("first yes"), .refuse = noting("first no")});
    TipManager::alert("second", {.accept = noting("second yes"), .refuse = noting("second no")});
    TipManager::alert("second");
    TipManager::alert("third", {.accept = noting("third yes"), .hasRefuse = false, .windowType = 1});
    frames();
    screenshot("alert");
    EXPECT_EQ(find<CheckBox>(), nullptr);
    tap({5, 5});

    accept();
    EXPECT_EQ(message(), "second");
    refuse();
    EXPECT_EQ(message(), "third");
    EXPECT_EQ(findAll<GButton>().size(), 1U);
    accept();
    EXPECT_THAT(m_answers, ElementsAre("first yes", "second no", "third yes"));
    EXPECT_EQ(layer(LayerManager::LAYER_NAME_WINDOW).numChildren(), 0);

    TipManager::alert("third");
    EXPECT_EQ(message(), "third");
}

TEST_F(AlertTest, DismissingClosesOnlyTheOneOnDisplay) {
    TipManager::alert("first", {.accept = noting("yes")});
    TipManager::alert("second", {.windowType = 1});
    TipManager::onStageModalTouch();
    EXPECT_EQ(message(), "second");
    EXPECT_TRUE(m_answers.empty());
}

TEST_F(AlertTest, TheCheckBoxSwitchesItsAlertOffForGood) {
    EXPECT_TRUE(TipManager::alert("Sell this manager for half of the price?", {.alertID = 7}));
    TipManager::alert("another", {.alertID = 8});
    frames();
    tap(get<CheckBox>());
    screenshot("alertWithCheckBox");
    refuse();
    EXPECT_FALSE(get<CheckBox>().isSelected());

    restartProcess();
    EXPECT_FALSE(TipManager::alert("again", {.alertID = 7}));
    EXPECT_TRUE(TipManager::alert("another", {.alertID = 8}));
    EXPECT_EQ(message(), "another");
}

TEST_F(AlertTest, WaitsWhileTheApplicationIsInactive) {
    loop().setActive(false);
    TipManager::alert("later");
    EXPECT_EQ(message(), "");
    loop().setActive(true);
    EXPECT_EQ(message(), "later");
}

} // namespace
} // namespace ruvid::test
