#include "platform/audio/Sound.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/core/WorkerThread.hpp"
#include "platform/files/Directories.hpp"
#include "platform/fixtures/DeviceTest.hpp"
#include "platform/fixtures/ProcessorTime.hpp"
#include "platform/fixtures/SilentMp3.hpp"

#include <fmt/format.h>

#include <cstdlib>

namespace ruvid::test {
namespace {

using platform::Sound;
using platform::SoundChannel;

const std::string click = "media/en_US/sound/sound_click.mp3";
const std::string music = "media/en_US/sound/music_background.mp3";

/// The parts of a tag that a writer puts in front of the sound. A frame of ID3v2.4 gives its size in seven
/// bits a byte, one of ID3v2.3 in eight.
struct Id3v2 {
    int version = 3;
    std::vector<std::pair<std::string_view, Bytes>> frames;
    int padding = 0;
    bool footer = false;
};

void appendBigEndian(Bytes& bytes, std::uint32_t value, int bitsPerByte = 8) {
    for (int byte = 3; byte >= 0; --byte)
        bytes.push_back(static_cast<std::uint8_t>((value >> byte * bitsPerByte) & ((1u << bitsPerByte) - 1)));
}

void append(Bytes& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

Bytes tagged(const Id3v2& tag, ByteView sound) {
    Bytes body;
    for (const auto& [id, content] : tag.frames) {
        append(body, id);
        appendBigEndian(body, static_cast<std::uint32_t>(content.size()), tag.version == 4 ? 7 : 8);
        body.insert(body.end(), {0, 0});
        body.insert(body.end(), content.begin(), content.end());
    }
    body.resize(body.size() + tag.padding);

    const auto header = [&](std::string_view mark) {
        Bytes bytes = toBytes(mark);
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(tag.version), 0,
                                   tag.footer ? std::uint8_t{0x10} : std::uint8_t{0}});
        appendBigEndian(bytes, static_cast<std::uint32_t>(body.size()), 7);
        return bytes;
    };
    Bytes file = header("ID3");
    file.insert(file.end(), body.begin(), body.end());
    if (tag.footer) {
        const Bytes footer = header("3DI");
        file.insert(file.end(), footer.begin(), footer.end());
    }
    file.insert(file.end(), sound.begin(), sound.end());
    return file;
}

/// An ID3v1 tag of title and artist, and an APEv2 tag of one item, as they follow the sound.
Bytes id3v1() {
    Bytes tag = toBytes("TAGA title");
    tag.resize(33, 0);
    append(tag, "An artist");
    tag.resize(128, 0);
    return tag;
}

Bytes ape() {
    Bytes item;
    const auto appendLittleEndian = [](Bytes& bytes, std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte)
            bytes.push_back(static_cast<std::uint8_t>(value >> 8 * byte));
    };
    appendLittleEndian(item, 7);
    appendLittleEndian(item, 0);
    append(item, "Title");
    item.push_back(0);
    append(item, "A title");

    Bytes tag = item;
    append(tag, "APETAGEX");
    for (const std::uint32_t field : {2000u, static_cast<std::uint32_t>(item.size() + 32), 1u, 0u})
        appendLittleEndian(tag, field);
    tag.resize(tag.size() + 8, 0);
    return tag;
}

Bytes text(std::string_view content) {
    Bytes bytes{0};
    append(bytes, content);
    return bytes;
}

/// The longest that the game's thread may be held at a time.
constexpr Microseconds mostHeld = 50ms * buildSlowdown;

class SoundTest : public DeviceTest {
protected:
    /// Whether anything but silence has reached the sound card that `recordOutput` put in.
    [[nodiscard]] bool heard() const { return output().find_first_not_of('\0') != std::string::npos; }

    [[nodiscard]] std::string output() const { return contentOf(scratch() / "output.raw"); }

    /// How far into the output something was last heard.
    [[nodiscard]] std::size_t lastHeard() const {
        const std::size_t last = output().find_last_not_of('\0');
        return last == std::string::npos ? 0 : last;
    }

    [[nodiscard]] static Bytes clickFile() {
        return toBytes(contentOf(platform::Directories::instance().application / click));
    }

    [[nodiscard]] static Bytes musicFile() {
        return toBytes(contentOf(platform::Directories::instance().application / music));
    }

    /// How long the sound card has played since the output had `size` bytes.
    [[nodiscard]] Milliseconds heardSince(std::size_t size) const {
        return Milliseconds(1s) * static_cast<std::int64_t>(output().size() - size) / Sound::bytesPerFrame /
               Sound::sampleRate;
    }

    /// How far the card may have mixed ahead of what it has written out, or mix meanwhile: it mixes a buffer
    /// before it writes it, and goes on while the test reads.
    static constexpr Milliseconds aFewBuffers = 100ms;

    /// Reads a position with `read`, and expects it to be where the card has got to, from `start`, since the
    /// output had `size` bytes. Gives the position.
    Milliseconds positionAtCard(const std::function<Milliseconds()>& read, std::size_t size,
                                Milliseconds start = 0ms) const {
        const Milliseconds before = start + heardSince(size);
        const Milliseconds position = read();
        const Milliseconds after = start + heardSince(size);
        EXPECT_GE(position, before - aFewBuffers);
        EXPECT_LE(position, after + aFewBuffers);
        return position;
    }

    void recordOutput() const {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", (scratch() / "output.raw").c_str(), true);
    }

    /// Plays until `done`, a millisecond a turn, so that the loop looks for what has been decoded meanwhile.
    static void playUntil(const std::function<bool()>& done) {
        waitUntil([&] {
            advance(1ms);
            return done();
        });
    }

    /// A sound once the loop has found it decoded.
    [[nodiscard]] static std::shared_ptr<Sound> decoded(Bytes file, Sound::Kind kind) {
        auto sound = Sound::decode(std::move(file), kind);
        playUntil([&] { return !sound->isLoading(); });
        return sound;
    }
};

TEST_F(SoundTest, BothKindsReachTheSoundCardEvenWhenPlayedWhileLoading) {
    recordOutput();
    for (const auto& [address, kind] : {std::pair{click, Sound::Kind::Effect}, {music, Sound::Kind::Music}}) {
        Sound::load(address, kind)->play();
        playUntil([&] { return heard(); });
        restartProcess();
        std::filesystem::remove(scratch() / "output.raw");
    }
}

TEST_F(SoundTest, NothingIsHeardOfAStoppedOrSilencedChannel) {
    recordOutput();
    const auto sound = Sound::load(music, Sound::Kind::Music);
    sound->play({.volume = 0});
    Sound::load(click, Sound::Kind::Effect)->play()->stop();
    playUntil([&] { return output().size() > 40'000; });
    EXPECT_FALSE(heard());
}

TEST_F(SoundTest, MusicLoopsUntilALaterOneTakesItsPlace) {
    recordOutput();
    const auto first = decoded(clickFile(), Sound::Kind::Music);
    const std::size_t play = first->length() * Sound::sampleRate / 1s * 4;
    first->play({.loops = 9999});
    waitUntil([&] { return output().size() > 4 * play; });
    EXPECT_GT(lastHeard(), 3 * play);

    decoded(clickFile(), Sound::Kind::Music)->play({.volume = 0});
    const std::size_t replacedAt = output().size();
    waitUntil([&] { return output().size() > replacedAt + 3 * play; });
    constexpr std::size_t mixedAhead = 2 * 4096;
    EXPECT_LT(lastHeard(), replacedAt + mixedAhead);
}

TEST_F(SoundTest, MusicGoesOnFromTheSamplesThatReachedTheSoundCard) {
    recordOutput();
    const auto track = decoded(musicFile(), Sound::Kind::Music);
    // Samples reach the card later than the clock says, as where the card stalls or runs slow.
    constexpr Milliseconds clockAhead = 30s;

    std::size_t from = output().size();
    const auto first = track->play({.loops = 9999});
    clock().skip(clockAhead);
    waitUntil([&] { return heardSince(from) > 1s; });
    const Milliseconds stoppedAt = positionAtCard(
        [&] {
            first->stop();
            return first->position();
        },
        from);
    const std::size_t stoppedOutput = output().size();
    waitUntil([&] { return heardSince(stoppedOutput) > aFewBuffers; });
    EXPECT_EQ(first->position(), stoppedAt);

    from = output().size();
    const auto again = track->play({.start = stoppedAt, .loops = 9999});
    clock().skip(clockAhead);
    waitUntil([&] { return heardSince(from) > 0.5s; });
    EXPECT_TRUE(again->isPlaying());
    (void)positionAtCard([&] { return again->position(); }, from, stoppedAt);
}

TEST_F(SoundTest, AMusicEndsWhenItsLastLoopHasReachedTheSoundCard) {
    recordOutput();
    const auto track = decoded(clickFile(), Sound::Kind::Music);
    const auto channel = track->play({.loops = 2});
    waitUntil([&] { return !channel->isPlaying(); });
    EXPECT_EQ(channel->position(), track->length());
}

TEST_F(SoundTest, AChannelFollowsTheClockThroughItsLoops) {
    const auto second = Sound::fromSamples(Bytes(Sound::sampleRate * 4));
    const auto channel = second->play({.start = 250ms, .loops = 1});
    advance(1s);
    EXPECT_EQ(channel->position(), 250ms);
    EXPECT_TRUE(channel->isPlaying());
    advance(0.75s);
    EXPECT_FALSE(channel->isPlaying());
}

TEST_F(SoundTest, AnEffectKeepsNoMoreThanTenMinutesWhateverItsFileClaims) {
    struct Case {
        std::string_view what;
        Bytes file;
        Milliseconds claimed;
    };
    // Hours of silence in a few bytes a frame, and hours at the lowest rate of all, of which a music keeps
    // the first hour.
    const Case cases[] = {
        {"free-format frames of Layer II", silentMp3(MpegFrame::FreeFormatLayer2, 400'000), 11'519s},
        {"free-format frames of Layer III", silentMp3(MpegFrame::FreeFormatLayer3, 2'000'000), 11'076s},
        {"frames of 8 kbps", silentMp3(MpegFrame::Mono8k, 10'800'000), 10'799s},
    };
    for (const auto& [what, file, claimed] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(decoded(file, Sound::Kind::Music)->length(), std::min<Milliseconds>(claimed, 3600s));
        const auto effect = decoded(file, Sound::Kind::Effect);
        EXPECT_EQ(effect->length(), 600s);
        EXPECT_TRUE(effect->play()->isPlaying());
    }

    // An honest song of four minutes, as an encoder writes it, keeps its length.
    const Bytes song = silentMp3(MpegFrame::Stereo128k, 240 * 128'000 / 8);
    const Milliseconds length = decoded(song, Sound::Kind::Music)->length();
    EXPECT_GT(length, 239s);
    EXPECT_NEAR(decoded(song, Sound::Kind::Effect)->length().count(), length.count(), 1);
}

TEST_F(SoundTest, NoEffectHoldsTheLoopWhileItIsDecoded) {
    struct Case {
        std::string_view what;
        Bytes file;
        Milliseconds length;
    };
    // The slowest frames known, which take seconds for their ten minutes; an honest song of four minutes, a
    // quarter of a second; and the click, which takes under a millisecond.
    const Case cases[] = {
        {"free-format frames of Layer I", silentMp3(MpegFrame::FreeFormatLayer1, 380'000), 600s},
        {"a song of four minutes", silentMp3(MpegFrame::Stereo128k, 240 * 128'000 / 8), 239'960ms},
        {"the click", clickFile(), 160ms},
    };
    for (const auto& [what, file, length] : cases) {
        SCOPED_TRACE(what);
        Microseconds longest{};
        const auto hold = [&](const std::function<void()>& work) {
            longest = std::max(longest, threadTimeOf(work));
        };
        std::shared_ptr<Sound> effect;
        std::shared_ptr<SoundChannel> channel;
        hold([&] {
            effect = Sound::decode(file, Sound::Kind::Effect);
            channel = effect->play({.start = 100ms});
        });
        // Meanwhile it is a sound that is still loading.
        EXPECT_EQ(effect->length(), 0ms);
        EXPECT_TRUE(channel->isPlaying());
        EXPECT_EQ(channel->position(), 100ms);

        waitUntil([&] {
            hold([] { advance(1ms); });
            return !effect->isLoading();
        });
        EXPECT_LT(longest, mostHeld);
        EXPECT_NEAR(effect->length().count(), length.count(), 1);
        EXPECT_TRUE(channel->isPlaying());
    }
}

TEST_F(SoundTest, ASoundDroppedWhileItIsDecodedStopsItsDecodingAtOnce) {
    // Forty megabytes of the slowest frames: a music's are walked for 0.7 s for its places, and an effect's
    // first ten minutes take seconds. The game's thread waits for the decoding's to stop, so the processor
    // time of both counts, and none that a loaded machine adds.
    const Bytes file = silentMp3(MpegFrame::FreeFormatLayer1, 40'000'000);
    for (const Sound::Kind kind : {Sound::Kind::Effect, Sound::Kind::Music}) {
        auto sound = Sound::decode(file, kind);
        EXPECT_LT(processTimeOf([&] { sound.reset(); }), mostHeld);
    }

    // One that plays is kept until it has been heard, and the end of the program drops it. Closing the sound
    // card takes a while of its own.
    Sound::fromSamples(Bytes(Sound::sampleRate))->play();
    const Microseconds closing = processTimeOf([&] { restartProcess(); });
    Sound::decode(file, Sound::Kind::Effect)->play();
    EXPECT_LT(processTimeOf([&] { restartProcess(); }), closing + mostHeld);
}

TEST_F(SoundTest, DamagedFilesAreSilentAndReported) {
    int problems = 0;
    platform::Diagnostics::instance().problemReported.connect([&] { ++problems; });
    for (const Sound::Kind kind : {Sound::Kind::Effect, Sound::Kind::Music})
        for (const Bytes& file : {Bytes(), Bytes(5000, 'x')})
            EXPECT_FALSE(decoded(file, kind)->play()->isPlaying());
    EXPECT_EQ(problems, 4);
}

TEST_F(SoundTest, ASoundWhoseThreadIsRefusedIsSilentAndReportedAsADamagedOneIs) {
    std::vector<std::string> problems;
    platform::Diagnostics::instance().problemReported.connect(
        [&](std::string_view problem) { problems.emplace_back(problem); });
    const platform::RefusedThreads refused;
    for (const Sound::Kind kind : {Sound::Kind::Effect, Sound::Kind::Music}) {
        EXPECT_FALSE(decoded(clickFile(), kind)->play()->isPlaying());
        const auto loaded = Sound::load(click, kind);
        playUntil([&] { return !loaded->isLoading(); });
        EXPECT_FALSE(loaded->play()->isPlaying());
    }
    EXPECT_THAT(problems, testing::ElementsAre("Cannot decode a sound", "Cannot decode " + click,
                                               "Cannot decode a sound", "Cannot decode " + click));
}

TEST_F(SoundTest, AFileLongerThanTheLongestTakenIsRefusedAsADamagedOneIs) {
    std::vector<std::string> problems;
    platform::Diagnostics::instance().problemReported.connect(
        [&](std::string_view problem) { problems.emplace_back(problem); });
    std::string path;
    for (const Sound::Kind kind : {Sound::Kind::Effect, Sound::Kind::Music}) {
        for (const std::size_t size : {Sound::largestFile, Sound::largestFile + 1}) {
            Bytes file = clickFile();
            file.resize(size);
            path = writeScratch("long.mp3", asText(file));
            const auto loaded = Sound::load(path, kind);
            playUntil([&] { return !loaded->isLoading(); });
            EXPECT_EQ(loaded->play()->isPlaying(), size == Sound::largestFile) << size;
        }
    }
    const std::string refused =
        fmt::format("Cannot decode {}: Longer than {} bytes", path, Sound::largestFile);
    EXPECT_THAT(problems, testing::ElementsAre(refused, refused));
}

TEST_F(SoundTest, OnlyAnMp3IsDecoded) {
    // A whole WAV of a quarter second, and a file of no known kind, which the mixer would take for a module.
    Bytes wav;
    const auto append = [&](std::string_view text) { wav.insert(wav.end(), text.begin(), text.end()); };
    const auto appendLittleEndian = [&](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte)
            wav.push_back(static_cast<std::uint8_t>(value >> 8 * byte));
    };
    constexpr std::uint32_t samples = Sound::sampleRate / 4 * 4;
    append("RIFF");
    appendLittleEndian(36 + samples, 4);
    append("WAVEfmt ");
    for (const auto& [value, size] : {std::pair{16u, 4},
                                      {1u, 2},
                                      {2u, 2},
                                      {std::uint32_t{Sound::sampleRate}, 4},
                                      {std::uint32_t{Sound::sampleRate} * 4, 4},
                                      {4u, 2},
                                      {16u, 2}})
        appendLittleEndian(value, size);
    append("data");
    appendLittleEndian(samples, 4);
    wav.resize(wav.size() + samples, 0x40);

    int problems = 0;
    platform::Diagnostics::instance().problemReported.connect([&] { ++problems; });
    for (const Bytes& file : {wav, Bytes(5000, 'x')})
        EXPECT_FALSE(decoded(file, Sound::Kind::Effect)->play()->isPlaying());
    EXPECT_EQ(problems, 2);
}

TEST_F(SoundTest, HonestTagsAroundTheSoundLeaveItWhole) {
    const Bytes plain = clickFile();
    const Milliseconds length = decoded(plain, Sound::Kind::Effect)->length();
    ASSERT_GT(length, 100ms);

    Bytes picture = text("image/png");
    picture.insert(picture.end(), {3, 0});
    picture.resize(picture.size() + 2000, 0x89);
    const std::vector<std::pair<std::string_view, Bytes>> frames{
        {"TIT2", text("A title")}, {"TPE1", text("An artist")}, {"APIC", picture}};
    Bytes withEndTags = plain;
    for (const Bytes& tag : {id3v1(), ape()})
        withEndTags.insert(withEndTags.end(), tag.begin(), tag.end());

    for (const Bytes& file : {tagged({.version = 3, .frames = frames, .padding = 1024}, plain),
                              tagged({.version = 4, .frames = frames, .padding = 300}, plain),
                              tagged({.version = 4, .frames = frames, .footer = true}, plain), withEndTags})
        for (const Sound::Kind kind : {Sound::Kind::Effect, Sound::Kind::Music})
            EXPECT_EQ(decoded(file, kind)->length(), length);
}

TEST_F(SoundTest, HonestTagsDoNotSilenceEitherKind) {
    recordOutput();
    const Bytes file =
        tagged({.version = 4, .frames = {{"TIT2", text("A title")}}, .padding = 100}, clickFile());
    for (const Sound::Kind kind : {Sound::Kind::Effect, Sound::Kind::Music}) {
        Sound::decode(file, kind)->play();
        playUntil([&] { return heard(); });
        restartProcess();
        std::filesystem::remove(scratch() / "output.raw");
    }
}

TEST_F(SoundTest, ATagFrameThatClaimsMoreThanTheTagHoldsIsRefused) {
    // The tag holds 30 bytes; its one frame says it has a mebibyte. The start of a frame of sound follows.
    Bytes title = text("A title");
    title.resize(20, ' ');
    Bytes file = tagged({.frames = {{"TIT2", title}}}, ByteView(clickFile()).first(14));
    const std::array<std::uint8_t, 4> mebibyte{0, 0x10, 0, 0};
    std::ranges::copy(mebibyte, file.begin() + 14);
    ASSERT_EQ(file.size(), 54u);

    for (const Sound::Kind kind : {Sound::Kind::Effect, Sound::Kind::Music})
        EXPECT_EQ(decoded(file, kind)->length(), 0ms);
}

TEST_F(SoundTest, WithoutASoundCardTheGameIsSilent) {
    setenv("SDL_AUDIODRIVER", "none", true);
    platform::Diagnostics::instance().problemReported.connect([] { ADD_FAILURE(); });
    const auto channel = Sound::load(music, Sound::Kind::Music)->play();
    waitForTransfers();
    EXPECT_FALSE(channel->isPlaying());
}

} // namespace
} // namespace ruvid::test
