/*
 * Follows GIcon from setting a source to showing its picture, and watches through isHeld whether
 * ResourceManager still keeps the packet. Taking an icon off the stage gives its picture back, and
 * a visible icon that returns with its source still set loads it again. Loads finish during
 * settle, so tests look at textures and callbacks after it.
 */
#include "ui/controls/GIcon.hpp"

#include "ui/fixtures/UiTest.hpp"
#include "ui/resources/ResourceManager.hpp"
#include "ui/resources/ResourcePath.hpp"

namespace ruvid::test {
namespace {

class GIconTest : public UiTest {
protected:
    static bool isHeld(const std::string& address) { return ResourceManager::getPacket(address) != nullptr; }

    const std::string m_coffee = ResourcePath::getItemPath(1101);
    const std::string m_rocket = ResourcePath::getItemPath(1106);
};

TEST_F(GIconTest, ShowsOnlyThePictureOfItsLatestSource) {
    auto& icon = layer().add<GIcon>(ImageSource(), Size(50, 0));
    icon.setDelayCommit(false);
    int loads = 0;
    icon.registCallBack([&] { ++loads; });
    icon.setSource(m_coffee);
    icon.setSource(m_rocket);
    settle();
    EXPECT_EQ(icon.texture()->id(), m_rocket);
    // The width stays as given, while the 0 leaves the height to the loaded picture.
    EXPECT_EQ(icon.size(), Size(50, 192));
    EXPECT_EQ(loads, 1);

    // The picture is already there, so the new callback runs at once and the earlier one is not
    // repeated.
    icon.registCallBack([&] { ++loads; });
    EXPECT_EQ(loads, 2);
}

TEST_F(GIconTest, APacketIsHeldForAsLongAsAnIconOnTheStageShowsIt) {
    // This reference keeps the icon alive while it is off the stage.
    const auto first = shared(layer().add<GIcon>(m_coffee));
    auto& second = layer().add<GIcon>(m_coffee);
    settle();
    first->removeFromParent();
    EXPECT_EQ(first->texture(), nullptr);
    EXPECT_TRUE(isHeld(m_coffee));

    // Away and back before the next layout: the packet must survive its only user's change of mind.
    second.setSource(m_rocket);
    second.setSource(m_coffee);
    frames();
    EXPECT_TRUE(isHeld(m_coffee));
    EXPECT_NE(second.texture(), nullptr);

    // A ready texture needs no packet, so the last user of the coffee packet is gone after the
    // next frames.
    second.setSource(solidTexture(2, 2, 0));
    frames();
    EXPECT_FALSE(isHeld(m_coffee));

    layer().addChild(first);
    settle();
    EXPECT_EQ(first->texture()->id(), m_coffee);
}

TEST_F(GIconTest, APictureThatWasGivenBackReturnsOnlyWhenItIsShownAndStillWanted) {
    const auto icon = shared(layer().add<GIcon>(m_coffee));
    settle();
    icon->removeFromParent();
    // Hidden when it returns to the stage, the icon does not take its packet back until it is made
    // visible.
    icon->setVisible(false);
    layer().addChild(icon);
    settle();
    EXPECT_FALSE(isHeld(m_coffee));

    icon->setVisible(true);
    (void)capture();
    settle();
    EXPECT_TRUE(isHeld(m_coffee));

    icon->removeFromParent();
    // Clearing the source while off the stage leaves nothing to reload on return.
    icon->setSource({});
    layer().addChild(icon);
    settle();
    EXPECT_EQ(icon->texture(), nullptr);
}

TEST_F(GIconTest, FailedLoadsAreLoggedAndCallNobodyBack) {
    allowMissing("nothing");
    auto& packet = layer().add<GIcon>("media/nothing.ATF?version=1");
    auto& picture = layer().add<GIcon>("media/nothing.png");
    for (GIcon* icon : {&packet, &picture})
        icon->registCallBack([] { ADD_FAILURE(); });
    settle();
    // The two addresses fail differently: the missing packet counts as loaded, the missing png
    // does not, and neither runs its callback.
    EXPECT_TRUE(packet.isLoaded());
    EXPECT_FALSE(picture.isLoaded());
    EXPECT_TRUE(hasLogged("ioError:media/nothing.png"));

    auto& logo = layer().add<GIcon>("media/builtin/Logo.png");
    settle();
    EXPECT_GT(logo.width(), 0);
}

} // namespace
} // namespace ruvid::test
