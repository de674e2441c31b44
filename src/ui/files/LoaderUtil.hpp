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

    static void loadBinary(const std::string& url, Callback<void(std::optional<Bytes>)> onComplete,
                           ProgressCallback onProgress = {});

    static void loadXml(const std::string& url, Callback<void(const XmlPtr&)> onComplete);

    static void loadContent(const std::string& url, PictureCallback onComplete,
                            ProgressCallback onProgress = {});
    static void loadContent(Bytes file, PictureCallback onComplete);
};

} // namespace ruvid::ui

namespace ruvid {
using ui::LoaderUtil;
}
