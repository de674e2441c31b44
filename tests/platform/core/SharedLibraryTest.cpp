/*
 * Loads zlib, which must be installed, to check that a name and a number become a file name such
 * as libz.so.1, and that a missing library or function raises a LibraryError saying which one was
 * sought.
 */
#include "platform/core/SharedLibrary.hpp"

#include <gmock/gmock.h>

namespace ruvid::test {
namespace {

using namespace platform;
using namespace testing;

TEST(SharedLibraryTest, FindsWhatTheLibraryHasAndSaysWhatItLacks) {
    const SharedLibrary library("z", 1);
    EXPECT_EQ(library.fileName(), "libz.so.1");
    EXPECT_NE(library.find("zlibVersion"), nullptr);
    EXPECT_THAT([&] { static_cast<void>(library.find("noSuchFunction")); },
                ThrowsMessage<LibraryError>(AllOf(HasSubstr("libz.so.1"), HasSubstr("noSuchFunction"))));
}

TEST(SharedLibraryTest, ALibraryThatIsNotInstalledIsAnError) {
    EXPECT_THAT([] { SharedLibrary("ruvid-no-such-library", 7); },
                ThrowsMessage<LibraryError>(HasSubstr("libruvid-no-such-library.so.7")));
}

} // namespace
} // namespace ruvid::test
