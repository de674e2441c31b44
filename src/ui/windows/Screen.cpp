/*
 * Keeps the background covering the layout, on validation as well as on resizing, and on closing
 * also closes the chat tip and leaves the current sub-view.
 */
#include "ui/windows/Screen.hpp"

#include "ui/chat/ChatModelLocator.hpp"
#include "ui/controls/GIcon.hpp"
#include "ui/stage/StageManager.hpp"
#include "ui/windows/WindowLoader.hpp"

namespace ruvid::ui {

Screen::Screen(TextureSource textureSource, std::optional<ResourceName> textureID, Align align,
               bool autoDisposeTexture)
    : TextureWindow(std::move(textureSource), std::move(textureID), autoDisposeTexture),
      m_viewNavigator(*this, make<WindowLoader>()),
      m_align(align) {}

void Screen::validate() {
    TextureWindow::validate();
    onResize();
}

void Screen::onResize() {
    GIcon* const picture = backGroundContent();
    // Without a size there is nothing to scale by.
    if (!picture || picture->localBounds().isEmpty())
        return;
    // A picture of 1280 by 720 in a layout of 1600 by 720 grows to 1600 by 900, losing 90 above
    // and below.
    picture->setScale(picture->layoutSize().scaleToCover(StageManager::stageLayoutSize()));
    StageManager::centerInLayout(*picture);
}

void Screen::onClose() {
    TextureWindow::onClose();
    ChatModelLocator::instance().closeChatTip();
    setCurrentView(std::nullopt);
}

void Screen::resizeContainer(DisplayObject& container, double designWidth, double designHeight) {
    const Size layout = StageManager::stageLayoutSize();
    // The smaller ratio counts: 1280 by 720 in that layout keeps scale 1 and moves 160 to the
    // right.
    const double scale = Size(designWidth, designHeight).scaleToFit(layout);
    container.setScale(scale);
    container.setPosition((layout.width - designWidth * scale) / 2,
                          (layout.height - designHeight * scale) / 2);
}

} // namespace ruvid::ui
