// A mine scene's layout or the world's decorations, which the hot update may replace: the file is read as
// either, as the scenes' loaders read it.

#include "model/world/SceneFiles.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ruvid::ui::XmlPtr document = ruvid::ui::parseXml({data, size});
    (void)ruvid::model::fieldRowsOf(document);
    (void)ruvid::model::fishRowsOf(document);
    return 0;
}
