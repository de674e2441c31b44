#pragma once

#include "engine/display/DisplayObject.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "ui/stage/ResizeObject.hpp"

#include <map>

namespace ruvid::ui {

/// What the embedded web page is opened with.
struct WebPageData {
    std::string url;
    bool showCloseBtn = true;
    Callback<> onClose;
    Callback<void(const std::string& location)> onLocationChange;
};

/// Keeps the elements that lie over the screen, on the "ui" layer, and shows and hides them together.
class UIFaceManager final : public Singleton<UIFaceManager> {
public:
    /// An id that is taken is ignored. A separate element is left alone by `show` and `hide`.
    static void addUIElement(int id, std::shared_ptr<DisplayObject> element, Align align = Align::TOP_LEFT,
                             Point offset = {}, bool separateElement = false);

    /// Null when there is none.
    [[nodiscard]] static DisplayObject* getUIElement(int id);

    static void show() { instance().setShown(true); }
    static void hide() { instance().setShown(false); }
    [[nodiscard]] static bool isOpen() { return instance().m_shown; }

    /// Puts the chat switches back as they are at the start.
    static void reset();

    /// The game has no chat panel.
    [[nodiscard]] static DisplayObject* chatPanel() { return nullptr; }

    static void showWebPage(std::string url, bool showCloseBtn = true, Callback<> onClose = {},
                            Callback<void(const std::string&)> onLocationChange = {});

    /// Whether the current screen is one that has these elements.
    [[nodiscard]] static bool showFaceByScreen();

    bool chatOpening = true;
    bool chatAvailable = false;

private:
    struct Element {
        std::shared_ptr<DisplayObject> content;
        bool separate;
    };

    void setShown(bool shown);

    std::map<int, Element> m_elements;
    bool m_shown = false;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::UIFaceManager;
}
