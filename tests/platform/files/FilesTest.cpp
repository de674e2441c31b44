#include "platform/files/Files.hpp"

#include "platform/fixtures/DeviceTest.hpp"

#include <sys/resource.h>

#include <csignal>

namespace ruvid::test {
namespace {

using namespace platform;
using FilesTest = DeviceTest;

TEST_F(FilesTest, AMissingFileIsNoneAndAnUnreadableOneAnError) {
    EXPECT_EQ(readFile(scratch() / "missing"), std::nullopt);
    EXPECT_THROW((void)readFile(scratch()), FileError);
    EXPECT_THROW((void)readFile("/dev/zero"), FileError);
    EXPECT_GT(freeSpace(scratch() / "not/yet/made"), 0U);
}

TEST_F(FilesTest, AWriteThatFailsHalfWayLeavesTheOldContentAndNoDraft) {
    const auto file = scratch() / "new/folder/file";
    writeFile(file, asBytes("old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(writeFile(file, Bytes(1000)), FileError);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(contentOf(file), "old");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(file.parent_path())), 1);
}

} // namespace
} // namespace ruvid::test
