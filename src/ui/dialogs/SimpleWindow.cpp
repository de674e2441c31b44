/*
 * Lays a fixed frame over a background picture: the content box, an empty container at the same
 * corner, and the close button, which calls the virtual `closeWindow`.
 */
#include "ui/dialogs/SimpleWindow.hpp"

#include "ui/controls/Builders.hpp"
#include "ui/dialogs/WindowNames.hpp"
#include "ui/resources/ResourcePath.hpp"

namespace ruvid::ui {

namespace {

constexpr Size designSize{960, 600};
constexpr Rect box{10, 64, 940, 526};
constexpr Rect boxGrid{10, 10, 40, 40};
constexpr Point closeButtonCorner{901, 0};

} // namespace

void SimpleWindow::initialize() {
    TextureWindow::initialize();
    auto& picture = add<GIcon>(ResourcePath::getBackgrounds("bgTabWindow"));
    picture.setAutoDispose(false);
    picture.setTouchable(false);

    // With `offsetX` at 20, the box and the container both start at x = 30, while the close button
    // stays at 901.
    const Rect area = box.translated({offsetX, 0});
    // Held by a shared pointer, so `windowBox()` stays valid even after a subclass takes the box
    // off the window.
    m_windowBox = shared(addPanel(*this, "windowBox", area, boxGrid));
    m_windowContainer = &addAt<Sprite>(area.origin());
    addSkinButton(*this, "close", closeButtonCorner, {this, &SimpleWindow::closeWindow})
        .setName(closeButtonName(windowID()));
    setViewPort(Rect(designSize));
}

} // namespace ruvid::ui
