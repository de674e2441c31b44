/*
 * Answers questions about the list that ServiceModelLocator holds, and keeps no state of its own.
 * Text values are copied out, while servers and other records are returned as pointers into the
 * list's vectors, so they last only until those vectors change. Settings are looked up in the
 * application's own data and, for some queries, then in the global data. Server lookups go from an
 * exact match to a suggestion.
 */
#include "net/servers/ServiceManager.hpp"

#include "config/ApplicationManager.hpp"
#include "config/GameConfig.hpp"
#include "framework/log/Log.hpp"
#include "net/servers/ServerListLoader.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/StartError.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LanguageManager.hpp"

namespace ruvid::net::ServiceManager {

using config::ApplicationManager;
using Values = ServiceModelLocator::Values;

namespace {

ServiceModelLocator& list() {
    return ServiceModelLocator::instance();
}

// A missing key gives no value, which differs from a key whose text is empty.
Value lookUp(const Values& values, std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? Value() : entry->second;
}

std::string describe(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values)
        text += fmt::format("{}={};", key, value);
    return text;
}

// The result points into records, so the vector must outlive it; null means no match.
template <typename Record, typename Predicate>
const Record* first(const std::vector<Record>& records, Predicate matches) {
    const auto record = std::ranges::find_if(records, matches);
    return record == records.end() ? nullptr : &*record;
}

/// Whether the server is not kept for a review, and this build is new enough for it.
bool isEligible(const ServerVO& server) {
    // A server that requires exactly this build's version is still let in.
    return !list().checkDic.contains(server.url) &&
           ApplicationManager::getVersionValue(server.requestClientVersion) <=
               ApplicationManager::instance().appVersion;
}

std::vector<const ServerVO*> eligibleServers(ServerState state) {
    std::vector<const ServerVO*> servers;
    for (const ServerVO& server : list().serverList) {
        if (server.serverState == state && isEligible(server))
            servers.push_back(&server);
    }
    return servers;
}

const ServerVO* suggestServer() {
    constexpr int lots = 1000;
    const auto candidates = eligibleServers(ServerState::Recommend);
    if (candidates.empty())
        return nullptr;

    const int count = static_cast<int>(candidates.size());
    // Three candidates get 333 lots each: draws 1 to 333 pick the first, 334 to 666 the second and
    // the rest the third. The minimum of one avoids a division by zero when there are more than
    // 1000 candidates.
    const int lotsEach = std::max(lots / count, 1);
    const int draw = platform::Random::instance().below(lots);
    // The clamp catches the lots left over by the division. Seven candidates get 142 each, so a
    // draw of 999 gives 998 / 142 = 7, which is brought back to the last index, 6.
    return candidates[static_cast<std::size_t>(std::clamp((draw - 1) / lotsEach, 0, count - 1))];
}

// An empty wanted text matches nothing; otherwise it would pick the first server that has no id.
const ServerVO* findServer(std::string ServerVO::*field, std::string_view wanted) {
    return first(list().serverList,
                 [&](const ServerVO& server) { return !wanted.empty() && server.*field == wanted; });
}

} // namespace

// onComplete also runs when no list was loaded, so callers must be ready for lookups that find
// nothing.
void loadServices(Callback<> onComplete) {
    ServerListLoader::instance().load(std::move(onComplete));
}

// onComplete runs only on success; a failed load throws from inside the callback.
void loadLangFile(Callback<> onComplete) {
    LanguageManager::loadLangFile([onComplete](bool loaded) {
        if (!loaded)
            throw platform::StartError(ResourcePath::getLangPath(), "missing, or not a well-formed document");
        onComplete();
    });
}

Value getValueFromAppOrGlobal(std::string_view key) {
    Log::log(nullptr, "getValueFromAppOrGlobal:", key);
    // An attribute that is present but empty counts as found, and so hides the global value.
    if (Value value = getAppAttributeByKey(key)) {
        Log::log(nullptr, "getValue from appData:", value);
        return value;
    }
    if (Value value = lookUp(list().globalData, key)) {
        Log::log(nullptr, "getValue from globalValues:", value);
        return value;
    }
    Log::log(nullptr, "not value:", describe(list().appData), " ", describe(list().globalData));
    return std::nullopt;
}

Value getAppAttributeByKey(std::string_view key) {
    return lookUp(list().appData, key);
}

// Only the exact text "1" is true; a missing key or a text such as "true" is false. Unlike
// checkAppFuncOpen, this also accepts a global value.
bool checkValueForApp(std::string_view key) {
    return getValueFromAppOrGlobal(key) == "1";
}

bool checkAppFuncOpen(std::string_view key) {
    return getAppAttributeByKey(key) == "1";
}

std::string getServerParmByName(std::string_view key) {
    return lookUp(list().serverData, key).value_or("");
}

Value getFValue() {
    const Value own = lookUp(list().fValues, ApplicationManager::instance().appFName);
    return own ? own : lookUp(list().fValues, "default");
}

Value getGooglePublicKey() {
    return getValueFromAppOrGlobal("googlePlayPublieKey");
}

Value getFacebookID() {
    return getValueFromAppOrGlobal("fbid");
}

// An entry without a bundleID never matches, not even an empty bundleId.
const Values* getAppDataByBundleID(std::string_view bundleId) {
    return first(list().appList, [&](const Values& entry) { return lookUp(entry, "bundleID") == bundleId; });
}

const ReviewState* getCheckDataByVersion(std::string_view version) {
    return first(list().checkList, [&](const ReviewState& state) { return state.checkVersion == version; });
}

// Tries the id, then the address, then a random recommended server, and last the first eligible
// one. The two exact matches skip the eligibility check, which is how a server kept for a review
// can be found by its address. As the draw is random, two calls that match nothing may return
// different servers.
const ServerVO* getServerDataByUrl(std::string_view serverUrl, std::string_view serverId) {
    const ServerVO* server = findServer(&ServerVO::id, serverId);
    if (!server)
        server = findServer(&ServerVO::url, serverUrl);
    if (!server)
        server = suggestServer();
    if (!server)
        server = first(list().serverList, isEligible);

    // A successful lookup is also announced as a choice, so calling this merely to read a server's
    // data has an effect on the listeners.
    if (server)
        list().serverChosen.emit(server->url, server->id);
    return server;
}

std::vector<const ServerVO*> getAllServers() {
    std::vector<const ServerVO*> servers;
    // A build under review sees one server at most. checkData must be set whenever isCheckVersion
    // is, as it is dereferenced unchecked.
    if (list().isCheckVersion) {
        if (const ServerVO* server = getServerDataByUrl(list().checkData->checkServerUrl))
            servers.push_back(server);
        return servers;
    }

    using enum ServerState;
    // The result is ordered by state first and by list position second: eligible servers A (New),
    // B (Recommend) and C (New) come out as B, A, C.
    for (const ServerState state : {Test, Recommend, New, Normal, Busy}) {
        if (state != Test || config::GameConfig::instance().showLog())
            std::ranges::copy(eligibleServers(state), std::back_inserter(servers));
    }
    return servers;
}

// Each entry may be an id or an address, and the result follows the order of serverArr. Neither
// state nor version is checked, and an entry given twice yields its server twice. Empty entries
// are skipped because a server's id may be empty as well.
std::vector<const ServerVO*> getHaveLoginedServers(std::span<const std::string> serverArr) {
    std::vector<const ServerVO*> servers;
    for (const std::string& entry : serverArr) {
        for (const ServerVO& server : list().serverList) {
            if (!entry.empty() && (server.id == entry || server.url == entry))
                servers.push_back(&server);
        }
    }
    return servers;
}

} // namespace ruvid::net::ServiceManager
