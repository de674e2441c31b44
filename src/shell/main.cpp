#include "shell/Application.hpp"

#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
// The system's D-Bus library, which SDL opens under X11, keeps one buffer until the process ends. It is not
// ours to free, and would otherwise turn every orderly exit of a checked build into a failure.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

int main(int argc, char** argv) {
    using namespace ruvid;

    const auto commandLine = platform::CommandLine::parse({argv, argv + argc}, std::cout, std::cerr);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    return shell::Application(commandLine).run(std::cerr);
}
