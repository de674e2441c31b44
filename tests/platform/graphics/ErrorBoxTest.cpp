#include "platform/graphics/AppWindow.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace ruvid::test {
namespace {

using namespace std::chrono_literals;

/// An X server of the test's own, which draws into memory.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("Cannot make a pipe");
        std::fflush(nullptr);
        m_server = fork();
        if (m_server == 0) {
            close(ends[0]);
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            const std::string told = std::to_string(ends[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", told.c_str(), "-nolisten", "tcp", "-screen", "0",
                   "800x600x24", nullptr);
            _exit(127);
        }
        close(ends[1]);
        // The server writes its number once it takes clients.
        char digit = 0;
        while (read(ends[0], &digit, 1) == 1 && digit != '\n')
            m_name += digit;
        close(ends[0]);
        m_name.insert(0, ":");
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }

    /// Empty when the server did not start.
    [[nodiscard]] std::string name() const { return m_name.size() > 1 ? m_name : ""; }

private:
    pid_t m_server = 0;
    std::string m_name;
};

std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        // The name in brackets may hold spaces; the state and the parent follow it.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t itsParent = 0;
        if (rest >> state >> itsParent && itsParent == parent && state != 'Z')
            children.push_back(std::stoi(entry.path().filename().string()));
    }
    return children;
}

template <typename Condition>
bool waitFor(Condition condition) {
    for (std::chrono::milliseconds left = 10s; left > 0ms; left -= 10ms) {
        if (condition())
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

/// Shows the box in a process that stands for a game which failed to start, and ends that with `signal`.
void expectTheBoxToEndWithAGameEndedBy(const std::string& display, int signal) {
    std::fflush(nullptr);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        setenv("DISPLAY", display.c_str(), true);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
        platform::AppWindow::showError("Test cannot start", "Something went wrong.");
        _exit(EXIT_SUCCESS);
    }

    std::vector<pid_t> box;
    ASSERT_TRUE(waitFor([&] { return !(box = childrenOf(game)).empty(); })) << "No box was shown";
    // Let it reach the screen.
    std::this_thread::sleep_for(300ms);
    kill(game, signal);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "The game ended by itself";

    // Left behind, the box comes to this process, which adopts orphans.
    for (const pid_t process : box) {
        const bool hasEnded = waitFor([&] { return waitpid(process, nullptr, WNOHANG) == process; });
        EXPECT_TRUE(hasEnded) << "The box outlived the game";
        if (!hasEnded) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
        }
    }
}

TEST(ErrorBoxTest, GoesWithTheGameThatASignalEnds) {
    const VirtualDisplay display;
    ASSERT_NE(display.name(), "") << "Xvfb did not start";
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        expectTheBoxToEndWithAGameEndedBy(display.name(), signal);
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

} // namespace
} // namespace ruvid::test
