/*
 * Opens and closes whatever a navigator puts on the display. show places the window, builds its
 * content, delivers the data, adds it to the container and plays the effect; hide runs the closing
 * effect and ends in finishHiding, which takes the window off the display before the close
 * listener, onClose and onDispose run. Without an effect both go on at once.
 */
#include "ui/windows/Window.hpp"

#include "framework/log/Log.hpp"
#include "platform/core/StartError.hpp"
#include "platform/device/Memory.hpp"
#include "ui/controls/GIcon.hpp"
#include "ui/stage/ResizeManager.hpp"
#include "ui/windows/IEffect.hpp"

namespace ruvid::ui {

Window::Window() = default;
Window::~Window() = default;

void Window::show(Sprite& container, ViewVars vars, Listener onOpened, Listener onClosed) {
    const auto keepAlive = shared(*this);
    m_onOpened = std::move(onOpened);
    m_onClosed = std::move(onClosed);
    if (vars.position)
        setPosition(*vars.position);
    else if (vars.resizeObject)
        setResizeObject(*vars.resizeObject);
    // Content comes before data, so that whatever receives the data finds its children built.
    checkInitialize();
    vars.data.deliverTo(*this);

    if (!m_isOpen) {
        container.addChild(*this);
        validate();
        // Set before the listener runs: should that hide the window, the false from hide must
        // stand.
        m_isOpen = true;
        if (m_effect)
            m_effect->show(*this, {this, [this] { notify(m_onOpened); }});
        else
            notify(m_onOpened);
    }
    onOpen();
}

void Window::hide() {
    m_isOpen = false;
    if (!parent())
        return;
    if (m_effect)
        m_effect->hide(*this, {this, &Window::finishHiding});
    else
        finishHiding();
}

void Window::prepareOpen(Callback<> onPrepared) {
    checkInitialize();
    onPrepared();
}

void Window::setBackGround(const std::string& address) {
    backImage().setSource(address);
}

void Window::setBackGround(TexturePtr texture) {
    backImage().setSource(std::move(texture));
}

GIcon& Window::backImage() {
    if (!m_backImage) {
        m_backImage = make<GIcon>();
        m_backImage->setDelayCommit(false);
        addChildAt(m_backImage, 0);
        m_backImage->registCallBack({}, {this, &Window::validate});
    }
    return *m_backImage;
}

void Window::setResizeObject(ResizeObject record) {
    record.callBack = {this, &Window::onResize};
    // Kept before the move below hands the record on; validate looks here for whether to align.
    m_resizeObject = record;
    ResizeManager::addQuick(*this, std::move(record));
}

void Window::validate() {
    Control::validate();
    validateControlsOf(*this);
    if (m_resizeObject)
        ResizeManager::refresh(*this);
}

void Window::finishHiding() {
    // The parent may hold the last reference, and the steps after removeFromParent still use the
    // window.
    const auto keepAlive = shared(*this);
    removeFromParent();
    notify(m_onClosed);
    onClose();
    onDispose();
    platform::FreePages::instance().giveBackSoon();
}

// Takes the listener by value, so one that calls show again can replace the member while it runs.
void Window::notify(Listener listener) {
    try {
        listener(*this);
    } catch (const platform::StartError&) {
        throw;
    } catch (const std::exception& error) {
        Log::error(this, "Window callback failed: ", error.what());
    }
}

void validateControlsOf(const Sprite& container) {
    for (const auto& child : Sprite::Children(container.children()))
        if (auto* control = dynamic_cast<Control*>(child.get()))
            control->validate();
}

} // namespace ruvid::ui
