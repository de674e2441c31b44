// How long each document from outside holds the game's thread: the shipped file; one grown to the most that
// the game takes, by repeating its own rows, and in the densest rows that the game reads; and ones grown to
// 5.6 MB, 64 MB and the download's limit. A document that arrives through the loader is loaded from a file as
// the game loads it, and the longest turn of the loop is taken, the reader's work included. The start-up file
// and a packet's description are read in one step, as the game reads them. Each is run several times, and the
// shortest and longest of the longest holds are printed: of every document, or of the one named.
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

constexpr std::size_t megabyte = std::size_t{1} << 20;

struct Document {
    std::string name;
    std::string shipped;
    std::size_t largest;

    /// The text of the document grown to about `size` bytes by its honest rows, and by the densest ones.
    Grower grown;
    Grower densest;

    /// How long reading the file, whose content is given too, held the game's thread at the most, in ms.
    std::function<double(const fs::path& file, const std::string& text)> hold;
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
auto throughTheLoader(std::size_t largest, std::function<void(const net::XmlReply&)> read,
                      std::function<void()> prepare = {}) {
    return [=](const fs::path& file, const std::string&) {
        if (prepare)
            prepare();
        bool done = false;
        net::XmlReply::load({.url = file.string()}, largest, [&](const net::XmlReply& reply) {
            read(reply);
            done = true;
        });
        double longest = 0;
        while (!done) {
            const auto start = Clock::now();
            platform::EventLoop::instance().turn();
            longest = std::max(longest, millisecondsSince(start));
        }
        return longest;
    };
}

/// How long `read` held the thread, errors included.
auto inOneStep(std::function<void(const fs::path& file, const std::string& text)> read) {
    return [=](const fs::path& file, const std::string& text) {
        const auto start = Clock::now();
        try {
            read(file, text);
        } catch (const std::exception&) {
        }
        return millisecondsSince(start);
    };
}

/// How long unpacking a packet of the picture of `shipped` with `description` held the thread, as a hot
/// update's would be unpacked.
double unpackWith(const Bytes& shipped, const std::string& description) {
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
    try {
        packet.unpack(std::move(bytes));
    } catch (const ui::PacketError&) {
    }
    return millisecondsSince(start);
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
        double shortest = 1e9, longest = 0;
        for (int run = 0; run < runs; ++run) {
            const double held = document.hold(file, text);
            shortest = std::min(shortest, held);
            longest = std::max(longest, held);
        }
        std::cout << fmt::format("| {} | {} ({} bytes) | {:.2f}–{:.2f} ms |\n", document.name, label,
                                 text.size(), shortest, longest)
                  << std::flush;
    }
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
    std::vector<Document> documents;

    const std::string mapping = contentOf(media / "en_US/metadata/message_mapping-CsScAll.xml");
    const auto readMapping = [](const net::XmlReply& reply) {
        net::XmlMessageMapping table;
        if (reply)
            table.config(reply.root());
    };
    documents.push_back({
        "message mapping",
        mapping,
        net::XmlMessageMapping::largestFile,
        [&](std::size_t size) {
            // Each copy under other ids, as a longer protocol would bring them.
            const std::string rows = rowsOf(mapping, "<message ", "</messages>");
            return repeated(
                "<messages>", [&](int i) { return renamed(rows, "id", i); }, "</messages>", size);
        },
        [](std::size_t size) {
            // Each line names a type that the game does not know, and is logged.
            return repeated(
                "<messages>", [](int i) { return fmt::format(R"(<message id="{}" className="a"/>)", i); },
                "</messages>", size);
        },
        throughTheLoader(net::XmlMessageMapping::largestFile, readMapping),
    });

    const std::string list = contentOf(media / "en_US/config/service.xml");
    const auto serverList = [&](std::size_t size, const char* row) {
        return repeated(
            list.substr(0, list.find("</service>")) + "<servers>",
            [row](int i) { return fmt::format(fmt::runtime(row), i); }, "</servers></service>", size);
    };
    documents.push_back({
        "server list",
        list,
        net::ServerListLoader::largestList,
        [&](std::size_t size) {
            return serverList(size, R"(<server id="{0}" url="http://server{0}.example.com:8080/server" )"
                                    R"(serverName="Server {0}" serverState="3" requestClientVersion="1.0.0" )"
                                    R"(groupDepend="1,2"/>)"
                                    "\n");
        },
        [&](std::size_t size) { return serverList(size, R"(<server url="{}"/>)"); },
        throughTheLoader(net::ServerListLoader::largestList,
                         [](const net::XmlReply& reply) {
                             if (reply && reply.root().name() == std::string_view("service"))
                                 net::ServiceModelLocator::instance().read(reply.root());
                         }),
    });

    const net::VersionArgs args{.platform = "pc", .lang = "en_US", .quality = "atf-h", .requestHeader = {}};
    const std::string update =
        R"(<Version resourceRoot="http://resources.example.com/" checkMd5="1" skipFailed="0" langs="en_US" )"
        R"(platforms="pc"><Updates>)";
    const auto folder = std::make_shared<std::optional<net::DownloadFolder>>();
    const auto freshFolder = [folder, scratch] {
        fs::remove_all(scratch / "version");
        folder->emplace(scratch);
    };
    documents.push_back({
        "version file",
        update + "</Updates></Version>",
        net::VersionFile::largestFile,
        [&](std::size_t size) {
            return repeated(
                update,
                [](int i) {
                    return fmt::format(
                        R"(  <update vnumber="{0}"><paths root="media/{{lang}}/{{quality}}/{{platform}}/texture/)"
                        R"(elevatorworker/" files="elevatorworker{0}.atf"/></update>)"
                        "\n",
                        i);
                },
                "</Updates></Version>", size);
        },
        [&](std::size_t size) {
            // As many paths as a file may offer, in as many bytes as they may take, in one group under a long
            // root.
            const std::size_t path = net::VersionFile::mostPathBytes / net::VersionFile::mostPaths;
            const std::string root = "media/{lang}/{quality}/{platform}/texture/";
            std::string files;
            for (std::size_t i = 0; i < net::VersionFile::mostPaths; ++i)
                files += fmt::format("{},", i);
            return padded(update + R"(<update vnumber="1"><paths root=")" + root +
                              std::string(path - root.size() - 4, 'r') + R"(/" files=")" + files +
                              R"("/></update>)",
                          "</Updates></Version>", size);
        },
        throughTheLoader(
            net::VersionFile::largestFile,
            [&, folder](const net::XmlReply& reply) {
                if (!reply)
                    return;
                for (const auto& each : net::VersionFile::read(reply.root(), args).updates)
                    for (const std::string& path : each.paths)
                        (*folder)->addWaiting(path);
                (void)(*folder)->save();
            },
            freshFolder),
    });

    const auto digestList = [](std::size_t size, const char* row) {
        return repeated(
            "<paths>", [row](int i) { return fmt::format(fmt::runtime(row), i); }, "</paths>", size);
    };
    documents.push_back({
        "digest list",
        contentOf(media / "shared/textures/Md5List.xml"),
        net::largestDigestList,
        [&](std::size_t size) {
            return digestList(size, R"(  <path url="media/en_US/atf-h/pc/texture/elevatorworker/)"
                                    R"(elevatorworker{}.atf" md5="0123456789abcdef0123456789abcdef"/>)"
                                    "\n");
        },
        [&](std::size_t size) { return digestList(size, R"(<path url="{}" md5=""/>)"); },
        throughTheLoader(
            net::largestDigestList,
            [folder](const net::XmlReply& reply) {
                if (!reply)
                    return;
                const auto read = net::readDigests(reply.root());
                (*folder)->keepDigestList(reply.bytes());
                (*folder)->clean(read);
            },
            freshFolder),
    });

    // The elements that a packet may name at the most are its rows, the shipped ones or the densest.
    const auto packetDocument = [&](std::string name, const fs::path& file, std::string_view row,
                                    std::string_view tail, std::string_view rename, std::size_t most,
                                    const char* densest) {
        const auto shipped = std::make_shared<Bytes>();
        const std::string bytes = contentOf(media / file);
        shipped->assign(bytes.begin(), bytes.end());
        const std::string description = descriptionOf(*shipped);
        const std::string head = description.substr(0, description.find(row));
        const std::string rows = rowsOf(description, row, tail);
        const std::string end = description.substr(description.rfind(tail));
        std::size_t perCopy = 0;
        for (std::size_t at = 0; (at = rows.find(row, at)) != std::string::npos; at += row.size())
            ++perCopy;
        return Document{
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
    };
    documents.push_back(packetDocument("atlas description", "shared/textures/texture/global/global.atf",
                                       "<SubTexture", "</TextureAtlas>", "name",
                                       ui::TexturePacket::mostRegions,
                                       R"(<SubTexture name="{}" x="0" y="0" width="1" height="1"/>)"));
    documents.push_back(packetDocument("font description", "shared/font/zh_TW/fontLibrary.atf", "<char ",
                                       "</chars>", "id", ui::TexturePacket::mostCharacters,
                                       R"(<char id="{}"/>)"));

    const std::string config = contentOf(media / "gameConfig.xml");
    const auto configOf = [](std::size_t size, const std::function<std::string(int)>& row) {
        return repeated("<?xml version='1.0' encoding='utf-8'?>\n<config>", row, "</config>", size);
    };
    documents.push_back({
        "game config",
        config,
        config::GameConfig::largestFile,
        [&](std::size_t size) {
            const std::string rows = rowsOf(config, "<GameVersion", "</config>");
            return configOf(size, [&](int) { return rows; });
        },
        [&](std::size_t size) { return configOf(size, [](int) { return std::string("<a/>"); }); },
        inOneStep([](const fs::path& file, const std::string&) {
            if (fs::file_size(file) > config::GameConfig::largestFile)
                return;
            pugi::xml_document document;
            if (!document.load_file(file.c_str()))
                return;
            config::GameConfig::instance().fromXML(document.child("config"));
            ResourcePath::initialize(document.child("config"));
        }),
    });

    std::cout << "| document | input | longest hold |\n|---|---|---|\n";
    for (const Document& document : documents)
        if (only.empty() || document.name == only)
            measure(document, scratch, runs);
    fs::remove_all(scratch);
    return 0;
}
