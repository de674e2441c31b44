#pragma once

#include <string>

namespace ruvid::sdk {

/// The addresses that make up one ad of our own. The picture and the link may be empty.
struct HouseAd {
    std::string video;
    std::string picture;
    std::string link;
};

} // namespace ruvid::sdk
