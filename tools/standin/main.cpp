#include "platform/files/Directories.hpp"
#include "platform/files/Files.hpp"
#include "standin/StandIn.hpp"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

// Reads a folder into memory, with keys relative to it: for the folder `/tmp/u`, the file
// `/tmp/u/media/a.xml` becomes `media/a.xml`. A file that cannot be read throws at `value()`, and
// `main` reports it.
standin::Files filesIn(const std::filesystem::path& folder) {
    standin::Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder)] =
                ruvid::asText(ruvid::platform::readFile(entry).value());
    }
    return files;
}

} // namespace

// The try block spans the whole function, so a failure in starting the server or reading an update
// ends with a message and exit code 1.
int main(int argc, char** argv) try {
    // These are the defaults; the parser overwrites them only for options that are given.
    standin::StandIn::Options options{.mediaDir = ruvid::platform::Directories().application,
                                      .log = &std::cerr};
    std::vector<std::filesystem::path> updates;

    CLI::App app(
        "Stands in for Ruvid's servers on this machine. Prints its address, and serves until stopped.");
    app.add_option("--media-dir", options.mediaDir, "The folder that holds media/");
    app.add_option("--player", options.playerFile, "The file that remembers rewards, orders and the archive");
    app.add_option("--port", options.port, "The HTTP port; a free one by default");
    app.add_option("--update", updates, "A folder that holds a changed media/, offered as a hot update");
    // Returns from `main` by itself after `--help` or a wrong option, before any server exists.
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    standin::StandIn server(options);
    // Updates are offered in the order of the command line, before the address is printed, so a
    // client that waits for the address finds them all.
    for (const auto& folder : updates)
        server.offerUpdate(filesIn(folder));
    std::cout << server.url() << '\n' << std::flush;

    int received = 0;
    // Sleeps until one of the two signals arrives. The return then destroys `server`, which stops
    // its threads in order.
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "ruvid-standin: " << error.what() << '\n';
    return 1;
}
