#include "config/ApplicationManager.hpp"
#include "net/fixtures/StandInTest.hpp"
#include "net/update/VersionFile.hpp"
#include "net/update/VersionManager.hpp"
#include "platform/data/Crypto.hpp"
#include "platform/network/Address.hpp"

#include <pugixml.hpp>

namespace ruvid::net {
namespace {

using enum UpdateResult;
using standin::paths::resources;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

const std::string versionFile = resources + "version/1.1.2.xml";
// The folders have to agree with the language and platform that `initialize` passes, or `fetched`
// would take the list for a resource.
const std::string digestList = resources + "media/en_US/atf-h/pc/Md5List.xml";

/// The file "a", listed `count` times over as a group of a version file lists its files.
std::string theFileTimes(std::size_t count) {
    // One name is there from the start, so a count of 0 gives "a" just as 1 does; 3 gives "a,a,a".
    std::string files = "a";
    for (std::size_t listed = 1; listed < count; ++listed)
        files += ",a";
    return files;
}

class HotUpdateTest : public test::StandInTest {
protected:
    HotUpdateTest() { initialize(); }

    static VersionManager& updater() { return VersionManager::instance(); }

    void initialize(bool libraryMode = false) {
        updater().initlize(storage(), libraryMode,
                           {.platform = "pc", .lang = "en_US", .requestHeader = "site"});
    }

    // Storage stays as it was. A test that writes a record or a stale folder by hand must call
    // this afterwards, since the constructor has already initialized the updater once.
    void restart(bool libraryMode = false) {
        restartGame();
        initialize(libraryMode);
    }

    // Starts a run without waiting for it, for tests that step in midway. The progress and results
    // of the run before are dropped, but `pauses` goes on counting.
    void begin() {
        progress.clear();
        m_results.clear();
        updater().checkUpdate(
            standIn().url(versionFile), "7", [this](double fraction) { progress.push_back(fraction); },
            [this](UpdateResult result) { m_results.push_back(result); }, [this] { ++pauses; });
    }

    UpdateResult finish() {
        // The first result ends the wait, but the transfers are waited for as well, so that a
        // second result, reported late, would still be counted below.
        waitUntil([this] { return !m_results.empty(); });
        waitForTransfers();
        EXPECT_EQ(m_results.size(), 1);
        return m_results.at(0);
    }

    UpdateResult check() {
        begin();
        return finish();
    }

    /// Replaces the stand-in's version file by one without digests.
    void offer(std::string_view updates, std::string_view attributes = "", std::string_view library = "") {
        const std::string file =
            fmt::format(R"(<Version resourceRoot="{}" langs="en_US" platforms="ios,pc" {}>)"
                        "<Library>{}</Library><Updates>{}</Updates></Version>",
                        standIn().url(resources), attributes, library, updates);
        // The answer holds its own copy of the text, as it is called long after this method has
        // returned. It stays in place for later checks, while a scripted answer is used up by one
        // request.
        standIn().serve(versionFile, [file](auto&) { return std::string(file); });
    }

    static std::string update(int number, std::string_view files) {
        return fmt::format(R"(<update vnumber="{}"><paths root="" files="{}"/></update>)", number, files);
    }

    static standin::Files numberedFiles(int count) {
        standin::Files files;
        // Two digits make the names sort as their numbers do, up to 99.
        for (int number = 1; number <= count; ++number)
            files[fmt::format("{:02}", number)] = "content";
        return files;
    }

    /// The files that the server has been asked for since the last call.
    std::vector<std::string> fetched() {
        const auto visits = standIn().visits();
        std::vector<std::string> paths;
        // The index is a member, so each call starts where the last one ended. A path that is kept
        // must begin with `resources`, as that many characters are cut off unchecked.
        for (; m_visitsSeen < visits.size(); ++m_visitsSeen) {
            if (const std::string& path = visits[m_visitsSeen].path;
                path != versionFile && path != digestList)
                paths.push_back(path.substr(resources.size()));
        }
        return paths;
    }

    /// What the game would read in place of the packaged file.
    static std::string copyOf(const std::string& path) {
        const auto copies = updater().substituteMap();
        // "packaged" marks a path that has no substitute, so no test may use it as the content of
        // a file.
        return copies.contains(path) ? contentOf(platform::localPath(copies.at(path)).value()) : "packaged";
    }

    std::vector<double> progress;
    int pauses = 0;

private:
    std::vector<UpdateResult> m_results;
    std::size_t m_visitsSeen = 0;
};

TEST_F(HotUpdateTest, FetchesWhatHasChangedAndNothingTwice) {
    standIn().offerUpdate({{"media/a b.xml", "A"}, {"media/b.xml", "B"}});
    EXPECT_EQ(check(), Done);
    EXPECT_EQ(copyOf("media/a b.xml"), "A");
    EXPECT_EQ(standIn().visits().back().referer, "site");
    EXPECT_THAT(fetched(), SizeIs(2));

    standIn().offerUpdate({{"media/b.xml", "B2"}});
    restart();
    EXPECT_EQ(check(), Done);
    EXPECT_THAT(fetched(), ElementsAre("media/b.xml"));
    EXPECT_EQ(copyOf("media/b.xml"), "B2");

    restart();
    // Set after the restart and before the check: a newer game still keeps the copies it has, and
    // asks for none again.
    config::ApplicationManager::instance().appVersionName = "1.1.3";
    EXPECT_EQ(check(), Done);
    EXPECT_THAT(fetched(), IsEmpty());
    EXPECT_EQ(copyOf("media/a b.xml"), "A");
}

TEST_F(HotUpdateTest, WithoutDigestsUpdatesAreTakenByNumber) {
    standIn().offerUpdate({{"a", "A"}, {"b", "B"}, {"c", "C"}, {"en_US/atf-h/pc/l", "L"}});
    // The numbers are out of order on purpose. After the first check the number kept is 4, that of
    // the update listed last, so the second check takes only what lies above it: 5, the file b.
    offer(update(3, "a") + update(5, "b") + update(4, "c"), "",
          R"(<paths root="{lang}/{quality}/{platform}/" files="l"/>)");

    restart(true);
    EXPECT_EQ(check(), Done);
    EXPECT_THAT(standIn().visits().back().target, testing::EndsWith("?version=1.1.2v=4"));
    EXPECT_THAT(fetched(), UnorderedElementsAre("en_US/atf-h/pc/l", "a", "b", "c"));

    EXPECT_EQ(check(), Done);
    EXPECT_THAT(fetched(), ElementsAre("b"));
}

TEST_F(HotUpdateTest, ABadDownloadIsNeverStoredAndTheRetryMendsIt) {
    // The last case cuts "content" after 3 of its 7 bytes. Each case has a path of its own, so no
    // copy from an earlier one can hide a failure.
    const standin::Mishap cases[] = {{.status = 404}, {.status = 300}, {.body = "portal"}, {.cutAfter = 3}};
    for (int number = 0; const standin::Mishap& mishap : cases) {
        const std::string path = std::to_string(++number);
        SCOPED_TRACE(path);
        standIn().offerUpdate({{path, "content"}});
        standIn().script(resources + path, mishap);
        EXPECT_EQ(check(), Failed);
        EXPECT_FALSE(exists(storage() / "version/download" / path));

        EXPECT_EQ(check(), Done);
        EXPECT_EQ(copyOf(path), "content");
    }
}

TEST_F(HotUpdateTest, ASkippedFileIsGivenUp) {
    standIn().offerUpdate({{"a", "A"}});
    offer(update(1, "missing,../hostile,a"), R"(skipFailed="1")");
    // Only "missing" and "a" are asked for; "../hostile" is passed over without a request. After
    // the restart "missing" is not tried again either.
    EXPECT_EQ(check(), Done);
    EXPECT_THAT(fetched(), UnorderedElementsAre("missing", "a"));

    restart();
    EXPECT_EQ(check(), Done);
    EXPECT_THAT(fetched(), IsEmpty());
}

TEST_F(HotUpdateTest, AHostilePathFailsOnceAndTouchesNothing) {
    const std::string save = writeScratch("storage/save", "progress");
    std::string updates;
    for (int number = 0; const char* path : {"../../save", save.c_str(), "a\\b", "a|b", ".", "folder/"}) {
        // The list grows by one update a turn, each with a higher number. The second check is done
        // because the number of the bad update has been passed, and the earlier ones stay behind
        // it.
        updates += update(++number, path);
        offer(updates);
        EXPECT_EQ(check(), Failed) << path;
        EXPECT_EQ(check(), Done) << path;
    }
    EXPECT_THAT(fetched(), IsEmpty());

    // The same paths now come from the updater's own record, which must not lead it out of its
    // folder either.
    writeScratch("storage/version/version.xml",
                 fmt::format(R"(<Version><Downloaded paths="../../save|1,{}"/></Version>)", save));
    restart();
    EXPECT_THAT(updater().substituteMap(), IsEmpty());
    // A version file that is not found makes the updater give up its copies, so this would show if
    // `save` were taken for one of them.
    standIn().script(versionFile, {.status = 404});
    EXPECT_EQ(check(), Done);
    EXPECT_EQ(contentOf(save), "progress");
}

TEST_F(HotUpdateTest, AServerCannotHaveLocalFilesRead) {
    // The loader drops a file's query, so a root that ends in "?" makes any path name that file.
    const std::string local = writeScratch("list.xml", "<Md5List/>") + "?";
    // With "1" the digest list would be read from the local file, with "0" the resource itself.
    // Both fail, even though `skipFailed` is set.
    for (const char* checkMd5 : {"1", "0"}) {
        const std::string file = fmt::format(
            R"(<Version resourceRoot="{}" checkMd5="{}" skipFailed="1" langs="en_US" platforms="pc">)"
            "<Updates>{}</Updates></Version>",
            local, checkMd5, update(1, "a"));
        standIn().script(versionFile, {.body = file});
        EXPECT_EQ(check(), Failed) << checkMd5;
    }
    EXPECT_FALSE(exists(storage() / "version/Md5list.xml"));
}

TEST_F(HotUpdateTest, ACopyThatHasBeenDeletedIsFetchedAgain) {
    standIn().offerUpdate({{"a", "A"}});
    EXPECT_EQ(check(), Done);
    // The record still names the copy, so the updater has to look at the disk and not only at what
    // it wrote down.
    remove(storage() / "version/download/a");

    restart();
    EXPECT_EQ(copyOf("a"), "packaged");
    EXPECT_EQ(check(), Done);
    EXPECT_EQ(copyOf("a"), "A");
}

TEST_F(HotUpdateTest, AFullDiskEndsTheRunUntilThereIsRoom) {
    standIn().offerUpdate({{"a", "12345"}});
    // The file has 5 bytes: 4 free are too few, and exactly 5 are enough. No restart lies between,
    // so the lack of space is not held against the next check.
    updater().freeSpace = [] { return 4; };
    EXPECT_EQ(check(), NoSpace);
    EXPECT_EQ(copyOf("a"), "packaged");

    updater().freeSpace = [] { return 5; };
    EXPECT_EQ(check(), Done);
    EXPECT_EQ(copyOf("a"), "12345");
}

TEST_F(HotUpdateTest, AFileThatCannotBeWrittenFailsAndNoWriteFollowsALink) {
    namespace fs = std::filesystem;
    const std::string outside = writeScratch("outside/kept", "kept");
    const fs::path download = storage() / "version/download";
    writeScratch("storage/version/download/file", "");
    fs::create_directory_symlink(scratch() / "outside", download / "linked");
    fs::create_symlink(outside, download / "pointer");

    standIn().offerUpdate({{"file/a", "new"}});
    EXPECT_EQ(check(), Failed);

    // A file where a folder should be, a name too long, a folder that is a link, and a link in the place of
    // the copy, which is replaced and not written through.
    const std::string tooLong(300, 'n');
    standIn().offerUpdate({{tooLong, "new"}, {"linked/kept", "new"}, {"pointer", "new"}, {"good", "new"}});
    // With `skipFailed` the run gets past the three that cannot be written and still reaches
    // "pointer" and "good".
    offer(update(2, fmt::format("{},linked/kept,pointer,good", tooLong)), R"(skipFailed="1")");
    EXPECT_EQ(check(), Done);
    for (const std::string& path : {std::string("file/a"), tooLong, std::string("linked/kept")})
        EXPECT_EQ(copyOf(path), "packaged") << path;
    EXPECT_EQ(copyOf("pointer"), "new");
    EXPECT_EQ(copyOf("good"), "new");
    EXPECT_FALSE(fs::is_symlink(download / "pointer"));
    EXPECT_EQ(contentOf(outside), "kept");
    // One entry means that nothing, not even a partial file, was left behind the linked folder.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(scratch() / "outside")), 1);
}

TEST_F(HotUpdateTest, ARunThatWasCutOffResumesWhereItStood) {
    standIn().offerUpdate(numberedFiles(25));
    standIn().script(resources + "20", {.held = true});
    begin();
    // 22 visits are the version file, the digest list and 20 resources. Waiting for the 19 copies
    // too makes sure that all but the held file are stored before the restart.
    waitUntil([&] { return updater().substituteMap().size() == 19 && standIn().visits().size() == 22; });
    EXPECT_THAT(fetched(), SizeIs(20));

    restart();
    standIn().release();
    EXPECT_EQ(check(), Done);
    EXPECT_THAT(fetched(), UnorderedElementsAre("20", "21", "22", "23", "24", "25"));
    // Files go in queues of ten, so 25 make three. The 19 already stored are one whole queue and
    // nine tenths of the next, 1.9 of 3, and progress starts there instead of at 0.
    EXPECT_NEAR(progress.front(), 1.9 / 3, 0.05);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(HotUpdateTest, ALongRunPausesBetweenQueues) {
    standIn().offerUpdate(numberedFiles(21));
    standIn().script(resources + "01", {.held = true});
    begin();
    // Two lists and the ten files of the first queue. The held file keeps that queue open while
    // the clock skips 8 seconds, which makes the run a long one.
    waitUntil([&] { return standIn().visits().size() == 12; });
    clock().skip(8s);
    standIn().release();
    waitUntil([&] { return pauses > 0; });

    // The two steps stand on either side of a pause of 0.7 seconds: at 0.69 the second queue has
    // not been asked for, at 0.71 it goes on.
    advance(0.69s);
    waitForTransfers();
    EXPECT_THAT(fetched(), SizeIs(10));
    advance(0.02s);
    EXPECT_EQ(finish(), Done);
    // 21 files make three queues with two gaps, but the clock was skipped only in the first queue,
    // so only the first gap has a pause.
    EXPECT_EQ(pauses, 1);
}

TEST_F(HotUpdateTest, WhatTheCheckCannotGetDecidesItsResult) {
    const struct {
        bool libraryMode;
        std::string path;
        standin::Mishap answer;
        UpdateResult result;
        const char* copy;
    } cases[] = {
        {false, versionFile, {.status = 404}, Done, "packaged"},
        {true, versionFile, {.status = 404}, Failed, "A"},
        {false, versionFile, {.body = "<html>portal"}, Failed, "A"},
        {false, versionFile, {.body = R"(<Version langs="de_DE" platforms="pc"/>)"}, Done, "A"},
        {false, digestList, {.status = 404}, Failed, "A"},
    };

    standIn().offerUpdate({{"a", "A"}});
    for (int index = 0; const auto& [libraryMode, path, answer, result, copy] : cases) {
        SCOPED_TRACE(index++);
        // Puts the copy in place for each row, also after the first row, which loses it. The
        // scripted answer of the row before is used up by then.
        ASSERT_EQ(check(), Done);
        restart(libraryMode);
        standIn().script(path, answer);
        EXPECT_EQ(check(), result);
        EXPECT_EQ(copyOf("a"), copy);
    }
}

TEST_F(HotUpdateTest, AnAnswerUpToItsBoundIsTakenAndALongerOrLargerOneIsRefusedAsADamagedOneIs) {
    const auto versionOffering = [this](std::size_t paths) {
        return fmt::format(
            R"(<Version resourceRoot="{}" langs="en_US" platforms="pc"><Updates>{}</Updates></Version>)",
            standIn().url(resources), update(9, theFileTimes(paths)));
    };
    const std::string digests =
        fmt::format(R"(<paths><path url="a" md5="{}"/></paths>)", platform::md5Hex(asBytes("A")));
    // Each bound is tried twice, at its value and one above. The paths are all "a", so repeated
    // names count as well.
    const struct {
        std::string path;
        std::string answer;
        UpdateResult result;
    } cases[] = {
        {versionFile, grownTo(versionOffering(1), "</Version>", VersionFile::largestFile), Done},
        {versionFile, grownTo(versionOffering(1), "</Version>", VersionFile::largestFile + 1), Failed},
        {versionFile, versionOffering(VersionFile::mostPaths), Done},
        {versionFile, versionOffering(VersionFile::mostPaths + 1), Failed},
        {digestList, grownTo(digests, "</paths>", largestDigestList), Done},
        {digestList, grownTo(digests, "</paths>", largestDigestList + 1), Failed},
    };

    standIn().offerUpdate({{"a", "A"}});
    for (int index = 0; const auto& [path, answer, result] : cases) {
        SCOPED_TRACE(index++);
        restart();
        standIn().script(path, {.body = answer});
        EXPECT_EQ(check(), result);
        // The first row stores the copy; the refused answers after it must leave it alone.
        EXPECT_EQ(copyOf("a"), "A");
    }
}

TEST(VersionFile, OffersUpToItsMostPathsInItsMostBytesAndRefusesMore) {
    const auto offering = [](std::size_t rootLength, std::size_t paths) {
        pugi::xml_document document;
        pugi::xml_node group = document.append_child("Version").append_child("Library").append_child("paths");
        group.append_attribute("root") = std::string(rootLength, 'r').c_str();
        group.append_attribute("files") = theFileTimes(paths).c_str();
        return VersionFile::read(document.document_element(), {});
    };
    // The root counts again for every path. Root and "a" together make half of the bound, so two
    // paths just fit; a root one byte longer adds two bytes and goes past it.
    const std::size_t rootOfHalf = VersionFile::mostPathBytes / 2 - 1;
    EXPECT_THAT(offering(0, VersionFile::mostPaths).library, SizeIs(VersionFile::mostPaths));
    EXPECT_THAT(offering(rootOfHalf, 2).library, ElementsAre(SizeIs(rootOfHalf + 1), SizeIs(rootOfHalf + 1)));
    EXPECT_THROW((void)offering(0, VersionFile::mostPaths + 1), VersionFile::TooLarge);
    EXPECT_THROW((void)offering(rootOfHalf + 1, 2), VersionFile::TooLarge);
}

TEST_F(HotUpdateTest, ADamagedRecordAndStaleFoldersAreClearedAway) {
    writeScratch("storage/version/version.xml", "<Version><Downloaded paths=");
    const std::string stale = writeScratch("storage/version/1.0.0/old", "");
    standIn().offerUpdate({{"a", "A"}});
    restart();
    // Checked before any update runs: the folder goes as the updater is initialized.
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_EQ(check(), Done);
    EXPECT_EQ(copyOf("a"), "A");
}

} // namespace
} // namespace ruvid::net
