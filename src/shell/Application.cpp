#include "shell/Application.hpp"

#include "platform/core/EventLoop.hpp"
#include "platform/device/Launch.hpp"
#include "platform/device/Memory.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "platform/graphics/Gpu.hpp"
#include "shell/Startup.hpp"
#include "shell/boot/Loading.hpp"
#include "ui/resources/EmbedResource.hpp"

#include <cstdlib>
#include <ostream>

namespace ruvid::shell {

using platform::AppWindow;

namespace {

constexpr const char* title = "Ruvid";

/// What the textures of the launch and the buffers beside them take from the heap, a little less than all:
/// what is set aside and not taken by the time the mine shows adds to the peak of memory.
constexpr std::size_t launchTextures = std::size_t{120} << 20;

void openWindow() {
    auto& window = AppWindow::instance();
    window.open(title);
    if (const auto icon = ui::EmbedResource::getBitmap("icon"))
        window.setIcon(*icon);
}

} // namespace

Application::~Application() {
    SingletonFactory::clear();
}

int Application::run(std::ostream& error) {
    try {
        start(m_commandLine);
        // Before the first thread, as SDL may fork while its video starts.
        AppWindow::instance().startVideo();
        Loading::decodePicturesAhead();
        openWindow();
        auto& heap = platform::LaunchHeap::instance();
        if (AppWindow::instance().gpu().isSoftware())
            heap.reserve(launchTextures);
        platform::openAhead(heap);
        return platform::EventLoop::instance().run();
    } catch (const std::exception& failure) {
        // The box waits for the player, and should not do so over a dead window, with the save locked.
        SingletonFactory::clear();
        error << title << " cannot start. " << failure.what() << '\n';
        AppWindow::showError(std::string(title) + " cannot start", failure.what());
        return EXIT_FAILURE;
    }
}

void Application::start(const platform::CommandLine& commandLine) {
    platform::launch(commandLine);
    Startup::instance();
}

} // namespace ruvid::shell
