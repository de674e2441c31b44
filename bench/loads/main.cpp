// How long a file from outside holds the game's thread while it loads, whatever its length: a picture that
// `LoaderUtil` loads, a texture packet, an item of an asset queue and a sound, each as the shipped file grown
// with blanks behind its own bytes, which its reader passes over, to the most that the game takes, to 5.6 MB,
// 64 MB and the download's limit. The file comes from the disk through the loader, and the longest turn of
// the loop is taken until its load has answered and what it left has been let go of. Each is run several
// times, and the shortest and longest of the longest holds are printed, with whether the game took the file.
//
//     load_bench MEDIA_DIR [RUNS] [FILE]

#include "platform/audio/Mixer.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/graphics/Bitmap.hpp"
#include "platform/graphics/ScreenPicture.hpp"
#include "ui/files/LoaderUtil.hpp"
#include "ui/packets/TexturePacket.hpp"
#include "ui/resources/AssetManager.hpp"
#include "ui/resources/JsonAsset.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>

namespace {

using namespace ruvid;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t megabyte = std::size_t{1} << 20;

/// A packet ends with the length of its description and a mark.
constexpr std::size_t packetTrailer = ui::BytePacket::trailerSize;

struct Held {
    double milliseconds = 0;
    bool taken = false;
};

/// Loads the file at an address, and answers whether the game took it once its load is over.
using Load = std::function<void(const std::string& address, std::function<void(bool taken)> onDone)>;

struct Subject {
    std::string name;
    std::string extension;
    Bytes shipped;
    std::size_t largest;

    /// The shipped file grown to `size` bytes.
    std::function<Bytes(std::size_t size)> grown;
    Load load;
};

Bytes contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    return {text.begin(), text.end()};
}

/// The file followed by zeros up to `size` bytes.
Bytes padded(Bytes file, std::size_t size) {
    file.resize(std::max(size, file.size()));
    return file;
}

/// The packet grown to `size` bytes: its picture with zeros behind it up to the longest that the game takes,
/// then its description with blanks behind it.
Bytes paddedPacket(const Bytes& packet, std::size_t size) {
    ui::TexturePacket read(/*autoDisposeRawData=*/false);
    read.unpack(packet);
    const ByteView picture = read.dataBytes();
    const ByteView description = read.configBytes();
    const std::size_t grownPicture = std::clamp(size - std::min(size, description.size() + packetTrailer),
                                                picture.size(), platform::ScreenPicture::largestFile);
    Bytes grown(picture.begin(), picture.end());
    grown.resize(grownPicture);
    grown.insert(grown.end(), description.begin(), description.end());
    grown.resize(std::max(size, grown.size() + packetTrailer) - packetTrailer, ' ');
    const auto written = static_cast<std::uint32_t>(grown.size() - grownPicture);
    for (int shift = 24; shift >= 0; shift -= 8)
        grown.push_back(static_cast<std::uint8_t>(written >> shift));
    grown.insert(grown.end(), packet.end() - static_cast<std::ptrdiff_t>(packetTrailer - 4), packet.end());
    return grown;
}

/// A list of noughts, as long as `size`.
Bytes jsonList(std::size_t size) {
    std::string text = "[";
    while (text.size() + 4 <= size)
        text += "0,";
    text.append(size - std::min(size, text.size() + 2), ' ');
    text += "0]";
    return {text.begin(), text.end()};
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The longest turn of the loop from the load's start until it has answered, and a few turns after, in which
/// what it held is let go of.
Held hold(const Subject& subject, const std::string& address) {
    auto& loop = platform::EventLoop::instance();
    std::optional<bool> taken;
    Held held;
    const auto timed = [&](const std::function<void()>& work) {
        const auto start = Clock::now();
        work();
        held.milliseconds = std::max(held.milliseconds, millisecondsSince(start));
    };
    timed([&] { subject.load(address, [&](bool isTaken) { taken = isTaken; }); });
    while (!taken)
        timed([&] { loop.turn(); });
    for (int after = 0; after < 10; ++after)
        timed([&] { loop.turn(); });
    held.taken = *taken;
    return held;
}

void measure(const Subject& subject, const fs::path& scratch, int runs) {
    const std::vector<std::pair<std::string, std::size_t>> sizes{
        {"shipped", subject.shipped.size()},
        {"largest taken", subject.largest},
        {"one byte more", subject.largest + 1},
        {"5.6 MB", 5'600'000},
        {"64 MB", 64 * megabyte},
        {"256 MB", 256 * megabyte},
    };
    for (const auto& [label, size] : sizes) {
        const fs::path file = scratch / ("file." + subject.extension);
        {
            const Bytes bytes = subject.grown(size);
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        double shortest = std::numeric_limits<double>::max();
        Held longest;
        for (int run = 0; run < runs; ++run) {
            const Held held = hold(subject, file.string());
            shortest = std::min(shortest, held.milliseconds);
            longest = {std::max(longest.milliseconds, held.milliseconds), held.taken};
        }
        std::cout << fmt::format("| {} | {} ({} bytes) | {} | {:.2f}–{:.2f} ms |\n", subject.name, label,
                                 fs::file_size(file), longest.taken ? "taken" : "refused", shortest,
                                 longest.milliseconds)
                  << std::flush;
    }
}

void loadPicture(const std::string& address, const std::function<void(bool)>& onDone) {
    ui::LoaderUtil::loadContent(
        address, [onDone](std::shared_ptr<platform::Bitmap> picture) { onDone(picture != nullptr); });
}

void loadPacket(const std::string& address, const std::function<void(bool)>& onDone) {
    make<ui::TexturePacket>()->unCompressByURL(
        address, [onDone](const ui::PacketPtr& packet) { onDone(packet->texture() != nullptr); });
}

void loadAsset(const std::string& address, const std::function<void(bool)>& onDone) {
    const auto assets = std::make_shared<ui::AssetManager>();
    assets->enqueue(address);
    assets->loadQueue([assets, onDone](double ratio) {
        if (ratio < 1)
            return;
        const bool taken = assets->getByteArray("file") != nullptr || assets->getObject("file") != nullptr;
        // Let go of in the turn after, as the game lets go of a queue's files.
        platform::EventLoop::instance().post([assets] { assets->purge(); });
        onDone(taken);
    });
}

/// Taken unless it is reported as damaged.
void loadSound(const std::string& address, const std::function<void(bool)>& onDone) {
    const auto refused = std::make_shared<bool>(false);
    platform::Diagnostics::instance().problemReported.connect(
        [refused](std::string_view) { *refused = true; });
    const auto sound = platform::Sound::load(address, platform::Sound::Kind::Effect);
    const auto polling = std::make_shared<platform::TimerId>();
    *polling = platform::EventLoop::instance().setInterval(1ms, [sound, polling, refused, onDone] {
        if (sound->isLoading())
            return;
        platform::EventLoop::instance().clearTimer(*polling);
        platform::Diagnostics::instance().problemReported.clear();
        onDone(!*refused);
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "load_bench MEDIA_DIR [RUNS] [FILE]\n";
        return 2;
    }
    const fs::path media = argv[1];
    const int runs = argc > 2 ? std::stoi(argv[2]) : 5;
    const fs::path scratch = fs::temp_directory_path() / "load_bench";
    fs::create_directories(scratch);

    const Bytes picture = contentOf(media / "builtin/bootBackground.png");
    const Bytes packet = contentOf(media / "shared/textures/texture/global/global.atf");
    const Bytes music = contentOf(media / "shared/sound/music_background.mp3");
    const std::size_t largestPicture = platform::ScreenPicture::largestFile;
    const std::size_t largestPacket = ui::TexturePacket::largestFile;
    const std::vector<Subject> subjects{
        {"picture", "png", picture, largestPicture, [&](std::size_t size) { return padded(picture, size); },
         loadPicture},
        {"packet", "atf", packet, largestPacket, [&](std::size_t size) { return paddedPacket(packet, size); },
         loadPacket},
        {"asset queue's item", "bin", picture, largestPacket,
         [&](std::size_t size) { return padded(picture, size); }, loadAsset},
        {"asset queue's document", "json", jsonList(1000), ui::JsonAsset::largestFile, jsonList, loadAsset},
        {"sound", "mp3", music, platform::Sound::largestFile,
         [&](std::size_t size) { return padded(music, size); }, loadSound},
    };

    std::cout << "| file | input | | longest hold |\n|---|---|---|---|\n";
    for (const Subject& subject : subjects)
        if (argc <= 3 || subject.name == argv[3])
            measure(subject, scratch, runs);
    fs::remove_all(scratch);
    return 0;
}
