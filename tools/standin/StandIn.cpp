/*
 * Runs an HTTP server on this machine, records each GET and POST, and answers from registered
 * pages, the accounts or the catalogue. Library threads enter through `Site::answer`, while the
 * public methods of `StandIn` come from the owner's thread; both take `Site::mutex` before they
 * touch shared state. A scripted mishap can replace, cut or delay a single answer. Pages run under
 * that same lock.
 */
#include "standin/StandIn.hpp"

#include "platform/files/Files.hpp"
#include "standin/Accounts.hpp"
#include "standin/Catalogue.hpp"
#include "standin/GameServer.hpp"
#include "standin/Gateway.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace standin {

namespace {

constexpr const char* contentType = "application/octet-stream";
constexpr int found = 200;
constexpr int notFound = 404;

/// Enough for a whole queue of downloads to be held at once.
constexpr std::size_t threadCount = 12;

/// The salt of the sign-in's credential, which the game reads from the same settings.
std::string signInSalt(const std::filesystem::path& settingsFile) {
    // The parser is told not to throw and to accept comments. Text that does not parse, or a file
    // that cannot be read, gives a value that is no object and so fails the next check.
    const auto settings =
        nlohmann::json::parse(ruvid::asText(ruvid::platform::readFile(settingsFile).value_or(ruvid::Bytes())),
                              nullptr, false, true);
    if (!settings.is_object() || !settings.contains("signInSalt") || !settings["signInSalt"].is_string())
        throw ruvid::platform::FileError(settingsFile, "holds no sign-in salt");
    return settings["signInSalt"].get<std::string>();
}

/// Binds `server`, and gives the address that it can be reached at.
std::string bindLocally(httplib::Server& server, int port) {
    // The library hands out its socket only through this callback. It keeps the callback after
    // this function has returned, hence the shared number instead of a local one.
    const auto listener = std::make_shared<int>();
    server.set_socket_options([listener](int socket) { *listener = socket; });
    if (port == 0)
        port = server.bind_to_any_port(host);
    else if (!server.bind_to_port(host, port))
        port = -1;
    if (port < 0)
        throw std::runtime_error("The stand-in cannot listen on that port.");

    // The library's backlog of five would make every burst of downloads wait a second.
    listen(*listener, SOMAXCONN);
    return std::string("http://") + host + ':' + std::to_string(port);
}

// Announces the full size but delivers only `count` bytes, then returns false, which makes the
// library give up. With a body of 10 bytes and a count of 4, the client is promised 10 and gets 4.
// The part is copied because the library asks for it after the handler has returned.
void sendCut(httplib::Response& response, const std::string& body, std::size_t count) {
    response.set_content_provider(
        body.size(), contentType,
        [part = body.substr(0, count)](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(part.data(), part.size());
            return false;
        });
}

} // namespace

/// The HTTP server, and everything that its threads share under one lock.
class StandIn::Site {
    // Must stay the first member: members are initialized in the order of their declaration, and
    // `baseUrl` binds this server. `catalogue` in turn needs `baseUrl` and `gateway`.
    httplib::Server m_server;

public:
    explicit Site(const Options& options)
        : baseUrl(bindLocally(m_server, options.port)),
          game(options.mediaDir / "media/en_US/metadata/tqConfigLibrary_client.bin", options.playerFile,
               signInSalt(options.mediaDir / "media/settings.json"),
               [this, out = options.log](const std::string& line) { note(line, out); }),
          catalogue(options.mediaDir / "media/en_US/config/service.xml", baseUrl, gateway.port()) {
        // The game's messages are a page like those of `serve`, which can therefore replace them.
        pages[paths::messages] = [this](const Visit& visit) { return game.answer(visit.body); };

        // The body is taken as it comes: the library would refuse a long one that calls itself a form.
        m_server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& read) {
            std::string body;
            read([&](const char* data, std::size_t size) { return body.append(data, size), true; });
            answer(request, std::move(body), response);
        });
        m_server.Get(".*", [this](const auto& request, auto& response) { answer(request, "", response); });
        m_server.new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
        // One request per connection, so that no idle connection keeps a thread of the pool.
        m_server.set_keep_alive_max_count(1);

        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        // Until then, the server would miss a `stop`.
        while (!m_server.is_running())
            std::this_thread::yield();
    }

    // Held answers must be woken before the server stops, since its thread cannot finish while
    // they wait. The lock is given up before `stop`, because they need it to wake.
    ~Site() {
        {
            const std::scoped_lock lock(mutex);
            m_stopping = true;
        }
        released.notify_all();
        m_server.stop();
    }

    const std::string baseUrl;
    const Gateway gateway;

    std::mutex mutex;
    GameServer game;
    Catalogue catalogue;
    Accounts accounts;
    std::map<std::string, std::function<std::string(const Visit&)>> pages;
    // Mishaps that still wait for a request, by path, in the order in which they were scripted.
    std::map<std::string, std::deque<Mishap>> mishaps;
    std::vector<Visit> visits;
    std::vector<std::string> log;
    std::condition_variable released;
    // Counts the calls of `release`. A held answer waits for a change of this number, so an
    // earlier release does not let it through.
    int releases = 0;

private:
    /// Called under the lock, as every page is.
    void note(const std::string& line, std::ostream* out) {
        log.push_back(line);
        if (out)
            *out << "ruvid-standin: " << line << '\n' << std::flush;
    }

    void answer(const httplib::Request& request, std::string body, httplib::Response& response) {
        const Visit visit{request.method,
                          request.path,
                          {request.params.begin(), request.params.end()},
                          request.target,
                          request.get_header_value("referer"),
                          request.get_header_value("content-type"),
                          std::move(body)};

        std::unique_lock lock(mutex);
        // Recorded before any waiting, so `visits` shows a request whose answer is still held.
        visits.push_back(visit);
        const Mishap mishap = takeMishap(visit.path);
        // A scripted body keeps the page from running at all, so a message to the game server then
        // has no effect. A mishap with only a status still runs the page and sends its content.
        const std::optional<std::string> content = mishap.body ? mishap.body : contentFor(visit);
        // The wait gives up the lock, so other requests go on. The content has been made by now,
        // and later changes do not alter it.
        if (mishap.held)
            released.wait(lock, [this, before = releases] { return releases != before || m_stopping; });

        // An empty string still counts as content and gives 200; only a missing one gives 404.
        response.status = mishap.status.value_or(content ? found : notFound);
        if (content && mishap.cutAfter)
            sendCut(response, *content, *mishap.cutAfter);
        else if (content)
            response.set_content(*content, contentType);
    }

    // Each mishap is used up by one request. Without one, the default `Mishap` changes nothing.
    Mishap takeMishap(const std::string& path) {
        std::deque<Mishap>& waiting = mishaps[path];
        if (waiting.empty())
            return {};
        Mishap next = std::move(waiting.front());
        waiting.pop_front();
        return next;
    }

    // Pages match the exact path and come first, so `serve` can override a single account call or
    // catalogue file. The accounts take what is left under their prefix.
    std::optional<std::string> contentFor(const Visit& visit) {
        if (const auto page = pages.find(visit.path); page != pages.end())
            return page->second(visit);
        return visit.path.starts_with(paths::accounts) ? accounts.answer(visit) : catalogue.find(visit.path);
    }

    bool m_stopping = false;
    // Declared last, so that it is joined before the members that its requests use are destroyed.
    std::jthread m_thread;
};

StandIn::StandIn(const Options& options) : m_site(std::make_unique<Site>(options)) {}
// Defined here because `unique_ptr` needs the complete `Site` to destroy it.
StandIn::~StandIn() = default;

// Needs no lock, as `baseUrl` is constant once the site exists.
std::string StandIn::url(const std::string& path) const {
    return m_site->baseUrl + path;
}

int StandIn::gatewayPort() const {
    return m_site->gateway.port();
}

void StandIn::setListValue(const std::string& key, const std::string& value) {
    const std::scoped_lock lock(m_site->mutex);
    m_site->catalogue.setValue(key, value);
}

void StandIn::offerUpdate(Files files) {
    const std::scoped_lock lock(m_site->mutex);
    m_site->catalogue.offerUpdate(std::move(files));
}

void StandIn::passDays(int days) {
    const std::scoped_lock lock(m_site->mutex);
    m_site->game.passDays(days);
}

// `page` runs while the lock is held. It must not call the methods here that take the lock, such
// as `visits` or `release`, or it would block forever.
void StandIn::serve(const std::string& path, std::function<std::string(const Visit&)> page) {
    const std::scoped_lock lock(m_site->mutex);
    m_site->pages[path] = std::move(page);
}

void StandIn::script(const std::string& path, Mishap mishap) {
    const std::scoped_lock lock(m_site->mutex);
    m_site->mishaps[path].push_back(std::move(mishap));
}

// Frees all the answers that are held now. Those that arrive later wait for the next call.
void StandIn::release() {
    const std::scoped_lock lock(m_site->mutex);
    ++m_site->releases;
    m_site->released.notify_all();
}

// Returns a copy made under the lock, which later requests do not change.
std::vector<Visit> StandIn::visits() const {
    const std::scoped_lock lock(m_site->mutex);
    return m_site->visits;
}

std::vector<std::string> StandIn::logged() const {
    const std::scoped_lock lock(m_site->mutex);
    return m_site->log;
}

} // namespace standin
