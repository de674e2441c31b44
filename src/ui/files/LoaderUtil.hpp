#pragma once

#include "platform/network/Request.hpp"
#include "ui/files/Xml.hpp"

#include <optional>

namespace ruvid::platform {
class Bitmap;
}

namespace ruvid::ui {

/// Loads an address as bytes, a document or a picture. Every load answers once, from the loop: a failure is
/// logged, and answers with none.
class LoaderUtil {
public:
    using ProgressCallback = platform::ProgressCallback;
    using PictureCallback = Callback<void(std::shared_ptr<platform::Bitmap>)>;

    /// A file longer than `largestFile` bytes fails as a missing one does, as soon as it is known to pass
    /// them, so that no more of it is ever held.
    static void loadBinary(const std::string& url, std::size_t largestFile,
                           Callback<void(std::optional<Bytes>)> onComplete, ProgressCallback onProgress = {});

    /// A file longer than `largestFile` bytes is refused unheld, as one that is not well-formed is: the work
    /// of reading a document grows with its length, and it is done on the game's thread.
    static void loadXml(const std::string& url, std::size_t largestFile,
                        Callback<void(const XmlPtr&)> onComplete);

    /// A file longer than a picture from outside may be (`platform::ScreenPicture::largestFile`) fails as
    /// a missing one does, unheld.
    static void loadContent(const std::string& url, PictureCallback onComplete,
                            ProgressCallback onProgress = {});
    static void loadContent(Bytes file, PictureCallback onComplete);
};

} // namespace ruvid::ui

namespace ruvid {
using ui::LoaderUtil;
}
