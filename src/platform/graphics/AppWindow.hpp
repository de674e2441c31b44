#pragma once

#include "platform/core/Signal.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "platform/graphics/Input.hpp"

#include <string>

union SDL_Event;

namespace ruvid::platform {

class Bitmap;
class Gpu;

/// The application's window, and the input that comes through it.
///
/// The game sees a screen of a fixed size, which is fitted into the window between black bars and drawn at
/// the window's real resolution. Until `open` there is no window, and all but drawing works without one.
class AppWindow : public Singleton<AppWindow> {
public:
    static constexpr Size defaultScreenSize{540, 960};

    AppWindow();
    ~AppWindow() override;

    /// Tells the player of a fatal error and waits for their answer. Needs no window; without a display it
    /// does nothing. A signal that ends the game while it waits takes the box with it.
    static void showError(const std::string& title, const std::string& message);

    /// Reaches the display, which `open` does first otherwise, and keeps it until the end. SDL may fork a
    /// helper while its video starts, and a child forked beside a thread that holds a lock, such as the
    /// heap's, hangs before it can run its program: so the launch does this before it starts any thread.
    /// Throws `std::runtime_error` with the reason when there is no display. Drawing into memory instead,
    /// which SDL falls back on, counts as none unless SDL_VIDEODRIVER asks for it.
    void startVideo();

    /// Throws `std::runtime_error` with the reason when there is no display or no OpenGL ES 2.
    void open(const std::string& title);
    [[nodiscard]] bool isOpen() const { return m_native != nullptr; }

    /// False while closed, minimised or in the background, where a phone forbids drawing.
    [[nodiscard]] bool isVisible() const;

    /// False while the open window is minimised or hidden, whether the game is active or not.
    [[nodiscard]] bool isShown() const { return m_shown; }

    void setIcon(const Bitmap& icon);

    [[nodiscard]] Size screenSize() const { return m_screenSize; }
    void setScreenSize(Size size);

    /// Resizes the open window, as the player can.
    void setWindowSize(Size size);

    /// The size of the open window, and where the screen lies in it, in real pixels.
    [[nodiscard]] Size pixelSize() const;
    [[nodiscard]] Rect screenArea() const;

    /// The open window's GPU. It is another one after the graphics context was lost.
    [[nodiscard]] Gpu& gpu();

    /// Shows what has been drawn.
    void present();

    /// Calls up the on-screen keyboard or the input method for a field that lies at `area` of the screen.
    void startTextInput(const Rect& area);
    void stopTextInput();

    Signal<const PointerInput&> pointerChanged;
    Signal<const WheelInput&> wheelTurned;
    Signal<Key> keyPressed;
    Signal<std::string_view> textEntered;
    Signal<> screenResized;

    /// The graphics context was lost, and there is a new one without any textures.
    Signal<> gpuReplaced;

    /// The window was minimised or hidden, and then shown again: always in turn, hidden first.
    Signal<> hidden;
    Signal<> shown;

private:
    struct Video;
    struct Native;

    void pollEvents();
    void handle(const SDL_Event& event);
    void moveMouse(Point inWindow, bool down);
    void moveFinger(const SDL_Event& event, TouchPhase phase);
    void handleKey(const SDL_Event& event);
    void noteWhetherShown();
    [[nodiscard]] Size windowSize() const;
    [[nodiscard]] Matrix screenToWindow() const;

    std::unique_ptr<Video> m_video;
    std::unique_ptr<Native> m_native;
    Size m_screenSize = defaultScreenSize;
    Point m_mouse;
    bool m_mouseDown = false;
    bool m_shown = true;
};

} // namespace ruvid::platform
