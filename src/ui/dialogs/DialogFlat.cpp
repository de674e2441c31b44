#include "ui/dialogs/DialogFlat.hpp"

#include "platform/core/Numbers.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/navigation/WindowManager.hpp"

namespace ruvid::ui {

namespace {

constexpr Rect panelGrid{80, 80, 80, 80};
constexpr Point contentCorner{47, 145};
constexpr double sideMargins = 90;
constexpr double marginsWithBottomBar = 333;
constexpr double marginsWithoutBottomBar = 208;

constexpr Point ribbonCorner{-35, 30};
constexpr double ribbonOverhang = 75;
constexpr double ribbonHeight = 138;
constexpr Rect ribbonGrid{134, 29, 821, 40};

constexpr double closeButtonInset = 20;
constexpr double titleTop = 48;
constexpr int titleSize = 55;

/// A dialog that is smaller than this both ways has no room for a close button.
constexpr Size smallDialog{800, 600};

} // namespace

DialogFlat::DialogFlat(std::string title, Size size, bool haveBottomBar, TextureSource textureSource,
                       std::optional<ResourceName> textureID, bool autoDisposeTexture)
    : TextureWindow(std::move(textureSource), std::move(textureID), autoDisposeTexture),
      m_title(std::move(title)),
      m_size(size),
      m_haveBottomBar(haveBottomBar) {
    TextureWindow::insert(m_frame, 0);
    TextureWindow::insert(m_container, 1);
    m_container->setPosition(contentCorner);
}

void DialogFlat::initialize() {
    TextureWindow::initialize();
    m_background = &addPanel(*m_frame, "sj_bj", Rect(m_size), panelGrid);
    addPanel(*m_frame, "sj_bj2", {contentCorner, contentSize()}, panelGrid);
    m_titleBgContainer = &m_frame->add<Sprite>();
    setTitleBgVisible(m_titleBgVisible);

    m_closeBtn = &addSkinButton(*m_frame, "close1", {}, {this, &DialogFlat::closeDialog});
    m_closeBtn->setName("closeBtn");
    m_closeBtn->setPosition(m_size.width - m_closeBtn->width() - closeButtonInset, closeButtonInset);
    m_titleLabel = &addLabel(*m_frame, STYLE_BLACK_GROW_35, {}, {0, titleTop},
                             {.color = 0xFFFFFF, .size = titleSize, .bold = true, .touchable = false});

    setTouchOutsideToClose(m_size.width < smallDialog.width && m_size.height < smallDialog.height);
}

void DialogFlat::onOpen() {
    TextureWindow::onOpen();
    showTitle();
}

Size DialogFlat::contentSize() const {
    return {m_size.width - sideMargins,
            m_size.height - (m_haveBottomBar ? marginsWithBottomBar : marginsWithoutBottomBar)};
}

void DialogFlat::setTitle(std::string title) {
    m_title = std::move(title);
    showTitle();
}

void DialogFlat::showTitle() {
    if (!m_titleLabel)
        return;
    m_titleLabel->setText(m_title);
    m_titleLabel->setFontSize(titleSize);
    const double fullHeight = m_titleLabel->height();

    // A long title shrinks, so that it stays clear of the close button.
    const double room = m_size.width - 2 * (closeButtonInset + m_closeBtn->width());
    if (m_closeBtn->isVisible() && m_titleLabel->width() > room)
        m_titleLabel->setFontSize(std::floor(titleSize * room / m_titleLabel->width()));
    m_titleLabel->setPosition(toInt32(m_size.width - m_titleLabel->width()) >> 1,
                              titleTop + (fullHeight - m_titleLabel->height()) / 2);
}

void DialogFlat::setEnabledOfClose(bool enabled) {
    m_isEnabledOfClose = enabled;
    if (m_closeBtn)
        m_closeBtn->setEnabled(enabled);
}

void DialogFlat::setTouchOutsideToClose(bool closes) {
    m_touchOutsideToClose = closes;
    if (m_closeBtn)
        m_closeBtn->setVisible(!closes);
    if (ViewData* registration = WindowManager::getWindowData(windowID().window()))
        registration->options.modalAutoHide = closes;
}

void DialogFlat::setTitleBgVisible(bool visible) {
    m_titleBgVisible = visible;
    if (!m_titleBgContainer)
        return;
    m_titleBgContainer->removeChildren();
    if (visible)
        addPanel(*m_titleBgContainer, "sc_bt_bj",
                 {ribbonCorner, {m_size.width + ribbonOverhang, ribbonHeight}}, ribbonGrid);
}

void DialogFlat::insert(std::shared_ptr<DisplayObject> child, int index) {
    // What is put beneath the frame on purpose, such as a background picture, stays with the dialog itself.
    if (index < numChildren())
        TextureWindow::insert(std::move(child), index);
    else
        m_container->addChild(child);
}

} // namespace ruvid::ui
