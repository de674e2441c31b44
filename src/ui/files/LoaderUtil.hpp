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

    /// Takes the response, and whether its body was refused for its length.
    using BoundedCallback = Callback<void(platform::Response&, bool isTooLong)>;

    static void loadBinary(const std::string& url, Callback<void(std::optional<Bytes>)> onComplete,
                           ProgressCallback onProgress = {});

    /// Loads `request` whole, unless its body is longer than `largestBody` bytes: the load then ends as soon
    /// as the body passes them, so that it never holds more, and fails.
    static platform::RequestId loadBounded(platform::Request request, std::size_t largestBody,
                                           BoundedCallback onDone);

    /// A file longer than `largestFile` bytes is refused unread, as one that is not well-formed is: the work
    /// of reading a document grows with its length, and it is done on the game's thread.
    static void loadXml(const std::string& url, std::size_t largestFile,
                        Callback<void(const XmlPtr&)> onComplete);

    static void loadContent(const std::string& url, PictureCallback onComplete,
                            ProgressCallback onProgress = {});
    static void loadContent(Bytes file, PictureCallback onComplete);
};

} // namespace ruvid::ui

namespace ruvid {
using ui::LoaderUtil;
}
