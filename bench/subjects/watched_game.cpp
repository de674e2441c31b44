// The game as players start it, on the real clock, with an onlooker. Once the mine is on screen the onlooker
// ends the game; with `--set visit=long` it first scrolls to the bedrock, and then minimises the window.

#include "platform/core/EventLoop.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/Settings.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "shell/Application.hpp"
#include "subjects/Figures.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/stage/StageManager.hpp"

#include <SDL.h>

#include <ctime>

namespace ruvid::bench {
namespace {

using platform::EventLoop;

constexpr int framesOfScrolling = 180;
constexpr Milliseconds timeMinimised = 5s;

class Onlooker : public Owner {
public:
    void watch() {
        // From inside the loop, so as to be called after the display has drawn.
        EventLoop::instance().post({this, [this] {
                                        EventLoop::instance().render.connect({this, &Onlooker::awaitMine});
                                    }});
    }

private:
    void awaitMine() {
        finishFrame();
        if (ScreenManager::currentScreen() != ScreenType::GAMEWORLD_SCREEN || isBooting())
            return;
        figures::tellReady();
        EventLoop::instance().render.disconnectAll(this);
        if (platform::Settings::instance().text("visit") == "long")
            EventLoop::instance().render.connect({this, &Onlooker::scroll});
        else
            platform::Device::instance().requestExit();
    }

    static bool isBooting() { return StageManager::naviteRoot().numChildren() > 0; }

    /// Without a desktop, nothing else keeps the driver from piling frames up.
    static void finishFrame() { glFinish(); }

    void scroll() {
        finishFrame();
        auto& window = platform::AppWindow::instance();
        window.wheelTurned.emit({Rect(window.screenSize()).center(), -1});
        if (++m_framesScrolled == framesOfScrolling)
            minimise();
    }

    void minimise() {
        EventLoop::instance().render.disconnectAll(this);
        // Without a desktop a window cannot be minimised; a hidden one is the same to the game.
        SDL_HideWindow(SDL_GL_GetCurrentWindow());
        m_timeUsed = std::clock();
        EventLoop::instance().setTimeout(timeMinimised, {this, &Onlooker::leave});
    }

    void leave() const {
        const Seconds used(static_cast<double>(std::clock() - m_timeUsed) / CLOCKS_PER_SEC);
        figures::tell("minimised", 100 * used / timeMinimised);
        figures::tellPeakMemory();
        platform::Device::instance().requestExit();
    }

    int m_framesScrolled = 0;
    std::clock_t m_timeUsed = 0;
};

} // namespace
} // namespace ruvid::bench

int main(int argc, char** argv) {
    using namespace ruvid;

    bench::Onlooker onlooker;
    onlooker.watch();
    return shell::Application(platform::CommandLine::parse({argv, argv + argc}, std::cout, std::cerr))
        .run(std::cerr);
}
