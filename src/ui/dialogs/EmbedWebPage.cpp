#include "ui/dialogs/EmbedWebPage.hpp"

#include "config/ApplicationManager.hpp"
#include "framework/log/Log.hpp"
#include "framework/system/SystemManager.hpp"
#include "ui/controls/GButton.hpp"
#include "ui/stage/StageManager.hpp"

namespace ruvid::ui {

namespace {

/// What the page leaves free of the screen when the close button must be reached, in design units.
constexpr double margin = 15;
constexpr double topMargin = 55;

} // namespace

EmbedWebPage::EmbedWebPage()
    : Dialog(config::ApplicationManager::instance().appFileName, StageManager::stageLayoutSize()),
      m_screen(StageManager::fullScreenWidth(), StageManager::fullScreenHeight()) {}

void EmbedWebPage::onOpen() {
    Dialog::onOpen();
    // A desktop shows the page in the browser, from where nothing can close this dialog.
    closeBtn().setVisible(vars().showCloseBtn || SystemManager::isPC());
    m_webPage = make<platform::WebView>(pageArea());
    if (vars().onLocationChange)
        m_webPage->locationChanged.connect(vars().onLocationChange);
    Log::log(this, "openURL:", vars().url);
    m_webPage->loadUrl(vars().url);
}

void EmbedWebPage::onClose() {
    Dialog::onClose();
    m_webPage.reset();
    // It may open this dialog again, which replaces the data.
    const Callback<> onClosed = vars().onClose;
    onClosed();
}

Rect EmbedWebPage::pageArea() const {
    const double scale = vars().showCloseBtn ? StageManager::scaleFactor() : 0;
    return Rect::fromEdges(margin * scale, topMargin * scale, m_screen.width - margin * scale,
                           m_screen.height - margin * scale);
}

} // namespace ruvid::ui
