#include "config/GameConfig.hpp"
#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "net/fixtures/StandInTest.hpp"
#include "net/servers/ServerListLoader.hpp"
#include "net/servers/ServiceManager.hpp"
#include "platform/core/StartError.hpp"
#include "platform/device/Settings.hpp"

#include <set>

namespace ruvid::net {
namespace {

using config::GameConfig;
using standin::paths::serverList;
using testing::ElementsAre;
using testing::IsEmpty;

// Each entry stands for one case: 4 is a busy server, 0 a test server, 5 a closed one and 1 an
// ordinary one. One has no id, "07,9" names one known and one unknown group, and group 8 has no
// server.
constexpr std::string_view servers = R"(
    <servers>
      <server id="1" url="busy" serverState="4" requestClientVersion="1.0.0" groupDepend="07,9"/>
      <server id="2" url="test" serverState="0" requestClientVersion="1.0.0"/>
      <server id="3" url="first" serverState="1" requestClientVersion="1.1.2" groupDepend="7"/>
      <server id="4" url="review" serverState="1" requestClientVersion="1.0.0"/>
      <server id="5" url="future" serverState="1" requestClientVersion="0.10.00"/>
      <server id="6" url="closed" serverState="5" requestClientVersion="1.0.0"/>
      <server url="second" serverState="1" requestClientVersion="1.0.0"/>
    </servers>
    <serverGroups><group id="7" groupName="Seven"/><group id="8" groupName="Empty"/></serverGroups>)";

class ServerListTest : public test::StandInTest {
protected:
    static void load() {
        int completions = 0;
        ServiceManager::loadServices([&] { ++completions; });
        waitForTransfers();
        EXPECT_EQ(completions, 1);
    }

    void load(std::string_view content) {
        standIn().serve(serverList,
                        [list = fmt::format("<service>{}</service>", content)](auto&) { return list; });
        load();
    }

    // The version decides what the address "review" means. If it is this build's own, that server
    // is the only one shown; otherwise it is hidden.
    void loadServers(std::string_view reviewedVersion) {
        load(fmt::format(
            R"({}<iosStates><state checkServerUrl="review" checkVersion="{}" isCheck="1"/></iosStates>)",
            servers, reviewedVersion));
    }

    static std::vector<std::string> urls(const std::vector<const ServerVO*>& list) {
        std::vector<std::string> urls;
        for (const ServerVO* server : list)
            urls.push_back(server->url);
        return urls;
    }

    static ServiceModelLocator& list() { return ServiceModelLocator::instance(); }
};

TEST_F(ServerListTest, IsProbedThenFetchedWhileTheLoadingViewIsTold) {
    std::vector<std::string> lines;
    NResponder::add(ApplicationCMD::LOADING_STATE,
                    [&](auto, const std::string& line) { lines.push_back(line); });
    platform::Settings::instance().set("referer", "ruvid.example");
    ServiceManager::loadLangFile();
    // The language file is finished before the list is asked for. It causes no visit to the
    // server, since only the probe and the list are counted below.
    waitForTransfers();
    load();

    const auto visits = standIn().visits();
    // The first request is a HEAD that only probes the address, and the second fetches the list.
    ASSERT_EQ(visits.size(), 2);
    EXPECT_EQ(visits[0].method, "HEAD");
    EXPECT_EQ(visits[1].referer, "ruvid.example");
    EXPECT_TRUE(visits[1].query.contains("t"));
    EXPECT_THAT(lines, ElementsAre("Checking your network...", "Loading server list...", "Ready..."));
    EXPECT_THAT(urls(ServiceManager::getAllServers()), ElementsAre(standIn().url(standin::paths::server)));
}

TEST_F(ServerListTest, WithoutAnAddressThePackagedOneIsRead) {
    // An empty address makes the game read the packaged list, in which this value is switched on.
    GameConfig::instance().servicePath = "";
    load();
    EXPECT_TRUE(ServiceManager::checkValueForApp("haveAdVideo"));
    EXPECT_THAT(standIn().visits(), IsEmpty());
}

// The first answer of each case goes to the probe and the second to the list, and an empty one is
// an ordinary reply. The two damaged lists do contain the value, so finding nothing shows that no
// part of a bad document is used.
TEST_F(ServerListTest, TheStartGoesOnWithoutOne) {
    const std::vector<standin::Mishap> cases[] = {
        {{.status = 503}},
        {{}, {.status = 404}},
        {{}, {.cutAfter = 20}},
        {{}, {.body = "<html><global haveAdVideo='1'/></html>"}},
        {{}, {.body = "<service><global haveAdVideo='1'/>"}},
    };
    for (const auto& mishaps : cases) {
        for (const standin::Mishap& mishap : mishaps)
            standIn().script(serverList, mishap);
        load();
        EXPECT_EQ(ServiceManager::getValueFromAppOrGlobal("haveAdVideo"), std::nullopt);
        EXPECT_EQ(ServiceManager::getServerDataByUrl(""), nullptr);
    }
}

TEST_F(ServerListTest, AListUpToTheLargestLengthIsReadAndALongerOneIsRefusedAsADamagedOneIs) {
    const std::string list = R"(<service><global haveAdVideo="1"/></service>)";
    // The longer list comes first, so its refusal cannot be hidden by values from a list that was
    // accepted before.
    for (const std::size_t length : {ServerListLoader::largestList + 1, ServerListLoader::largestList}) {
        SCOPED_TRACE(length);
        // The first answer is the probe's.
        standIn().script(serverList, {});
        standIn().script(serverList, {.body = grownTo(list, "</service>", length)});
        load();
        EXPECT_EQ(ServiceManager::checkValueForApp("haveAdVideo"), length <= ServerListLoader::largestList);
    }
}

// The second app entry is this build's. Its gameID hides the global one, while fbid, which it
// lacks, falls back to the global 4.
TEST_F(ServerListTest, ThisBuildsValuesComeBeforeTheGlobalOnes) {
    load(R"(<appMap>
              <app bundleID="other" gameID="1"/>
              <app bundleID="com.plovix.ruvid" gameID="2" reportErrorLog="1"/>
            </appMap>
            <global gameID="3" fbid="4" openErrorAlert="1">
              <f><other>x</other><default value="y"/></f>
            </global>)");
    EXPECT_EQ(ServiceManager::getValueFromAppOrGlobal("gameID"), "2");
    EXPECT_EQ(ServiceManager::getFacebookID(), "4");
    EXPECT_EQ(ServiceManager::getFValue(), "y");
    EXPECT_TRUE(ServiceManager::checkValueForApp("openErrorAlert"));
    // Looks only at the app's own entry, unlike checkValueForApp, which also accepts the global
    // value.
    EXPECT_FALSE(ServiceManager::checkAppFuncOpen("openErrorAlert"));
    EXPECT_TRUE(list().reportErrorLog);
}

TEST_F(ServerListTest, ListsAndGroupsTheServersThatThisBuildMayEnter) {
    loadServers("9.9");
    // Servers in state 1 come before the busy one, and within a state the order of the document
    // holds. "first" asks for 1.1.2 and is listed while "future" with 0.10.00 is not, so the
    // versions are not compared part by part.
    EXPECT_THAT(urls(ServiceManager::getAllServers()), ElementsAre("first", "second", "busy"));
    // Entries match by address or by id, and unknown ones are dropped. A closed server is still
    // returned here.
    EXPECT_THAT(urls(ServiceManager::getHaveLoginedServers(std::vector<std::string>{"second", "gone", "6"})),
                ElementsAre("second", "closed"));

    list().updateGroupData();
    std::vector<std::string> groups;
    for (const ServerGroup& group : list().groupData)
        groups.push_back(fmt::format("{}:{}", group.groupName, fmt::join(urls(group.servers), ",")));
    // "07" matches group 7, so group numbers are not compared as text. The unknown group 9 and the
    // empty group 8 produce no entry, and a server without a group goes to the default one.
    EXPECT_THAT(groups, ElementsAre("Recommend:first,second", "Seven:first,busy", "Default:second"));

    // The test server appears only while the log is shown.
    GameConfig::instance().setShowLog(true);
    EXPECT_THAT(urls(ServiceManager::getAllServers()), ElementsAre("test", "first", "second", "busy"));
}

TEST_F(ServerListTest, ABuildUnderReviewSeesOnlyTheReviewServer) {
    loadServers("1.1.2");
    EXPECT_THAT(urls(ServiceManager::getAllServers()), ElementsAre("review"));
}

TEST_F(ServerListTest, ChoosesByIdThenAddressThenChance) {
    loadServers("9.9");
    std::set<std::string> chosen;
    list().serverChosen.connect(
        [&](const std::string& url, const std::string& id) { chosen.insert(url + "#" + id); });

    // The id wins over the address, although "busy" exists as well. With an unknown id such as 77
    // the address decides, even for a server that the list would not show.
    EXPECT_EQ(ServiceManager::getServerDataByUrl("busy", "6")->url, "closed");
    EXPECT_EQ(ServiceManager::getServerDataByUrl("future", "77")->url, "future");
    // With neither id nor address known, the draw falls on "first" or "second". Fifty draws make
    // it all but certain that both turn up.
    for (int draw = 0; draw < 50; ++draw)
        ServiceManager::getServerDataByUrl("gone");
    // The set sorts the entries and drops repeated draws. Nothing follows the last # because that
    // server has no id.
    EXPECT_THAT(chosen, ElementsAre("closed#6", "first#3", "future#5", "second#"));
}

TEST_F(ServerListTest, AMissingLanguageFileEndsTheStart) {
    GameConfig::instance().newLanguage = "xx_XX";
    ServiceManager::loadLangFile();
    // The error comes out while the transfers are awaited, not from the call that starts the
    // loading.
    EXPECT_THROW(waitForTransfers(), platform::StartError);
}

} // namespace
} // namespace ruvid::net
