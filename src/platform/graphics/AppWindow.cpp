/*
 * Owns the SDL window with its OpenGL ES 2 context, and turns SDL's events into signals and calls
 * on `Device`. `open` builds a `Native` and connects `pollEvents` to the event loop, which passes
 * events on to `handle`. Drawing is measured in real pixels and input in window units, but both
 * use the same letterboxing, so a touch lands on what is drawn beneath it. `m_native` is the sign
 * of an open window: methods that size, draw or present need it, while those for the icon and text
 * input return quietly without it.
 */
#include "platform/graphics/AppWindow.hpp"

#include "platform/core/EventLoop.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/device/ChildTether.hpp"
#include "platform/device/Device.hpp"
#include "platform/graphics/Gpu.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

namespace ruvid::platform {

namespace {

/// What a new window leaves free of the desktop's height, for its title bar.
constexpr int desktopMargin = 48;
constexpr double smallestWindowScale = 1.0 / 3;

constexpr std::pair<SDL_Keycode, Key> editingKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},
};

constexpr std::pair<SDL_Keycode, DeviceKey> deviceKeys[] = {
    {SDLK_ESCAPE, DeviceKey::Back},
    {SDLK_AC_BACK, DeviceKey::Back},
    {SDLK_MENU, DeviceKey::Menu},
    {SDLK_AC_SEARCH, DeviceKey::Search},
};

void require(bool succeeded, std::string_view what) {
    if (!succeeded)
        throw std::runtime_error(fmt::format("Cannot {}: {}", what, SDL_GetError()));
}

/// Whether SDL has fallen back on drawing into memory, where there is no desktop to fit into.
bool isHeadless() {
    // Needs a running video system, as SDL gives null for the driver's name before that.
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

bool isMeantToBeHeadless() {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return driver && std::string_view(driver) == "offscreen";
}

/// Where the display was looked for, as the player set it.
std::string displayVariables() {
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value)
            named += fmt::format("{}{}={}", named.empty() ? "" : ", ", variable, value);
    return named.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : named;
}

// SDL counts these starts, and shuts its video down only after as many quits.
struct VideoSystem {
    VideoSystem() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Touches and the mouse are handled apart; were one also turned into the other, a single
        // tap would arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "reach the display");
        // A game that nobody sees would go on working and hold the save, so that the next start is refused.
        if (isHeadless() && !isMeantToBeHeadless()) {
            // The destructor does not run when the constructor throws, so the start is undone by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error(fmt::format("Cannot reach the display: none was found ({}). "
                                                 "SDL_VIDEODRIVER=offscreen runs the game unseen.",
                                                 displayVariables()));
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Size fittedToDesktop(Size size) {
    SDL_Rect desktop{};
    if (isHeadless() || SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    // On a desktop with 768 usable rows, a screen of 540 by 960 has 768 - 48 = 720 to fit into, so
    // it shrinks by 0.75 to 405 by 720 if the width allows it. The upper bound of 1 keeps it from
    // growing on a large desktop.
    return size *
           std::clamp(size.scaleToFit({desktop.w, desktop.h - desktopMargin}), smallestWindowScale, 1.0);
}

/// A graphics driver holds memory in its globals, which the leak sanitizer takes for lost once it is
/// unloaded.
void keepDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
    // `RTLD_NOLOAD` opens only what is loaded already, and the handle need not be kept, because
    // `RTLD_NODELETE` holds the library in any case. Returning 0 goes on to the next library.
    const auto pin = [](dl_phdr_info* library, std::size_t, void*) {
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(pin, nullptr);
#endif
}

// Fits the screen into the window and centres it on whole units. A screen of 540 by 960 in a
// window of 1001 by 960 keeps its size and starts at 230, rounded down from 230.5, with the bars
// at its sides.
Rect letterboxed(Size screen, Size window) {
    const Size fitted = screen * screen.scaleToFit(window);
    const Size size{std::round(fitted.width), std::round(fitted.height)};
    return {{std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)},
            size};
}

} // namespace

// Held beside `Native`, so that after `startVideo` the video stays up while `open` drops one
// window and makes the next.
struct AppWindow::Video : VideoSystem {};

// The fields are destroyed from last to first: the `Gpu`, the context, the window and then the
// video system, each before what it rests on. Reordering them would break that.
struct AppWindow::Native {
    Native(const std::string& title, Size screenSize) {
        // These attributes count only for windows and contexts that are made after them.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);

        const Size size = fittedToDesktop(screenSize);
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      toInt32(size.width), toInt32(size.height),
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        require(window != nullptr, "open a window");
        const Size smallest = screenSize * smallestWindowScale;
        SDL_SetWindowMinimumSize(window.get(), toInt32(smallest.width), toInt32(smallest.height));
        SDL_StopTextInput();
        createContext();
    }

    void createContext() {
        // This also runs when the context was lost, so the old `Gpu` goes first and then the
        // context it was made under.
        gpu.reset();
        context.reset();
        context.reset(SDL_GL_CreateContext(window.get()));
        require(context != nullptr, "start OpenGL ES 2");
        SDL_GL_SetSwapInterval(1);
        gpu.emplace();
    }

    VideoSystem video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<void, SDL_GL_DeleteContext> context;
    std::optional<Gpu> gpu;
};

// Defined here because `Video` and `Native` are incomplete in the header, and `unique_ptr` cannot
// delete an incomplete type.
AppWindow::AppWindow() = default;
AppWindow::~AppWindow() = default;

void AppWindow::showError(const std::string& title, const std::string& message) {
    if (isMeantToBeHeadless())
        return;
    // SDL draws the box in a process of its own, which a signal that ends the game would leave behind.
    const ChildTether tether;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void AppWindow::startVideo() {
    if (!m_video)
        m_video = std::make_unique<Video>();
}

void AppWindow::open(const std::string& title) {
    const bool replacesGpu = isOpen();
    // The old window goes before the new one is made, so a failure leaves none open.
    m_native.reset();
    m_native = std::make_unique<Native>(title, m_screenSize);
    keepDriverLoaded();

    // The system hears of this wish only while there is a window.
    Device::instance().setKeepAwake(Device::instance().keepsAwake());
    EventLoop::instance().poll.connect({this, &AppWindow::pollEvents});
    // Sent once `m_native` is in place, so that listeners can already reach the new `Gpu`.
    if (replacesGpu)
        gpuReplaced.emit();
    noteWhetherShown();
}

bool AppWindow::isVisible() const {
    return m_native && Device::instance().isActive() &&
           !(SDL_GetWindowFlags(m_native->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void AppWindow::setIcon(const Bitmap& icon) {
    if (!m_native)
        return;
    // The surface only borrows the bitmap's pixels, so freeing it leaves them alone. SDL copies
    // them for the icon and does not write to them, despite the cast.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(icon.pixels().data()), icon.width(), icon.height(), 32,
        icon.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_native->window.get(), surface);
    SDL_FreeSurface(surface);
}

void AppWindow::setScreenSize(Size size) {
    if (std::exchange(m_screenSize, size) != size)
        screenResized.emit();
}

void AppWindow::setWindowSize(Size size) {
    SDL_SetWindowSize(m_native->window.get(), toInt32(size.width), toInt32(size.height));
}

Size AppWindow::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_native->window.get(), &width, &height);
    return {width, height};
}

Size AppWindow::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_native->window.get(), &width, &height);
    return {width, height};
}

Rect AppWindow::screenArea() const {
    return letterboxed(m_screenSize, pixelSize());
}

// On a dense display a window of 540 units may have 1080 pixels. SDL reports the mouse in units,
// hence `windowSize` here and not `pixelSize` as in `screenArea`.
Matrix AppWindow::screenToWindow() const {
    return Matrix::mapping(Rect(m_screenSize), letterboxed(m_screenSize, windowSize()));
}

Gpu& AppWindow::gpu() {
    return m_native->gpu.value();
}

void AppWindow::present() {
    SDL_GL_SwapWindow(m_native->window.get());
}

void AppWindow::startTextInput(const Rect& area) {
    if (!m_native)
        return;
    const Rect field = screenToWindow().apply(area);
    SDL_Rect rect{toInt32(field.x), toInt32(field.y), toInt32(field.width), toInt32(field.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void AppWindow::stopTextInput() {
    if (m_native)
        SDL_StopTextInput();
}

void AppWindow::pollEvents() {
    SDL_Event event;
    // A handler may call `open`, which can fail and leave no window, so `m_native` is tested
    // before each event.
    while (m_native && SDL_PollEvent(&event))
        EventLoop::instance().guarded([&] { handle(event); });
}

void AppWindow::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        return Device::instance().requestExit();
    case SDL_APP_WILLENTERBACKGROUND:
        return Device::instance().deactivate();
    case SDL_APP_DIDENTERBACKGROUND:
        return Device::instance().suspend();
    case SDL_APP_DIDENTERFOREGROUND:
        return Device::instance().activate();
    case SDL_WINDOWEVENT:
        // SDL has set the window's flags by now, and they stay right where a system sends one change twice.
        return noteWhetherShown();
    case SDL_RENDER_DEVICE_RESET:
        m_native->createContext();
        return gpuReplaced.emit();
    case SDL_KEYDOWN:
        return handleKey(event);
    case SDL_TEXTINPUT:
        return textEntered.emit(event.text.text);
    case SDL_MOUSEWHEEL:
        return wheelTurned.emit({m_mouse, event.wheel.preciseY});
    case SDL_MOUSEMOTION:
        return moveMouse({event.motion.x, event.motion.y}, m_mouseDown);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            moveMouse({event.button.x, event.button.y}, event.button.state == SDL_PRESSED);
        return;
    case SDL_FINGERDOWN:
        return moveFinger(event, TouchPhase::Began);
    case SDL_FINGERMOTION:
        return moveFinger(event, TouchPhase::Moved);
    case SDL_FINGERUP:
        return moveFinger(event, TouchPhase::Ended);
    default:
        return;
    }
}

void AppWindow::noteWhetherShown() {
    const bool isShown =
        !(SDL_GetWindowFlags(m_native->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    // Only a change is told, and `m_shown` starts out true, so the first signal can only be
    // `hidden` and repeated window events stay silent.
    if (std::exchange(m_shown, isShown) != isShown)
        (isShown ? shown : hidden).emit();
}

void AppWindow::moveMouse(Point inWindow, bool down) {
    m_mouse = screenToWindow().inverted().apply(inWindow);
    const bool wasDown = std::exchange(m_mouseDown, down);
    // The phase comes from the button before and after: up to down is `Began`, down to down
    // `Moved`, down to up `Ended`, and up to up `Hover`.
    const TouchPhase phase = down ? (wasDown ? TouchPhase::Moved : TouchPhase::Began)
                                  : (wasDown ? TouchPhase::Ended : TouchPhase::Hover);
    pointerChanged.emit({0, phase, m_mouse});
}

void AppWindow::moveFinger(const SDL_Event& event, TouchPhase phase) {
    // A touchpad reports fingers too, but it already moves the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const Size size = windowSize();
    // Finger positions run from 0 to 1 across the window: 0.5 in a window 540 wide is 270.
    const Point inWindow{event.tfinger.x * size.width, event.tfinger.y * size.height};
    // The mask keeps the id within an `int`, and adding 1 leaves 0 to the mouse: finger 0 becomes
    // 1.
    const int id = 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF);
    pointerChanged.emit({id, phase, screenToWindow().inverted().apply(inWindow)});
}

// A held editing key goes on repeating, as when deleting text, while a device key counts once for
// each press.
void AppWindow::handleKey(const SDL_Event& event) {
    for (const auto& [code, key] : editingKeys)
        if (code == event.key.keysym.sym)
            keyPressed.emit(key);
    for (const auto& [code, key] : deviceKeys)
        if (code == event.key.keysym.sym && !event.key.repeat)
            Device::instance().pressKey(key);
}

} // namespace ruvid::platform
