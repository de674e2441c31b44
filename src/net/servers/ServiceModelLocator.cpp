/*
 * Reads the server list from XML into records, picks out what applies to this build and version,
 * and sorts the servers into groups. `read` comes first: it fills the lists, then asks
 * `ServiceManager` about them to set the switches. `updateGroupData` and `createDefaultGroupData`
 * work on what it has left. The groups hold pointers to servers and no copies, so the records must
 * stay where they are.
 */
#include "net/servers/ServiceModelLocator.hpp"

#include "config/ApplicationManager.hpp"
#include "config/GameConfig.hpp"
#include "framework/text/StringUtil.hpp"
#include "net/servers/ServiceManager.hpp"

#include <pugixml.hpp>

namespace ruvid::net {

namespace {

using Values = ServiceModelLocator::Values;

Values readValues(const pugi::xml_node& element) {
    Values values;
    // `emplace` keeps the first of two attributes with the same name.
    for (const pugi::xml_attribute attribute : element.attributes())
        values.emplace(attribute.name(), attribute.value());
    return values;
}

ServerVO readServer(const pugi::xml_node& element) {
    const auto text = [&](const char* name) { return element.attribute(name).value(); };
    return {text("id"),
            text("url"),
            text("serverName"),
            ServerState{parseInt(text("serverState"))},
            text("requestClientVersion"),
            text("groupDepend")};
}

ServerGroup readGroup(const pugi::xml_node& element) {
    return {element.attribute("id").value(), element.attribute("groupName").value()};
}

ReviewState readReviewState(const pugi::xml_node& element) {
    return {element.attribute("checkServerUrl").value(), element.attribute("checkVersion").value(),
            element.attribute("isCheck").value() == std::string_view("1")};
}

// A missing parent is a null node without children, so its list comes out empty instead of
// failing.
template <typename Record>
std::vector<Record> readAll(const pugi::xml_node& parent, const char* name,
                            Record (*read)(const pugi::xml_node&)) {
    std::vector<Record> records;
    for (const pugi::xml_node element : parent.children(name))
        records.push_back(read(element));
    return records;
}

ServerGroup makeDefaultGroup() {
    return {std::string(ServiceModelLocator::defaultGroup), "Default"};
}

} // namespace

void ServiceModelLocator::read(const pugi::xml_node& service) {
    globalData = readValues(service.child("global"));
    // The element's name is the key; its `value` attribute is the value, or its text when it has
    // no such attribute.
    for (const pugi::xml_node entry : service.child("global").child("f"))
        fValues.emplace(entry.name(), entry.attribute("value").as_string(entry.child_value()));
    appList = readAll(service.child("appMap"), "app", readValues);
    checkList = readAll(service.child("iosStates"), "state", readReviewState);
    // Of two states with the same address the later one wins here, while `checkList` keeps both.
    for (const ReviewState& state : checkList)
        checkDic[state.checkServerUrl] = state;
    serverList = readAll(service.child("servers"), "server", readServer);
    groupData = readAll(service.child("serverGroups"), "group", readGroup);

    const auto& application = config::ApplicationManager::instance();
    // The entry has to be in `appData` before the switches below, which are looked up in it.
    if (const Values* entry = ServiceManager::getAppDataByBundleID(application.appID))
        appData = *entry;
    if (ServiceManager::checkAppFuncOpen("ShowLog"))
        config::GameConfig::instance().setShowLog(true);
    reportErrorLog = ServiceManager::checkAppFuncOpen("reportErrorLog");

    if (const ReviewState* state = ServiceManager::getCheckDataByVersion(application.appVersionName))
        checkData = *state;
    isCheckVersion = checkData && checkData->isCheck;
    haveService = true;
}

void ServiceModelLocator::updateGroupData() {
    // `findGroup` points into `groupData`, so its result is only tested and not kept across the
    // insert, which moves the groups.
    if (!findGroup(recommendedGroup))
        groupData.insert(groupData.begin(), {std::string(recommendedGroup), "Recommend"});
    if (!findGroup(defaultGroup))
        groupData.push_back(makeDefaultGroup());

    // Emptied first, so that a second call does not list the servers twice.
    for (ServerGroup& group : groupData)
        group.servers.clear();
    for (const ServerVO* server : ServiceManager::getAllServers())
        addToGroups(*server);

    // "recommend" stays even when empty; "default" goes like the others, and the next call appends
    // it again.
    std::erase_if(groupData, [](const ServerGroup& group) {
        return group.servers.empty() && group.id != recommendedGroup;
    });
}

void ServiceModelLocator::createDefaultGroupData() {
    groupData = {makeDefaultGroup()};
    for (const ServerVO& server : serverList)
        groupData.front().servers.push_back(&server);
}

ServerGroup* ServiceModelLocator::findGroup(std::string_view id) {
    const auto group = std::ranges::find(groupData, id, &ServerGroup::id);
    return group == groupData.end() ? nullptr : &*group;
}

void ServiceModelLocator::addToGroups(const ServerVO& server) {
    const auto addTo = [&](std::string_view id) {
        if (ServerGroup* group = findGroup(id))
            group->servers.push_back(&server);
    };

    // These steps do not exclude each other: a recommended server with `groupDepend` "2,5" goes
    // into "recommend", "2" and "5", as far as those groups exist.
    if (server.serverState == ServerState::Recommend)
        addTo(recommendedGroup);
    if (server.groupDepend.empty())
        addTo(defaultGroup);
    // The entry becomes a number and then text again, so it is matched in plain decimal form, and
    // a group whose id is not a number cannot be reached from here.
    for (const std::string_view entry : StringUtil::split(server.groupDepend, ','))
        addTo(std::to_string(parseInt(entry)));
}

} // namespace ruvid::net
