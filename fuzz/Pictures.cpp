// A picture from outside: the house ad's, a remote or hot-updated one, or a texture file. It is measured
// before it is decoded, as the loaders do, and either may refuse it.

#include "platform/graphics/Bitmap.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ruvid::platform::Bitmap;
    const ruvid::ByteView file(data, size);
    try {
        (void)Bitmap::measure(file);
    } catch (const ruvid::platform::PictureError&) {
    }
    try {
        (void)Bitmap::decode(file);
    } catch (const ruvid::platform::PictureError&) {
    }
    return 0;
}
