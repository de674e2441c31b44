/*
 * Checks reading, writing and program lookup against the real file system inside a scratch folder.
 * Where a file is merely absent the answer is nullopt, while one that cannot be read or written
 * raises a FileError.
 */
#include "platform/files/Files.hpp"

#include "platform/fixtures/DeviceTest.hpp"

#include <fmt/format.h>
#include <sys/resource.h>

#include <csignal>

namespace ruvid::test {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using FilesTest = DeviceTest;

TEST_F(FilesTest, AMissingFileIsNoneAndAnUnreadableOneAnError) {
    EXPECT_EQ(readFile(scratch() / "missing"), std::nullopt);
    EXPECT_THROW((void)readFile(scratch()), FileError);
    // The device never reports an end, so reading until the end would not finish.
    EXPECT_THROW((void)readFile("/dev/zero"), FileError);
    EXPECT_GT(freeSpace(scratch() / "not/yet/made"), 0U);
}

TEST_F(FilesTest, AWriteThatFailsHalfWayLeavesTheOldContentAndNoDraft) {
    const auto file = scratch() / "new/folder/file";
    writeFile(file, asBytes("old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    // By default this signal kills the process when a file passes the limit; ignored, it lets the
    // write fail with an error after 100 of the 1000 bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(writeFile(file, Bytes(1000)), FileError);
    // The limit holds for the whole process, so it is lifted before anything else is written.
    // Keeping the hard limit is what allows this.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(contentOf(file), "old");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(file.parent_path())), 1);
}

TEST_F(FilesTest, AProgramIsTheFirstExecutableFileOfItsNameOnTheSearchPath) {
    const fs::path plain = scratch() / "plain", tools = scratch() / "tools", more = scratch() / "more";
    writeFile(plain / "opener", asBytes("#!/bin/sh\n"));
    // Folders usually carry execute permission too, so that bit alone does not make a program.
    fs::create_directories(tools / "opener");
    writeFile(more / "opener", asBytes("#!/bin/sh\n"));
    fs::permissions(more / "opener", fs::perms::owner_exec, fs::perm_options::add);

    const std::string searchPath = fmt::format("{}::{}:{}", plain.string(), tools.string(), more.string());
    EXPECT_EQ(findProgram("opener", searchPath), more / "opener") << "A plain file and a folder do not count";
    EXPECT_EQ(findProgram("opener", plain.string()), std::nullopt);
    EXPECT_EQ(findProgram("opener", ""), std::nullopt);
    EXPECT_EQ(findProgram("closer", searchPath), std::nullopt);
}

} // namespace
} // namespace ruvid::test
