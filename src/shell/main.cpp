#include "shell/Application.hpp"

#include <iostream>

int main(int argc, char** argv) {
    using namespace ruvid;

    const auto commandLine = platform::CommandLine::parse({argv, argv + argc}, std::cout, std::cerr);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    return shell::Application(commandLine).run(std::cerr);
}
