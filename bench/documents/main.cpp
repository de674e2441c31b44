// How long each document from outside holds the game's thread: the shipped file; one grown to the most that
// the game takes, by repeating its own rows, and in the densest rows that the game reads; and ones grown to
// 5.6 MB, 64 MB and the download's limit. A document that arrives through the loader is loaded from a file as
// the game loads it, and the longest turn of the loop is taken, the reader's work included. The start-up file
// and a packet's description are read in one step, as the game reads them. Each is run several times, and the
// shortest and longest of the longest holds are printed, with whether the game took the document: of every
// document, or of the one named.
//
//     document_bench MEDIA_DIR [RUNS] ["version file"]

#include "config/GameConfig.hpp"
#include "net/XmlReply.hpp"
#include "net/channel/XmlMessageMapping.hpp"
#include "net/servers/ServerListLoader.hpp"
#include "net/servers/ServiceModelLocator.hpp"
#include "net/update/DownloadFolder.hpp"
#include "net/update/VersionFile.hpp"
#include "platform/core/EventLoop.hpp"
#include "protocol/codec/BigEndian.hpp"
#include "ui/packets/TexturePacket.hpp"
#include "ui/resources/ResourcePath.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <utility>

namespace {

using namespace ruvid;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Grower = std::function<std::string(std::size_t size)>;
using Folder = std::shared_ptr<std::optional<net::DownloadFolder>>;

constexpr std::size_t megabyte = std::size_t{1} << 20;

/// How long reading a document held the game's thread at the most, and whether the game took it.
struct Held {
    double milliseconds = 0;
    bool taken = false;
};

struct Document {
    std::string name;
    std::string shipped;
    std::size_t largest;

    /// The text of the document grown to about `size` bytes by its honest rows, and by the densest ones.
    Grower grown;
    Grower densest;

    /// Reads the file, whose content is given too.
    std::function<Held(const fs::path& file, const std::string& text)> hold;
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// `text`, then blanks up to `size` bytes with `tail`, then `tail`.
std::string padded(std::string text, std::string_view tail, std::size_t size) {
    text.append(size - std::min(size, text.size() + tail.size()), ' ');
    return text + std::string(tail);
}

/// `head`, then as many rows as fit into `size` bytes with `tail`, `most` at the most, then blanks up to that
/// size, then `tail`.
std::string repeated(std::string_view head, const std::function<std::string(int)>& row, std::string_view tail,
                     std::size_t size, std::size_t most = std::numeric_limits<std::size_t>::max()) {
    std::string text(head);
    text.reserve(size);
    for (int i = 0; std::cmp_less(i, most); ++i) {
        const std::string next = row(i);
        if (text.size() + next.size() + tail.size() > size)
            break;
        text += next;
    }
    return padded(std::move(text), tail, size);
}

/// The text between the first `from` and the last `to`, as the rows that a document repeats.
std::string rowsOf(const std::string& text, std::string_view from, std::string_view to) {
    const std::size_t first = text.find(from);
    return text.substr(first, text.rfind(to) - first);
}

/// `rows` with the values of the attribute `name` made their own for copy `i`.
std::string renamed(std::string rows, std::string_view name, int i) {
    const std::string start = fmt::format("{}=\"", name);
    for (std::size_t at = 0; (at = rows.find(start, at)) != std::string::npos;)
        rows.insert(at += start.size(), fmt::format("{}_", i));
    return rows;
}

/// The longest turn of the loop while the file comes through the loader, at most `largest` bytes of it, and
/// `read` takes it, after `prepare`, which is outside the measure.
auto throughTheLoader(std::size_t largest, const std::function<bool(const net::XmlReply&)>& read,
                      const std::function<void()>& prepare = {}) {
    return [=](const fs::path& file, const std::string&) {
        if (prepare)
            prepare();
        std::optional<bool> taken;
        net::XmlReply::load({.url = file.string()}, largest,
                            [&](const net::XmlReply& reply) { taken = read(reply); });
        Held held;
        while (!taken) {
            const auto start = Clock::now();
            platform::EventLoop::instance().turn();
            held.milliseconds = std::max(held.milliseconds, millisecondsSince(start));
        }
        held.taken = *taken;
        return held;
    };
}

/// How long unpacking a packet of the picture of `shipped` with `description` held the thread, as a hot
/// update's would be unpacked.
Held unpackWith(const Bytes& shipped, const std::string& description) {
    const std::size_t trailer = 17;
    const auto shippedDescription =
        protocol::readBigEndian<std::uint32_t>(ByteView(shipped).subspan(shipped.size() - trailer));
    Bytes bytes(shipped.begin(), shipped.end() - trailer - shippedDescription);
    bytes.insert(bytes.end(), description.begin(), description.end());
    protocol::appendBigEndian(bytes, static_cast<std::uint32_t>(description.size()));
    bytes.insert(bytes.end(), shipped.end() - (trailer - 4), shipped.end());
    // The packet lets its bytes go after the measure: that is the download's work, whatever it holds.
    ui::TexturePacket packet;
    const auto start = Clock::now();
    Held held{.taken = true};
    try {
        packet.unpack(std::move(bytes));
    } catch (const ui::PacketError&) {
        held.taken = false;
    }
    held.milliseconds = millisecondsSince(start);
    return held;
}

std::string descriptionOf(const Bytes& packet) {
    ui::TexturePacket read(/*autoDisposeRawData=*/false);
    read.unpack(packet);
    return std::string(asText(read.configBytes()));
}

void measure(const Document& document, const fs::path& scratch, int runs) {
    const std::vector<std::pair<std::string, std::string>> inputs{
        {"shipped", document.shipped},
        {"largest taken", document.grown(document.largest)},
        {"largest taken, densest", document.densest(document.largest)},
        {"5.6 MB", document.grown(5'600'000)},
        {"64 MB", document.grown(64 * megabyte)},
        {"256 MB", document.grown(256 * megabyte)},
    };
    for (const auto& [label, text] : inputs) {
        const fs::path file = scratch / "document.xml";
        std::ofstream(file, std::ios::binary) << text;
        double shortest = std::numeric_limits<double>::max();
        Held longest;
        for (int run = 0; run < runs; ++run) {
            const Held held = document.hold(file, text);
            shortest = std::min(shortest, held.milliseconds);
            longest = {std::max(longest.milliseconds, held.milliseconds), held.taken};
        }
        std::cout << fmt::format("| {} | {} ({} bytes) | {} | {:.2f}–{:.2f} ms |\n", document.name, label,
                                 text.size(), longest.taken ? "taken" : "refused", shortest,
                                 longest.milliseconds)
                  << std::flush;
    }
}

Document messageMapping(const fs::path& media) {
    const std::string mapping = contentOf(media / "en_US/metadata/message_mapping-CsScAll.xml");
    const std::string rows = rowsOf(mapping, "<message ", "</messages>");
    return {
        "message mapping",
        mapping,
        net::XmlMessageMapping::largestFile,
        [rows](std::size_t size) {
            // Each copy under other ids, as a longer protocol would bring them.
            return repeated(
                "<messages>", [&](int i) { return renamed(rows, "id", i); }, "</messages>", size);
        },
        [](std::size_t size) {
            // Each line names a type that the game does not know, and is logged.
            return repeated(
                "<messages>", [](int i) { return fmt::format(R"(<message id="{}" className="a"/>)", i); },
                "</messages>", size);
        },
        throughTheLoader(net::XmlMessageMapping::largestFile,
                         [](const net::XmlReply& reply) {
                             net::XmlMessageMapping table;
                             if (reply)
                                 table.config(reply.root());
                             return static_cast<bool>(reply);
                         }),
    };
}

Document serverList(const fs::path& media) {
    const std::string list = contentOf(media / "en_US/config/service.xml");
    const std::string head = list.substr(0, list.find("</service>")) + "<servers>";
    const auto listOf = [head](std::size_t size, const char* row) {
        return repeated(
            head, [row](int i) { return fmt::format(fmt::runtime(row), i); }, "</servers></service>", size);
    };
    return {
        "server list",
        list,
        net::ServerListLoader::largestList,
        [listOf](std::size_t size) {
            return listOf(size, R"(<server id="{0}" url="http://server{0}.example.com:8080/server" )"
                                R"(serverName="Server {0}" serverState="3" requestClientVersion="1.0.0" )"
                                R"(groupDepend="1,2"/>)"
                                "\n");
        },
        [listOf](std::size_t size) { return listOf(size, R"(<server url="{}"/>)"); },
        throughTheLoader(net::ServerListLoader::largestList,
                         [](const net::XmlReply& reply) {
                             const bool isList = reply && reply.root().name() == std::string_view("service");
                             if (isList)
                                 net::ServiceModelLocator::instance().read(reply.root());
                             return isList;
                         }),
    };
}

constexpr std::string_view updateHead =
    R"(<Version resourceRoot="http://resources.example.com/" checkMd5="1" skipFailed="0" langs="en_US" )"
    R"(platforms="pc"><Updates>)";

/// As many paths as a version file may offer, in as many bytes as they may take, in one group under a long
/// root.
std::string densestUpdate(std::size_t size) {
    const std::size_t path = net::VersionFile::mostPathBytes / net::VersionFile::mostPaths;
    const std::string root = "media/{lang}/{quality}/{platform}/texture/";
    std::string files;
    for (std::size_t i = 0; i < net::VersionFile::mostPaths; ++i)
        files += fmt::format("{},", i);
    return padded(fmt::format(R"({}<update vnumber="1"><paths root="{}{}/" files="{}"/></update>)",
                              updateHead, root, std::string(path - root.size() - 4, 'r'), files),
                  "</Updates></Version>", size);
}

Document versionFile(const Folder& folder, const std::function<void()>& freshFolder) {
    return {
        "version file",
        std::string(updateHead) + "</Updates></Version>",
        net::VersionFile::largestFile,
        [](std::size_t size) {
            return repeated(
                updateHead,
                [](int i) {
                    return fmt::format(
                        R"(  <update vnumber="{0}"><paths root="media/{{lang}}/{{quality}}/{{platform}}/texture/)"
                        R"(elevatorworker/" files="elevatorworker{0}.atf"/></update>)"
                        "\n",
                        i);
                },
                "</Updates></Version>", size);
        },
        densestUpdate,
        throughTheLoader(
            net::VersionFile::largestFile,
            [folder](const net::XmlReply& reply) {
                if (!reply)
                    return false;
                const net::VersionArgs args{
                    .platform = "pc", .lang = "en_US", .quality = "atf-h", .requestHeader = {}};
                try {
                    for (const auto& each : net::VersionFile::read(reply.root(), args).updates)
                        for (const std::string& path : each.paths)
                            (*folder)->addWaiting(path);
                } catch (const net::VersionFile::TooLarge&) {
                    return false;
                }
                (void)(*folder)->save();
                return true;
            },
            freshFolder),
    };
}

Document digestList(const fs::path& media, const Folder& folder, const std::function<void()>& freshFolder) {
    const auto listOf = [](std::size_t size, const char* row) {
        return repeated(
            "<paths>", [row](int i) { return fmt::format(fmt::runtime(row), i); }, "</paths>", size);
    };
    return {
        "digest list",
        contentOf(media / "shared/textures/Md5List.xml"),
        net::largestDigestList,
        [listOf](std::size_t size) {
            return listOf(size, R"(  <path url="media/en_US/atf-h/pc/texture/elevatorworker/)"
                                R"(elevatorworker{}.atf" md5="0123456789abcdef0123456789abcdef"/>)"
                                "\n");
        },
        [listOf](std::size_t size) { return listOf(size, R"(<path url="{}" md5=""/>)"); },
        throughTheLoader(
            net::largestDigestList,
            [folder](const net::XmlReply& reply) {
                if (!reply)
                    return false;
                const auto read = net::readDigests(reply.root());
                (*folder)->keepDigestList(reply.bytes());
                (*folder)->clean(read);
                return true;
            },
            freshFolder),
    };
}

/// The description of a shipped packet, whose `row` elements, up to `tail`, are its rows, to be told apart by
/// their attribute `rename`; it may hold `most` of them.
Document packetDescription(std::string name, const fs::path& file, std::string_view row,
                           std::string_view tail, std::string_view rename, std::size_t most,
                           const char* densest) {
    const std::string bytes = contentOf(file);
    const auto shipped = std::make_shared<Bytes>(bytes.begin(), bytes.end());
    const std::string description = descriptionOf(*shipped);
    const std::string head = description.substr(0, description.find(row));
    const std::string rows = rowsOf(description, row, tail);
    const std::string end = description.substr(description.rfind(tail));
    std::size_t perCopy = 0;
    for (std::size_t at = 0; (at = rows.find(row, at)) != std::string::npos; at += row.size())
        ++perCopy;
    return {
        std::move(name),
        description,
        ui::TexturePacket::largestDescription,
        [=](std::size_t size) {
            return repeated(
                head, [&](int i) { return renamed(rows, rename, i); }, end, size, most / perCopy);
        },
        [=](std::size_t size) {
            return repeated(
                head, [&](int i) { return fmt::format(fmt::runtime(densest), i); }, end, size, most);
        },
        [shipped](const fs::path&, const std::string& text) { return unpackWith(*shipped, text); },
    };
}

Document gameConfig(const fs::path& media) {
    const std::string config = contentOf(media / "gameConfig.xml");
    const auto configOf = [](std::size_t size, const std::function<std::string(int)>& row) {
        return repeated("<?xml version='1.0' encoding='utf-8'?>\n<config>", row, "</config>", size);
    };
    return {
        "game config",
        config,
        config::GameConfig::largestFile,
        [configOf, rows = rowsOf(config, "<GameVersion", "</config>")](std::size_t size) {
            return configOf(size, [&](int) { return rows; });
        },
        [configOf](std::size_t size) { return configOf(size, [](int) { return std::string("<a/>"); }); },
        // As the start reads it.
        [](const fs::path& file, const std::string&) {
            const auto start = Clock::now();
            pugi::xml_document document;
            const bool taken =
                fs::file_size(file) <= config::GameConfig::largestFile && document.load_file(file.c_str());
            if (taken) {
                config::GameConfig::instance().fromXML(document.child("config"));
                ResourcePath::initialize(document.child("config"));
            }
            return Held{millisecondsSince(start), taken};
        },
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "document_bench MEDIA_DIR [RUNS] [DOCUMENT]\n";
        return 2;
    }
    const fs::path media = argv[1];
    const int runs = argc > 2 ? std::stoi(argv[2]) : 5;
    const std::string_view only = argc > 3 ? argv[3] : "";
    const fs::path scratch = fs::temp_directory_path() / "document_bench";
    fs::create_directories(scratch);

    const auto folder = std::make_shared<std::optional<net::DownloadFolder>>();
    const auto freshFolder = [folder, scratch] {
        fs::remove_all(scratch / "version");
        folder->emplace(scratch);
    };
    const std::vector<Document> documents{
        messageMapping(media),
        serverList(media),
        versionFile(folder, freshFolder),
        digestList(media, folder, freshFolder),
        packetDescription("atlas description", media / "shared/textures/texture/global/global.atf",
                          "<SubTexture", "</TextureAtlas>", "name", ui::TexturePacket::mostRegions,
                          R"(<SubTexture name="{}" x="0" y="0" width="1" height="1"/>)"),
        packetDescription("font description", media / "shared/font/zh_TW/fontLibrary.atf", "<char ",
                          "</chars>", "id", ui::TexturePacket::mostCharacters, R"(<char id="{}"/>)"),
        gameConfig(media),
    };

    std::cout << "| document | input | | longest hold |\n|---|---|---|---|\n";
    for (const Document& document : documents)
        if (only.empty() || document.name == only)
            measure(document, scratch, runs);
    fs::remove_all(scratch);
    return 0;
}
