#include "shell/Application.hpp"

#include "platform/core/EventLoop.hpp"
#include "platform/device/Launch.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "shell/Startup.hpp"
#include "shell/boot/Loading.hpp"
#include "ui/resources/EmbedResource.hpp"

#include <cstdlib>
#include <ostream>

namespace ruvid::shell {

using platform::AppWindow;

namespace {

constexpr const char* title = "Ruvid";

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
        Loading::decodePicturesAhead();
        openWindow();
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
