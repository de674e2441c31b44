#pragma once

#include "platform/services/WebView.hpp"
#include "ui/dialogs/Dialog.hpp"
#include "ui/navigation/UIFaceManager.hpp"

namespace ruvid::ui {

/// The dialog that shows a web page. `UIFaceManager::showWebPage` opens it.
class EmbedWebPage : public Dialog, public Receives<WebPageData> {
public:
    EmbedWebPage();

    /// Null while the dialog is closed.
    [[nodiscard]] platform::WebView* webPage() const { return m_webPage.get(); }

protected:
    void onOpen() override;
    void onClose() override;

private:
    [[nodiscard]] Rect pageArea() const;

    Size m_screen;
    std::shared_ptr<platform::WebView> m_webPage;
};

} // namespace ruvid::ui
