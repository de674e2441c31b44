#pragma once

#include "standin/StandIn.hpp"

#include <optional>

namespace standin {

/// The documents that tell the game where things are: the server list, the server's own configuration, and
/// the hot update's version file, digest list and files.
class Catalogue {
public:
    /// The server list is the packaged one, with a server, the account platform and the updates added.
    Catalogue(std::filesystem::path packagedList, std::string baseUrl, int gatewayPort);

    void setValue(const std::string& key, const std::string& value) { m_values[key] = value; }
    void offerUpdate(Files files) { m_updates.push_back(std::move(files)); }

    [[nodiscard]] std::optional<std::string> find(std::string_view path) const;

private:
    [[nodiscard]] std::string serverList() const;
    [[nodiscard]] std::string serverConfiguration() const;
    [[nodiscard]] std::string versionFile() const;
    [[nodiscard]] std::string digestList() const;
    [[nodiscard]] Files newestFiles() const;

    std::filesystem::path m_packagedList;
    std::string m_baseUrl;
    int m_gatewayPort;
    std::map<std::string, std::string> m_values;
    std::vector<Files> m_updates;
};

} // namespace standin
